// The charges and deductions window offscreen over an invoice's own list, typed with keys: an
// amount with three decimals shows rounded once its cell is left and reaches the list on OK; a
// blank reason and an amount that is no number are refused with the window left open and the
// refused cell selected, the typed text kept; Cancel asks before typed rows are discarded and puts
// the list back; a reason's English translation typed in the dialog its cell's edit button opens
// is kept on OK and put back on Cancel; the row buttons move and delete the ticked rows; the
// windows drawn at 100 % and 200 %.
#include "client/dictionaries/translations/TranslatedValuesFrame.h"
#include "client/sales/settlements/SettlementTranslatedValuesWnd.h"
#include "client/sales/settlements/SettlementsFrame.h"
#include "client/sales/settlements/SettlementsWnd.h"

#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using Clientsales::TSettlementsFrame;
using Clientsales::TSettlementsWnd;
using Velmocommons::Currency;

// A settlement reduced to what the tests compare, with the amount in hundredths: -30,01 is -3001.
struct TRow
{
    std::string reason;
    std::int64_t grosze = 0;
    bool operator==(const TRow&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it to print rows readably when a
// comparison fails.
void PrintTo(const TRow& row, std::ostream* out)
{
    *out << "{" << row.reason << ", " << row.grosze << "}";
}

// Scaled() counts ten-thousandths: 25,00 is 250000, and dividing by 100 gives 2500. The integer
// division drops a finer remainder. The loop ends at the first null that GetVisibleItem returns,
// so hidden items are not part of the result.
std::vector<TRow> Rows(const Gxdataspace::TSettlementsList& list)
{
    std::vector<TRow> rows;
    for (int i = 0; const Gxdataspace::TSettlement* settlement = list.GetVisibleItem(i); ++i)
        rows.push_back({settlement->Prop<"reason">().GetValue(), settlement->Prop<"amount">().GetValue().Scaled() / 100});
    return rows;
}

Listcontrols::TSmartListItem& Row(TSettlementsFrame& frame, int row)
{
    return frame.ListView().Items().GetItems(row);
}

// Select the cell, type its first letter to open the editor, the rest into it, then Enter.
void TypeIntoSettlementCell(TSettlementsFrame& frame, int row, int column, const QString& text)
{
    Listcontrols::TSmartListView& view = frame.ListView();
    view.Items().Select(Row(frame, row), column);
    view.setFocus();
    GuiTest::TypeText(&view, text.left(1));
    // A failed ASSERT leaves only this helper, not the test; that is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(view.Editing());
    // The editor exists only once the first letter has been typed, so it is looked up here through
    // the window's focus and receives the remaining keys itself.
    QWidget* editor = view.window()->focusWidget();
    GuiTest::TypeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

QString Cell(TSettlementsFrame& frame, int row, int column)
{
    return Row(frame, row).GetValues(column).toString();
}

// Gives each test an invoice whose list holds one settlement of 25,00, and a window that has not
// yet been opened on it.
class SettlementsWnd : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        Gxdataspace::TSettlement& stored = *list.AddNew();
        stored.Prop<"reason">().SetValue("Opakowanie zwrotne");
        stored.Prop<"amount">().SetValue(Currency::FromScaled(2500 * 100));
        // Makes the row look already saved, so that IsInserted can tell it from a row added in the
        // window.
        stored.SetInserted(false);
    }

    TSettlementsFrame& Frame() { return window.Frame(); }
    QPushButton& Button(const char* name) { return GuiTest::Child<QPushButton>(window, name); }

    // The order matters: list refers into invoice, and members are destroyed in reverse, so the
    // window, which keeps a pointer to the list, goes before the invoice does.
    Gxdataspace::TRegularInvoice invoice;
    Gxdataspace::TSettlementsList& list = *invoice.GetSettlements();
    QWidget host;
    TSettlementsWnd window;
};

TEST_F(SettlementsWnd, ATypedDeductionIsRoundedOnceShownAndReachesTheListOnOk)
{
    // The answer is queued before Edit is called, because exec blocks there; the lambda runs while
    // the window is open, and its click on BOK lets Edit return.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_EQ(&modal, &window);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Dodatkowe obciążenia i odliczenia"));
        EXPECT_EQ(Cell(Frame(), 0, TSettlementsFrame::AmountColumn), QStringLiteral("25,00"));
        QTest::mouseClick(Frame().BAdd, Qt::LeftButton);
        ASSERT_EQ(Frame().GetItemCount(), 2);
        ASSERT_NO_FATAL_FAILURE(TypeIntoSettlementCell(Frame(), 1, TSettlementsFrame::ReasonColumn, QStringLiteral("  Rabat za terminową płatność ")));
        // Half a hundredth rounds away from zero here: -30,005 is shown as -30,01 and reaches the
        // list as -3001. The Return key that ends the typing is what triggers the normalising,
        // before OK is pressed.
        ASSERT_NO_FATAL_FAILURE(TypeIntoSettlementCell(Frame(), 1, TSettlementsFrame::AmountColumn, QStringLiteral("-30,005")));
        EXPECT_EQ(Cell(Frame(), 1, TSettlementsFrame::AmountColumn), QStringLiteral("-30,01"));
        EXPECT_EQ(Cell(Frame(), 1, TSettlementsFrame::ReasonColumn), QStringLiteral("Rabat za terminową płatność"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("SettlementsWnd")));
        QTest::mouseClick(&Button("BOK"), Qt::LeftButton);
    }});
    EXPECT_TRUE(window.Edit(list, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Rows(list), (std::vector<TRow>{{"Opakowanie zwrotne", 2500}, {"Rabat za terminową płatność", -3001}}));
    ASSERT_NE(list.GetVisibleItem(1), nullptr);
    EXPECT_TRUE(list.GetVisibleItem(1)->IsInserted()) << "a new row is saved with the invoice";
}

// Starts from Opakowanie zwrotne, Transport, Kaucja. Kaucja is ticked and goes up to index 1, up
// to 0 and down to 1, which gives Opakowanie zwrotne, Kaucja, Transport. Deleting the first row
// then leaves Kaucja, Transport.
TEST_F(SettlementsWnd, TheRowButtonsMoveAndDeleteTheTickedRows)
{
    for (const auto& [reason, grosze] : {std::pair{"Transport", 1000}, std::pair{"Kaucja", 500}}) {
        Gxdataspace::TSettlement& stored = *list.AddNew();
        stored.Prop<"reason">().SetValue(reason);
        stored.Prop<"amount">().SetValue(Currency::FromScaled(grosze * 100));
        stored.SetInserted(false);
    }
    const auto press = [this](const char* name) {
        QTest::mouseClick(&GuiTest::Child<QPushButton>(Frame(), name), Qt::LeftButton);
    };
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_EQ(Frame().GetItemCount(), 3);
        Row(Frame(), 2).SetChecked(true);
        press("BUp");
        EXPECT_EQ(Cell(Frame(), 1, TSettlementsFrame::ReasonColumn), QStringLiteral("Kaucja"));
        press("BUp");
        press("BDown");
        EXPECT_EQ(Cell(Frame(), 1, TSettlementsFrame::ReasonColumn), QStringLiteral("Kaucja"))
            << "down undoes up";
        // The tick has travelled with its row, so Kaucja at index 1 is the one to clear; otherwise
        // BDelete would take it as well.
        Row(Frame(), 1).SetChecked(false);
        Row(Frame(), 0).SetChecked(true);
        press("BDelete");
        EXPECT_EQ(Frame().GetItemCount(), 2);
        QTest::mouseClick(&Button("BOK"), Qt::LeftButton);
    }});
    EXPECT_TRUE(window.Edit(list, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Rows(list), (std::vector<TRow>{{"Kaucja", 500}, {"Transport", 1000}}));
}

// One refused row: what is typed, the column that must end up selected and the exact message. An
// empty reason means the cell is left untouched.
struct TSettlementRefusal
{
    const char* name;
    const char* reason;
    const char* amount;
    int refusedColumn;
    const char* message;
};

class SettlementsRefusal : public SettlementsWnd, public testing::WithParamInterface<TSettlementRefusal>
{
};

// Two modal levels are at work: the window, and the message boxes it raises. What is seen during
// the refusal is kept in locals and checked after Edit has returned.
TEST_P(SettlementsRefusal, OkStaysOpenOnTheRefusedCellAndCancelPutsTheListBack)
{
    const TSettlementRefusal& c = GetParam();
    QString message;
    bool openAfterRefusal = false;
    Listcontrols::TSmartListCellPos selected{};
    QString keptAmount;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // Changes the stored row too. Leaving the cell writes 40 into the list, so the final
        // comparison with 2500 shows that Cancel restored old rows as well as dropping the new
        // one.
        ASSERT_NO_FATAL_FAILURE(TypeIntoSettlementCell(Frame(), 0, TSettlementsFrame::AmountColumn, QStringLiteral("40")));
        QTest::mouseClick(Frame().BAdd, Qt::LeftButton);
        // An empty text cannot go through the typing helper, which needs a first letter to open
        // the editor.
        if (*c.reason != '\0') {
            ASSERT_NO_FATAL_FAILURE(TypeIntoSettlementCell(Frame(), 1, TSettlementsFrame::ReasonColumn, QString::fromUtf8(c.reason)));
        }
        ASSERT_NO_FATAL_FAILURE(TypeIntoSettlementCell(Frame(), 1, TSettlementsFrame::AmountColumn, QString::fromUtf8(c.amount)));
        // Queued before the click, since the message box blocks inside it. Only after its OK does
        // mouseClick return and the next line see whether the window stayed open.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(&Button("BOK"), Qt::LeftButton);
        openAfterRefusal = window.isVisible();
        selected = Frame().ListView().Items().SelectedCell();
        keptAmount = Cell(Frame(), 1, TSettlementsFrame::AmountColumn);
        // Escape leads to the discard question, because the typed rows differ from the snapshot
        // taken when the window was filled; this answers it.
        GuiTest::AnswerModals({GuiTest::DiscardTypedInput()});
        QTest::keyClick(&window, Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Edit(list, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    EXPECT_EQ(selected.item, 1);
    EXPECT_EQ(selected.column, c.refusedColumn);
    // A readable amount was already normalised when its cell was left, 12,345 to 12,35, even
    // though the row was refused for its reason. The text abc must stay exactly as typed.
    EXPECT_EQ(keptAmount, c.refusedColumn == TSettlementsFrame::AmountColumn ? QString::fromUtf8(c.amount)
                                                                             : QStringLiteral("12,35"));
    EXPECT_EQ(Rows(list), (std::vector<TRow>{{"Opakowanie zwrotne", 2500}}));
    // Rows sees visible items only; the full count also rules out an added row left behind in the
    // list but hidden.
    EXPECT_EQ(list.GetItemCount(), 1);
}

// Each case has a single fault: a blank reason beside a readable amount, or the reverse. The name
// becomes part of the test's name, where GoogleTest accepts just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettlementsRefusal,
    testing::Values(TSettlementRefusal{"BlankReason", "", "12,345", TSettlementsFrame::ReasonColumn,
                             "Dla wszystkich obciążeń i odliczeń należy podać przyczynę."},
                    TSettlementRefusal{"AmountNoNumber", "Transport", "abc", TSettlementsFrame::AmountColumn,
                             "Kwota w wierszu 2 nie jest liczbą."}),
    [](const auto& test) { return std::string(test.param.name); });

// One answer is queued, for the window itself. With nothing typed the input equals the snapshot
// from BeginEdit, so done closes without a question.
TEST_F(SettlementsWnd, CancelWithoutTypingAsksNothing)
{
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        QTest::mouseClick(&Button("BCancel"), Qt::LeftButton);
    }});
    EXPECT_FALSE(window.Edit(list, host));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Rows(list), (std::vector<TRow>{{"Opakowanie zwrotne", 2500}}));
}

// The reason's translations not left empty, by language.
std::map<std::uint32_t, std::string> Translations(const Gxdataspace::TSettlement& settlement)
{
    // Keyed by language, so if two values share a language the later one wins. Deleted and empty
    // values are left out, which lets the test expect just the language it typed.
    std::map<std::uint32_t, std::string> texts;
    const Gxdataspace::TTranslatedValuesList& values = *settlement.GetTranslatedValues();
    for (int i = 0; i < values.GetItemCount(); ++i)
        if (const Gxdataspace::TTranslatedValue* value = values.GetItem(i);
            value != nullptr && value->IsNotDeleted() && !value->GetValue().empty())
            texts[value->Prop<"language">().GetValue()] = value->GetValue();
    return texts;
}

// The passes build on each other. The first stores Returnable packaging with OK; the second types
// Deposit over it and cancels, so both must end with the same translation, and the second fails if
// the restored copy lacks the translations.
TEST_F(SettlementsWnd, AReasonsTranslationIsKeptOnOkAndPutBackOnCancel)
{
    constexpr int EnglishRow = 1;
    constexpr int TextColumn = 1;
    for (const auto& [text, ok] : {std::pair{"Returnable packaging", true}, std::pair{"Deposit", false}}) {
        SCOPED_TRACE(text);
        int languages = 0;
        GuiTest::AnswerModals({[&](QWidget&) {
            ASSERT_TRUE(GuiTest::ActivateWindow(window));
            EXPECT_TRUE(Frame().ListView().Columns().GetColumns(TSettlementsFrame::ReasonColumn).ShowEditButton);
            // Replaces the answers for the dialog that OpenEditDialog is about to open; that call
            // returns once the dialog has closed.
            GuiTest::AnswerModals({[&](QWidget& modal) {
                auto& dialog = dynamic_cast<Clientsales::TSettlementTranslatedValuesWnd&>(modal);
                ASSERT_TRUE(GuiTest::ActivateWindow(dialog));
                Listcontrols::TSmartListView& view = dialog.Frame().ListView();
                languages = dialog.Frame().GetItemCount();
                view.Items().Select(view.Items().GetItems(EnglishRow), TextColumn);
                view.setFocus();
                // The letter x serves only to open the editor. The whole content is then selected
                // and erased, so the text typed next stands alone, whatever the cell held from the
                // earlier pass.
                GuiTest::TypeText(&view, QStringLiteral("x"));
                ASSERT_TRUE(view.Editing());
                auto* line = qobject_cast<QLineEdit*>(view.window()->focusWidget());
                ASSERT_NE(line, nullptr);
                line->selectAll();
                QTest::keyClick(line, Qt::Key_Backspace);
                GuiTest::TypeText(line, QString::fromUtf8(text));
                QTest::keyClick(line, Qt::Key_Return);
                if (ok) {
                    EXPECT_TRUE(GuiTest::SaveScreenshots(dialog, QStringLiteral("SettlementTranslatedValuesWnd")));
                }
                // The dialog is confirmed in both passes. In the second, Deposit has thus been
                // accepted there, and it is left to the window's Cancel to undo it.
                QTest::mouseClick(&GuiTest::Child<QPushButton>(dialog, "BOK"), Qt::LeftButton);
            }});
            Frame().ListView().OpenEditDialog(Row(Frame(), 0), TSettlementsFrame::ReasonColumn);
            EXPECT_TRUE(GuiTest::AllModalsAnswered());
            // No answer to a discard question is queued for BCancel: the test expects a changed
            // translation alone not to raise one.
            QTest::mouseClick(&Button(ok ? "BOK" : "BCancel"), Qt::LeftButton);
        }});
        EXPECT_EQ(window.Edit(list, host), ok);
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        EXPECT_EQ(languages, 7) << "PL to U3";
        // Key 1 is the language of the edited row. The same map is expected after OK and after
        // Cancel.
        EXPECT_EQ(Translations(*list.GetVisibleItem(0)), (std::map<std::uint32_t, std::string>{{1, "Returnable packaging"}}));
    }
}

} // namespace
