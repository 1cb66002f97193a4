// The KSeF descriptions editor offscreen over an invoice's list: keys and values typed and pasted
// come back tidied, an empty key and a value too long for its 255 bytes are refused with the
// window left open, Cancel restores the list, templates are picked by invoice type without
// doubles, and the templates mode edits the default flag and type and stores the print switch.
#include "client/documents/dialogs/KsefAdditionalDescriptionsPickupWnd.h"
#include "client/documents/dialogs/KsefAdditionalDescriptionsWnd.h"
#include "client/documents/itemframes/KsefAdditionalDescriptionsFrame.h"

#include "client/objectwindows/objectsframe/ObjectsCheckSearchPanel.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/lists/KsefAdditionalDescriptionTemplate.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;
using Frame = TKsefAdditionalDescriptionsFrame;

// A plain copy of one description's key and value, with memberwise equality, so whole lists can be
// compared in a single expectation.
struct TPair
{
    std::string key;
    std::string value;
    bool operator==(const TPair&) const = default;
};

// GoogleTest finds this function through the type's namespace and uses it in failure messages.
// Without it a mismatch would be printed as raw bytes.
void PrintTo(const TPair& pair, std::ostream* out)
{
    *out << "{" << pair.key << " = " << pair.value << "}";
}

// Leaves out entries marked as deleted, so it shows the list as a user would see it. A test that
// cares whether an entry is really gone has to check GetItemCount as well.
std::vector<TPair> Pairs(const Gxdataspace::TKsefAdditionalDescriptionsList& list)
{
    std::vector<TPair> pairs;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const auto& description = *list.GetItem(i);
        if (!description.IsDeleted())
            pairs.push_back({description.Prop<"key">().GetValue(), description.Prop<"value">().GetValue()});
    }
    return pairs;
}

// Clears the inserted flag so that the entry looks like one that was there before the window
// opened, not like one just added.
void AddPair(Gxdataspace::TKsefAdditionalDescriptionsList& list, const char* key, const char* value)
{
    auto* description = list.AddNew();
    description->Prop<"key">().SetValue(key);
    description->Prop<"value">().SetValue(value);
    description->SetInserted(false);
}

// Rows are numbered from 0 in grid order, and the index is passed on unchecked, so callers must
// know that the row exists.
Listcontrols::TSmartListItem& Row(Frame& frame, int row)
{
    return frame.ListView().Items().GetItems(row);
}

// Types text into a cell of the grid, as the user does: select, type, Enter.
void TypeIntoDescriptionCell(Frame& frame, int row, int column, const QString& text)
{
    Listcontrols::TSmartListView& view = frame.ListView();
    // Typing goes to the selected cell, so row and column are chosen before the grid gets the
    // focus.
    view.Items().Select(Row(frame, row), column);
    view.setFocus();
    // The first character opens the cell's editor and the others must go to that editor. For
    // "Miejsce" the grid receives "M" and the editor "iejsce".
    GuiTest::TypeText(&view, text.left(1));
    // Looked up only after the first character, because until then the focus is on the grid
    // itself.
    QWidget* editor = view.window()->focusWidget();
    GuiTest::TypeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

// Gives each test a new invoice and its own description list, which the windows edit in place.
class KsefDescriptionsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override { GuiTest::UseClientLanguages(0); }
    // The company settings are shared by the whole process. Templates and the print switch set by
    // one test would otherwise show up in the next.
    void TearDown() override { Companysettings::RecreateSettings(); }

    Gxdataspace::TRegularInvoice invoice;
    // A reference into the invoice, so it must be declared after it: members are initialised in
    // declaration order.
    Gxdataspace::TKsefAdditionalDescriptionsList& list = *invoice.GetKsefAdditionalDescriptions();
};

TEST_F(KsefDescriptionsTest, TypedAndPastedTextsComeBackTidied)
{
    AddPair(list, "Zamówienie", "Z/1/2024");
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&list);
    // List, filter and mode are set before LoadToControls, which fills the controls for them.
    window.SetInvoiceTypeFilter(1);
    window.SetTemplatesMode(false);
    window.LoadToControls();
    // Starts with the opposite of the expected value, so the later check fails if the modal action
    // did not get as far as reading it.
    bool typesEditable = true;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        Frame& frame = *window.KsefAdditionalDescriptionsFrame;
        EXPECT_FALSE(GuiTest::Child<QPushButton>(frame, "BDictionary").isHidden());
        QTest::mouseClick(frame.BAdd, Qt::LeftButton);
        // One loaded row plus the added one. The assertion is fatal because the steps below
        // address row 1.
        ASSERT_EQ(frame.GetItemCount(), 2);
        TypeIntoDescriptionCell(frame, 1, Frame::KeyColumn, QStringLiteral("Miejsce  dostawy"));
        // A pasted value, tabs and line breaks included.
        Row(frame, 1).SetValues(Frame::ValueColumn, QStringLiteral("  Łódź,\tul. Żółta 3\r\nlokal  5 "));
        // Read while the window is open and checked after exec, together with the stored results.
        typesEditable = Row(frame, 1).GetCell(Frame::TypeColumn).Editable;
        window.CBRenderKsefAdditionalDescriptions->setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("KsefAdditionalDescriptionsWnd")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_FALSE(typesEditable) << "an invoice's types come from the templates";
    // Tidying trims the ends and turns each run of white space into one space. The double space in
    // the key becomes one, and so do the tab, the line break and the double space in the value.
    EXPECT_EQ(Pairs(list), (std::vector<TPair>{{"Zamówienie", "Z/1/2024"}, {"Miejsce dostawy", "Łódź, ul. Żółta 3 lokal 5"}}));
    // The grid must show the tidied text too, not only the list, so that what is displayed matches
    // what was stored.
    EXPECT_EQ(Row(*window.KsefAdditionalDescriptionsFrame, 1).GetValues(Frame::ValueColumn).toString(),
              QStringLiteral("Łódź, ul. Żółta 3 lokal 5"));
    // Outside the templates mode the print switch belongs to this invoice. The company-wide
    // setting must keep its value.
    EXPECT_TRUE(invoice.GetBasicInvoiceData()->Prop<"render_ksef_additional_descriptions">().GetValue());
    EXPECT_FALSE(Companysettings::Settings().RenderKsefAdditionalDescriptions);
}

TEST_F(KsefDescriptionsTest, TabWalksTheButtonsInTheirOrderOnScreen)
{
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&list);
    window.SetTemplatesMode(false);
    window.LoadToControls();
    std::vector<QString> walked;
    GuiTest::AnswerModals({[&](QWidget&) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        Frame& frame = *window.KsefAdditionalDescriptionsFrame;
        // The walk starts from a known button, so the five names below are the stops that follow
        // it.
        GuiTest::Child<QPushButton>(frame, "BDictionary").setFocus();
        for (int step = 0; step < 5; ++step) {
            // The focused widget is asked for again at each step, because every Tab has to be sent
            // to the widget the previous one reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.push_back(QApplication::focusWidget()->objectName());
        }
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    // Tab skips disabled widgets, so this order also requires the move and delete buttons to be
    // enabled, although the list is empty here.
    EXPECT_EQ(walked, (std::vector<QString>{QStringLiteral("BAdd"), QStringLiteral("BUp"), QStringLiteral("BDown"),
                                            QStringLiteral("BDelete"), QStringLiteral("CBSearchField")}));
}

// One refused input: the test's name, the key and value to enter and the message expected. The
// value is a std::string because one row builds it at run time.
struct TRefusal
{
    const char* name;
    const char* key;
    std::string value;
    const char* message;
};

// Adds the parameter to the common fixture, so each refused input runs with its own invoice and
// list.
class KsefDescriptionsRefusal : public KsefDescriptionsTest, public testing::WithParamInterface<TRefusal>
{};

TEST_P(KsefDescriptionsRefusal, OkStaysOpenAndCancelRestoresTheList)
{
    const TRefusal& c = GetParam();
    AddPair(list, "Zamówienie", "Z/1/2024");
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&list);
    window.LoadToControls();
    QString message;
    bool openAfterRefusal = false;
    GuiTest::AnswerModals({[&](QWidget&) {
        Frame& frame = *window.KsefAdditionalDescriptionsFrame;
        // The existing row is changed as well, so that restoring the list has to undo an edit and
        // not only drop the new row.
        Row(frame, 0).SetValues(Frame::KeyColumn, QStringLiteral("Zmieniony"));
        QTest::mouseClick(frame.BAdd, Qt::LeftButton);
        Row(frame, 1).SetValues(Frame::KeyColumn, QString::fromUtf8(c.key));
        Row(frame, 1).SetValues(Frame::ValueColumn, QString::fromStdString(c.value));
        // Queued from inside the window's own answer and before the click, because the click does
        // not return until the message box is closed. The box's text is kept for the comparison
        // below.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(window.BOK, Qt::LeftButton);
        // Read between the refusal and Escape. Any later the window would be closed in either
        // case.
        openAfterRefusal = window.isVisible();
        QTest::keyClick(&window, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
    // The calling code reverts after a rejected exec, and the test does the same before it looks
    // at the list.
    window.Revert();
    EXPECT_EQ(Pairs(list), (std::vector<TPair>{{"Zamówienie", "Z/1/2024"}}));
    // Pairs hides deleted entries, so the count is checked too: the added row must be gone, not
    // just marked.
    EXPECT_EQ(list.GetItemCount(), 1);
    // The restored entry keeps the flag that AddPair cleared, so it does not pass for a new one
    // after Cancel.
    EXPECT_FALSE(list.GetItem(0)->IsInserted());
}

// Counts pieces, not bytes. A letter such as ą takes two bytes in UTF-8, so 130 of them exceed a
// limit of 255 although there are fewer than 255 letters.
std::string Repeat(const char* piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The rows cover two reasons for refusal, each for key and value: nothing left after trimming, and
// more than 255 bytes. The lambda turns a row's name into part of the test's name, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, KsefDescriptionsRefusal,
    testing::Values(
        TRefusal{"EmptyKey", "  \t ", "wartość", "Wszystkie klucze oraz wartości muszą mieć długość przynajmniej jednego znaku."},
        TRefusal{"BlankValue", "klucz", "   ", "Wszystkie klucze oraz wartości muszą mieć długość przynajmniej jednego znaku."},
        // 130 Polish letters are 260 bytes: the stored 255 would cut them.
        TRefusal{"ValueTooLong", "klucz", Repeat("ą", 130),
                 "Pole „Wartość” jest za długie: mieści najwyżej 255 bajtów tekstu, a polskie litery zajmują po dwa "
                 "bajty. Skróć je, nic nie zostanie obcięte samo."},
        TRefusal{"KeyTooLong", "ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ"
                               "ŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻŻ",
                 "x",
                 "Pole „Klucz” jest za długie: mieści najwyżej 255 bajtów tekstu, a polskie litery zajmują po dwa "
                 "bajty. Skróć je, nic nie zostanie obcięte samo."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(KsefDescriptionsTest, TemplatesArePickedByInvoiceTypeWithoutDoubles)
{
    auto& templates = Companysettings::Settings().KsefAdditionalDescriptionTemplates();
    const struct
    {
        const char* key;
        const char* value;
        int type;
    } saved[] = {{"Zamówienie", "Z/1/2024", 0}, {"Zaliczka", "  30\t%  ", 3}, {"Tylko VAT", "x", 1}, {"Zamówienie", "Z/2", 3}};
    // The values go into the settings untidied. The second one, with its tab and outer spaces, has
    // to come out as "30 %" once it is picked.
    for (const auto& entry : saved) {
        Companysettings::TKsefAdditionalDescriptionTemplate& added = *templates.AddItem();
        added.Key = entry.key;
        added.Value = entry.value;
        added.KsefInvoiceType = entry.type;
    }
    // Equals the first template in both key and value, so picking that template must not add it a
    // second time.
    AddPair(list, "Zamówienie", "Z/1/2024");
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&list);
    // With filter 3 the templates of type 3 and of type 0 are offered, and the one of type 1 is
    // left out.
    window.SetInvoiceTypeFilter(3);
    window.LoadToControls();
    int offered = 0;
    bool pickEnabledBefore = true;
    bool pickEnabledAfter = false;
    GuiTest::AnswerModals({[&](QWidget&) {
                               // The pickup window opens on top of the editor, so its answer is
                               // queued inside the editor's answer, before the click on
                               // BDictionary that opens it.
                               GuiTest::AnswerModals({[&](QWidget&) {
                                   Frame& pickup = *window.PickupWnd->KsefAdditionalDescriptionsFrame;
                                   offered = pickup.GetItemCount();
                                   pickEnabledBefore = window.PickupWnd->BPick->isEnabled();
                                   // Ticks all the offered rows, the double included, so that it
                                   // is the pick and not the selection that has to drop it.
                                   for (int row = 0; row < pickup.GetItemCount(); ++row)
                                       Row(pickup, row).SetChecked(true);
                                   pickEnabledAfter = window.PickupWnd->BPick->isEnabled();
                                   EXPECT_TRUE(GuiTest::SaveScreenshots(*window.PickupWnd,
                                                                        QStringLiteral("KsefAdditionalDescriptionsPickupWnd")));
                                   QTest::mouseClick(window.PickupWnd->BPick, Qt::LeftButton);
                               }});
                               QTest::mouseClick(&GuiTest::Child<QPushButton>(*window.KsefAdditionalDescriptionsFrame, "BDictionary"),
                                                 Qt::LeftButton);
                               QTest::mouseClick(window.BOK, Qt::LeftButton);
                           }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(offered, 3) << "types 0 and 3 only";
    EXPECT_FALSE(pickEnabledBefore);
    EXPECT_TRUE(pickEnabledAfter);
    // One existing pair and three picked ones less the double make three. "Zamówienie" appears
    // twice because its values differ: a double means the same key and the same value.
    EXPECT_EQ(Pairs(list), (std::vector<TPair>{{"Zamówienie", "Z/1/2024"}, {"Zaliczka", "30 %"}, {"Zamówienie", "Z/2"}}));
    // A picked description also takes over its template's invoice type, not only the two texts.
    EXPECT_EQ(list.GetItem(1)->Prop<"ksef_invoice_type">().GetValue(), 3u);
}

TEST_F(KsefDescriptionsTest, ATemplateFoundByTheSearchIsPickedAlone)
{
    auto& templates = Companysettings::Settings().KsefAdditionalDescriptionTemplates();
    // Only the first entry names std::pair. The element type is deduced from it, and the other
    // braces are converted to that type.
    for (const auto& [key, value] : {std::pair{"Zamówienie", "Z/1/2024"}, {"Numer umowy", "U/7"}, {"Zaliczka", "30 %"}}) {
        Companysettings::TKsefAdditionalDescriptionTemplate& added = *templates.AddItem();
        added.Key = key;
        added.Value = value;
    }
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&list);
    window.LoadToControls();
    std::vector<int> firstHit;
    std::vector<int> nextHit;
    bool pickEnabled = false;
    // Collects the numbers of the checked rows, so a result shows both which rows are checked and
    // that no others are.
    const auto checkedRows = [](Frame& frame) {
        std::vector<int> rows;
        for (int row = 0; row < frame.GetItemCount(); ++row)
            if (Row(frame, row).Checked())
                rows.push_back(row);
        return rows;
    };
    // Works a button by keyboard: it takes the focus and then receives Space, which also moves the
    // focus out of the search field.
    const auto press = [](QWidget* button) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    };
    GuiTest::AnswerModals({[&](QWidget&) {
                               GuiTest::AnswerModals({[&](QWidget&) {
                                   Frame& pickup = *window.PickupWnd->KsefAdditionalDescriptionsFrame;
                                   auto& search = GuiTest::Child<Velmocommons::TObjectsCheckSearchPanel>(pickup, "SearchPanel");
                                   EXPECT_TRUE(search.isVisible());
                                   search.ESearchPhrase->setFocus();
                                   // The phrase matches the start of "Zamówienie" in row 0 and of
                                   // "Zaliczka" in row 2 regardless of case, and nothing in row 1.
                                   GuiTest::TypeText(search.ESearchPhrase, QStringLiteral("za"));
                                   press(search.SBSearchItem);
                                   firstHit = checkedRows(pickup);
                                   // The next hit takes over the check: the result goes from row 0
                                   // to row 2 alone, not to both. Otherwise the pick would add
                                   // every hit passed on the way.
                                   press(search.SBSearchNextItem);
                                   nextHit = checkedRows(pickup);
                                   pickEnabled = window.PickupWnd->BPick->isEnabled();
                                   press(window.PickupWnd->BPick);
                               }});
                               QTest::mouseClick(&GuiTest::Child<QPushButton>(*window.KsefAdditionalDescriptionsFrame, "BDictionary"),
                                                 Qt::LeftButton);
                               QTest::mouseClick(window.BOK, Qt::LeftButton);
                           }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_EQ(firstHit, std::vector<int>{0});
    EXPECT_EQ(nextHit, std::vector<int>{2});
    EXPECT_TRUE(pickEnabled) << "the hit's check enables the pick";
    // Only the last hit reaches the invoice. The template found first was unchecked again and must
    // not be added.
    EXPECT_EQ(Pairs(list), (std::vector<TPair>{{"Zaliczka", "30 %"}}));
}

TEST_F(KsefDescriptionsTest, TheTemplatesModeEditsDefaultsAndStoresThePrintSwitch)
{
    // A list that stands alone, without an invoice around it: in the templates mode the window
    // needs nothing but the list.
    Gxdataspace::TKsefAdditionalDescriptionsList templates;
    AddPair(templates, "Zamówienie", "Z/1");
    TKsefAdditionalDescriptionsWnd window;
    window.SetList(&templates);
    window.SetTemplatesMode(true);
    window.SetInvoiceTypeFilter(0);
    window.LoadToControls();
    GuiTest::AnswerModals({[&](QWidget&) {
        Frame& frame = *window.KsefAdditionalDescriptionsFrame;
        // Templates are not picked from templates, so the button is hidden here. isHidden asks
        // about the button itself, whether or not its parents are shown.
        EXPECT_TRUE(GuiTest::Child<QPushButton>(frame, "BDictionary").isHidden());
        // The default flag and the type can be edited in this mode. For an invoice the type cell
        // is expected to be read-only.
        EXPECT_TRUE(Row(frame, 0).GetCell(Frame::DefaultColumn).Editable);
        EXPECT_TRUE(Row(frame, 0).GetCell(Frame::TypeColumn).Editable);
        Row(frame, 0).SetValues(Frame::DefaultColumn, true);
        Row(frame, 0).SetValues(Frame::TypeColumn, 4);
        window.CBRenderKsefAdditionalDescriptions->setChecked(true);
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("KsefAdditionalDescriptionsWnd_Templates")));
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    }});
    ASSERT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(templates.GetItem(0)->Prop<"default">().GetValue());
    EXPECT_EQ(templates.GetItem(0)->Prop<"ksef_invoice_type">().GetValue(), 4u);
    // Here the print switch goes to the company settings, the reverse of the invoice case above.
    // TearDown recreates the settings afterwards.
    EXPECT_TRUE(Companysettings::Settings().RenderKsefAdditionalDescriptions);
}

} // namespace
