// The price list editor against a real kvserver on 127.0.0.1, typed with keys: a new general price
// list "Hurt" with three picked products (a second pick adds none), a net price typed with three
// decimals (the gross follows at four, the typed price maroon), a gross price typed for another,
// two checked rows lowered by 10 % from their dictionary prices; saved and read back equal, and
// shown again as stored. A blank name, a price that is no number and a second "Hurt" are refused
// with the window left open; the window at 100 % and 200 %.
#include "client/dictionaries/pricelists/PriceListItemsFrame.h"
#include "client/dictionaries/pricelists/PriceListWnd.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListEditors.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/connection/SeedStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace {

using namespace Clientdictionaries;
using Frame = TPriceListItemsFrame;
using Gxdataspace::TProduct;
using Velmocommons::Currency;

// Product name to net and gross in ten-thousandths, calc_by and decimals.
using TEntries = std::map<std::string, std::tuple<std::int64_t, std::int64_t, unsigned, unsigned>>;

// Reads items until GetVisibleItem returns null. The map is keyed by product name, so two lists
// compare equal whatever the order of their entries; two entries of one product would fall
// together into the later one.
TEntries EntriesOf(const Gxdataspace::TPriceList& list)
{
    TEntries entries;
    for (int i = 0; const Gxdataspace::TPriceListItem* item = list.GetItems()->GetVisibleItem(i); ++i)
        entries[item->GetProduct()->Prop<"name">().GetValue()] = {
            // Scaled integers make the comparison exact: 12.345 is 123450.
            item->Prop<"net_price">().GetValue().Scaled(), item->Prop<"gross_price">().GetValue().Scaled(),
            item->Prop<"calc_by">().GetValue(), item->Prop<"price_resolution">().GetValue()};
    return entries;
}

// Each test starts with the same three products stored on the server, two net based and one gross
// based, so both directions of the price calculation are covered.
class PriceListWndOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure inside a called function only leaves that function; the macro makes it
        // stop this one too, before products are saved to a server that is not there.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        // Net based 10.00, gross based 24.60, net based 100.00, all at 23 %.
        AddProduct("Młotek", 1, 100000);
        AddProduct("Śruba ocynkowana", 2, 246000);
        AddProduct("Gwóźdź", 1, 1000000);
    }
    // price is in ten-thousandths and is the net price for calcBy 1, otherwise the gross one. For
    // the screw, 246000 is a gross price of 24.60, which at 23 % gives a net price of 20.00.
    static void AddProduct(const std::string& name, unsigned calcBy, std::int64_t price)
    {
        TProduct product;
        product.Prop<"name">().SetValue(name);
        product.Prop<"unit_type">().SetValue("szt.");
        product.Prop<"tax_rate">().SetValue(23.0);
        product.Prop<"calc_by">().SetValue(calcBy);
        // As the product window stores them.
        product.Prop<"price_resolution">().SetValue(std::uint8_t{2});
        if (calcBy == 1)
            product.Prop<"net_price">().SetValue(Currency::FromScaled(price));
        else
            product.Prop<"gross_price">().SetValue(Currency::FromScaled(price));
        // Has to follow the tax rate, calc_by and the given price, because the other price is
        // worked out from them.
        product.RecalculateDependentPrice();
        ConnectionTest::Seed().Save(product, {.dictionaryParam = 1});
    }
    void OpenNew(TPriceListWnd& editor)
    {
        // Id 0 stands for a price list not stored yet. It is set before the window is shown, and a
        // successful save replaces it.
        editor.FObjectId = 0;
        editor.SetEditMode(1);
        editor.show();
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Every product of the pick window, chosen with Enter.
    void PickAll(TPriceListWnd& editor)
    {
        TProductsPickWnd& pick = editor.PickWindow();
        // Queued before the click, since the click opens a modal dialog and returns only after
        // this answer has closed it.
        GuiTest::AnswerModals({[&pick](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            pick.Frame().List().selectAll();
            QTest::keyClick(&pick.Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(editor.Frame().SBPick, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The dialog took the activation away; the keys typed next need the editor to be the
        // active window again.
        ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    }
    // Compares the whole name, case included. The result is -1 when no row has it, so callers
    // check it before using it as an index.
    static int RowOf(Frame& frame, const QString& name)
    {
        for (int row = 0; row < frame.GetItemCount(); ++row)
            if (frame.ListView().Items().GetItems(row).GetValues(Frame::NameColumn).toString() == name)
                return row;
        return -1;
    }
    static QString Cell(Frame& frame, int row, int column)
    {
        return frame.ListView().Items().GetItems(row).GetValues(column).toString();
    }
    // Select the cell, type a character to open its editor, replace its text, Enter.
    static void TypeIntoCell(Frame& frame, int row, int column, const QString& text)
    {
        Listcontrols::TSmartListView& view = frame.ListView();
        // The column given here decides which cell the typed character opens.
        view.Items().Select(view.Items().GetItems(row), column);
        view.setFocus();
        // This character only opens the cell's editor. selectAll() below marks it, so the real
        // text replaces it and "12,345" does not become "012,345".
        GuiTest::TypeText(&view, QStringLiteral("0"));
        ASSERT_TRUE(view.Editing());
        // The cell's editor is reached as the widget with the focus; the cast gives null if the
        // focus is on anything but a line edit.
        auto* line = qobject_cast<QLineEdit*>(view.window()->focusWidget());
        ASSERT_NE(line, nullptr);
        line->selectAll();
        GuiTest::TypeText(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }
    // The list's check boxes take the mouse only: the row's check as a click sets it.
    static void CheckRow(Frame& frame, int row) { frame.ListView().Items().GetItems(row).SetChecked(true); }
    // Loads into a fresh object, so a comparison sees what the server holds and not what an editor
    // window still has in memory.
    static std::unique_ptr<Gxdataspace::TPriceList> Stored(std::uint32_t id)
    {
        auto list = std::make_unique<Gxdataspace::TPriceList>();
        list->SetId(id);
        ConnectionTest::Seed().Load(*list);
        return list;
    }

    // Belongs to the fixture, so it outlives the price list windows that the test bodies build
    // with a reference to it.
    TProductWnd productEditor{server.connection};
};

TEST_F(PriceListWndOverKvserver, ATypedPriceListIsSavedAndReadBackEqual)
{
    TPriceListWnd editor{server.connection, productEditor};
    ASSERT_NO_FATAL_FAILURE(OpenNew(editor));
    EXPECT_EQ(QApplication::focusWidget(), &GuiTest::Child<QLineEdit>(editor, "EName"));
    EXPECT_TRUE(GuiTest::Child<QRadioButton>(editor, "RBGeneralType").isChecked());
    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Hurt"));
    Frame& frame = editor.Frame();
    ASSERT_NO_FATAL_FAILURE(PickAll(editor));
    ASSERT_EQ(frame.GetItemCount(), 3);
    // The same three products are picked a second time; the count has to stay at 3.
    ASSERT_NO_FATAL_FAILURE(PickAll(editor));
    EXPECT_EQ(frame.GetItemCount(), 3) << "a product already listed is not added again";

    const int hammer = RowOf(frame, QStringLiteral("Młotek"));
    const int screw = RowOf(frame, QStringLiteral("Śruba ocynkowana"));
    const int nail = RowOf(frame, QStringLiteral("Gwóźdź"));
    // One check for all three rows: a single missing name gives -1 and makes the minimum negative.
    ASSERT_GE(std::min({hammer, screw, nail}), 0);
    EXPECT_EQ(Cell(frame, screw, Frame::BaseGrossColumn), QStringLiteral("24,60"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame, hammer, Frame::NetColumn, QStringLiteral("12,345")));
    // 12.345 × 1.23 = 15.18435, rounded to 15.1844. The third typed decimal moves this entry from
    // two decimals to four, which is also what is stored for it below.
    EXPECT_EQ(Cell(frame, hammer, Frame::GrossColumn), QStringLiteral("15,1844"));
    const Listcontrols::TSmartListItem& hammerRow = frame.ListView().Items().GetItems(hammer);
    // The two colours tell the typed price from the one calculated from it, so both cells of the
    // row are checked.
    EXPECT_EQ(frame.CellTextColour(hammerRow, Frame::NetColumn), QColor(128, 0, 0)) << "the typed price";
    EXPECT_EQ(frame.CellTextColour(hammerRow, Frame::GrossColumn), QColor(0, 0, 128));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(frame, nail, Frame::GrossColumn, QStringLiteral("20")));
    // The other direction: 20 / 1.23 = 16.2601…, shown as 16.26, since a price typed without
    // decimals keeps the entry at two.
    EXPECT_EQ(Cell(frame, nail, Frame::NetColumn), QStringLiteral("16,26"));

    // The hammer stays unchecked, so its typed price must survive the modifier.
    ASSERT_NO_FATAL_FAILURE(CheckRow(frame, screw));
    ASSERT_NO_FATAL_FAILURE(CheckRow(frame, nail));
    ASSERT_EQ(frame.GetCheckedCount(), 2);
    auto& sign = GuiTest::Child<QComboBox>(frame, "CBPriceModifier");
    auto& percent = GuiTest::Child<QLineEdit>(frame, "EPriceModifier");
    auto& apply = GuiTest::Child<QPushButton>(frame, "SBPriceModifier");
    ASSERT_TRUE(apply.isEnabled());
    sign.setFocus();
    // Changed with a key, as a user would; the index is asserted because the next results depend
    // on lowering, not raising.
    QTest::keyClick(&sign, Qt::Key_Down);
    ASSERT_EQ(sign.currentIndex(), 1) << "minus";
    percent.setFocus();
    percent.selectAll();
    GuiTest::TypeText(&percent, QStringLiteral("-10"));
    QTest::mouseClick(&apply, Qt::LeftButton);
    // The direction comes from the combo box alone, so the minus sign typed before the number does
    // not stay in the field.
    EXPECT_EQ(percent.text(), QStringLiteral("10"));
    // The screw is gross based, so the percentage goes on the gross price: 24.60 × 0.9 = 22.14.
    EXPECT_EQ(Cell(frame, screw, Frame::GrossColumn), QStringLiteral("22,14"));
    // Taken from the dictionary's net price, 100.00 × 0.9 = 90.00. Starting from the 16.26 shown
    // before would have given 14.63, so this row proves which price is the base.
    EXPECT_EQ(Cell(frame, nail, Frame::NetColumn), QStringLiteral("90,00"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("PriceListWnd")));

    auto& name = GuiTest::Child<QLineEdit>(editor, "EName");
    name.setFocus();
    QTest::keyClick(&name, Qt::Key_Return);
    ASSERT_EQ(editor.result(), QDialog::Accepted) << "Enter saves";
    ASSERT_NE(editor.FObjectId, 0u);
    const auto stored = Stored(editor.FObjectId);
    EXPECT_EQ(stored->Prop<"name">().GetValue(), "Hurt");
    EXPECT_EQ(stored->Prop<"type">().GetValue(), 1u);
    // Net, gross, calc_by, decimals. The screw's net is 22.14 / 1.23 = 18.00 and the nail's gross
    // is 90.00 × 1.23 = 110.70; the nail is stored as net based even though a gross price was
    // typed for it earlier.
    const TEntries expected{
        {"Młotek", {123450, 151844, 1, 4}},
        {"Śruba ocynkowana", {180000, 221400, 2, 2}},
        {"Gwóźdź", {900000, 1107000, 1, 2}},
    };
    EXPECT_EQ(EntriesOf(*stored), expected);

    // Opened again, the list shows what was stored.
    TPriceListWnd again{server.connection, productEditor};
    again.FObjectId = editor.FObjectId;
    again.SetEditMode(1);
    again.show();
    ASSERT_EQ(again.Frame().GetItemCount(), 3);
    const int shownHammer = RowOf(again.Frame(), QStringLiteral("Młotek"));
    // The trailing zero comes from the four decimals stored with the entry; at two decimals the
    // typed price would be cut.
    EXPECT_EQ(Cell(again.Frame(), shownHammer, Frame::NetColumn), QStringLiteral("12,3450"));
    // Saved without a change: loading, showing and saving again must not round or recalculate any
    // price.
    again.BSave->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(EntriesOf(*Stored(editor.FObjectId)), expected);
}

// One window goes through the three refusals in turn, and each step mends only the cause of the
// previous one, so the next message shows which check is reached after it.
TEST_F(PriceListWndOverKvserver, ABlankNameAPriceThatIsNoNumberAndASecondHurtAreRefused)
{
    Gxdataspace::TPriceList existing;
    existing.Prop<"name">().SetValue("Hurt");
    // Stored before the editor opens, so the clash is with a price list on the server and not with
    // anything in the window.
    ConnectionTest::Seed().Save(existing, {.dictionaryParam = 0});

    TPriceListWnd editor{server.connection, productEditor};
    ASSERT_NO_FATAL_FAILURE(OpenNew(editor));
    QString message;
    // The answer has to be waiting before Save is clicked, because the message box blocks the
    // click until it is closed.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(message, QStringLiteral("Każdy cennik musi mieć unikalną nazwę."));

    GuiTest::TypeText(&GuiTest::Child<QLineEdit>(editor, "EName"), QStringLiteral("Hurt"));
    ASSERT_NO_FATAL_FAILURE(PickAll(editor));
    // Rows count from 0 here while the message counts from 1, so row 1 is reported as "pozycji 2".
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(editor.Frame(), 1, Frame::NetColumn, QStringLiteral("abc")));
    // Entering the text is not refused; the price is checked on saving, and the user can still see
    // and correct what was typed.
    EXPECT_EQ(Cell(editor.Frame(), 1, Frame::NetColumn), QStringLiteral("abc")) << "the typed text stays";
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(message, QStringLiteral("Cena w pozycji 2 nie jest liczbą."));

    // With a valid price in the row, the save gets as far as the name already in use.
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(editor.Frame(), 1, Frame::NetColumn, QStringLiteral("5")));
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    editor.BSave->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(message, QStringLiteral("W bazie danych jest już inny cennik o tej samej nazwie."));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EName").text(), QStringLiteral("Hurt"));
    // A refused save leaves the id at 0, so the window still stands for a new price list and the
    // typed name can be changed and saved.
    EXPECT_EQ(editor.FObjectId, 0u);
}

TEST_F(PriceListWndOverKvserver, TheCheckColumnsHeaderChecksEveryRowForTheModifier)
{
    TPriceListWnd editor{server.connection, productEditor};
    ASSERT_NO_FATAL_FAILURE(OpenNew(editor));
    ASSERT_NO_FATAL_FAILURE(PickAll(editor));
    Frame& frame = editor.Frame();
    // With a single row, checking every row could not be told from checking one.
    ASSERT_GT(frame.GetItemCount(), 1);
    // The modifier's labels, fields and button must switch together; the name in the message tells
    // which one did not.
    const auto expectModifier = [&](bool enabled, const char* why) {
        for (const char* name : {"LPriceModifier", "CBPriceModifier", "EPriceModifier", "LPriceModifier2",
                                 "SBPriceModifier"}) {
            EXPECT_EQ(GuiTest::Child<QWidget>(frame, name).isEnabled(), enabled) << name << ": " << why;
        }
    };
    expectModifier(false, "nothing checked");
    Listcontrols::TSmartListCheckBox* header = frame.ListView().HeaderCheckBox();
    ASSERT_NE(header, nullptr);
    // The first click checks every row and the next one clears them all; the modifier is compared
    // after each, so it has to follow in both directions.
    header->click();
    EXPECT_EQ(frame.GetCheckedCount(), frame.GetItemCount());
    expectModifier(true, "the modifier follows the checks");
    header->click();
    EXPECT_EQ(frame.GetCheckedCount(), 0);
    expectModifier(false, "all unchecked again");
}

} // namespace
