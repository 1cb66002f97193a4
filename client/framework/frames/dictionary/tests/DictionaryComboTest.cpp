// The dictionary combo: its rows by table (the empty row, unknown ids, the fallback of
// SelectByText), the faults it must not have (renaming an entry without object, adding when no
// object can be made, a fill without query, a failed load), then the frame against a real
// kvserver: the customer assistants by query and as an editable list whose entries, added and
// renamed through the value window with keys, and deleted, reach the server with SaveChanges.
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "client/framework/frames/dictionary/DictionaryRows.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/connection/SeedStore.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Velmocommons;

// Passed to LoadItems to fill the frame with objects that can be added, renamed and deleted. The
// query-only loads pass 0 instead and name the id and text columns.
constexpr std::uint16_t AssistantType = Gxdataspace::TCustomerAssistant::TypeId;
// The editable list is filled with this query. StoredNames uses the active one below, which no
// longer returns an assistant once its deletion has been saved.
constexpr std::uint32_t AssistantsQuery = Protocol::Code(Protocol::TPredefinedQuery::CustomerAssistants);
constexpr std::uint32_t ActiveAssistantsQuery =
    Protocol::Code(Protocol::TPredefinedQuery::ActiveCustomerAssistants);
// Symbols of the result columns: the rows take their id and text from them, and StoredNames finds
// the name field by the second.
constexpr std::int32_t AssistantId = 2351;
constexpr std::int32_t AssistantName = 2352;

// One dictionary made on the first call and shared by the tests of the process, so ids 1 to 3 and
// their order are fixed input for the expected row numbers.
const Datacore::TDictionary& ThreeNames()
{
    static Datacore::TDictionary dictionary(0);
    // Without this check a second call would append the three names again and the counts of 3 and
    // 4 would fail.
    if (dictionary.GetItemCount() > 0)
        return dictionary;
    const std::pair<std::uint32_t, const char*> entries[] = {{1, "Anna"}, {2, "Bogdan"}, {3, "Łucja"}};
    for (const auto& [id, text] : entries) {
        Datacore::TDictionaryItem* item = dictionary.AddNew();
        item->SetId(id);
        item->text = text;
    }
    return dictionary;
}

// One choice and all that the rows report after it. byText decides whether text or id is used; the
// other one is ignored. A row of -1 means that nothing is chosen, and then selectedId is 0.
struct TDictionarySelectCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores, as gtest requires.
    const char* name;
    bool showEmpty;
    bool byText;
    std::uint32_t id;
    const char* text;
    // Counted with the empty row: id 2 stands in row 2 behind an empty row and would stand in row
    // 1 without one.
    int row;
    std::uint32_t selectedId;
    const char* selectedText;
    // What the user sees, which can differ from selectedText: the chosen empty row shows "(brak)"
    // while the selected text stays empty.
    const char* shown;
};

class DictionarySelection : public testing::TestWithParam<TDictionarySelectCase>
{
};

// Builds fresh rows for each case, makes one choice and compares all four answers, so a row that
// is right with an id or text that is wrong still fails.
TEST_P(DictionarySelection, ChoosesTheRowOrFallsBack)
{
    const TDictionarySelectCase& c = GetParam();
    TDictionaryRows rows;
    // The empty row is set up before the dictionary is assigned, so the count right after includes
    // it: 3 names and 1 empty row give 4.
    rows.ShowEmpty = c.showEmpty;
    rows.SetEmptyText("(brak)");
    rows.AssignDictionary(ThreeNames());
    EXPECT_EQ(rows.Count(), c.showEmpty ? 4 : 3);
    if (c.byText)
        rows.SelectByText(c.text);
    else
        rows.SelectById(c.id);
    EXPECT_EQ(rows.Selected(), c.row);
    EXPECT_EQ(rows.SelectedId(), c.selectedId);
    EXPECT_EQ(rows.SelectedText(), c.selectedText);
    EXPECT_EQ(rows.ShownText(), c.shown);
}

// The text match minds case: "łucja" does not find "Łucja", so the row is -1 and the id 0, yet the
// text stays visible. With an empty row the unknown "Zenon" falls back to row 0 instead, and the
// shown text is blank, not "(brak)".
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionarySelection,
    testing::Values(
        TDictionarySelectCase{"ZeroChoosesTheEmptyRow", true, false, 0, "", 0, 0, "", "(brak)"},
        TDictionarySelectCase{"KnownIdBehindTheEmptyRow", true, false, 2, "", 2, 2, "Bogdan", "Bogdan"},
        TDictionarySelectCase{"UnknownIdChoosesTheEmptyRow", true, false, 9, "", 0, 0, "", "(brak)"},
        TDictionarySelectCase{"UnknownIdWithoutEmptyRowChoosesNothing", false, false, 9, "", -1, 0, "", ""},
        TDictionarySelectCase{"ExactText", false, true, 0, "Łucja", 2, 3, "Łucja", "Łucja"},
        TDictionarySelectCase{"TextOfOtherCaseIsShownAlone", false, true, 0, "łucja", -1, 0, "", "łucja"},
        TDictionarySelectCase{"UnknownTextWithEmptyRowClears", true, true, 0, "Zenon", 0, 0, "", ""}),
    [](const testing::TestParamInfo<TDictionarySelectCase>& test) { return std::string(test.param.name); });

// Tests of the rows alone, without widget or server. The data model is registered once for the
// suite, because the object lists make their entries by type.
class DictionaryRowsRules : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // Declared before the store, which is built on it and must be destroyed first.
    ClientTest::TRecordingServerConnection connection;
    Clientcommons::TObjectStore store{connection};
};

// AddItem answers null for id 2, which is present, and leaves the 3 rows as they are. Id 7 is new,
// so the count becomes 4 and the choice moves from id 3 to row 0.
TEST_F(DictionaryRowsRules, AddItemSkipsAPresentIdAndChoosesTheFirstRow)
{
    TDictionaryRows rows;
    rows.AssignDictionary(ThreeNames());
    rows.SelectById(3);
    EXPECT_EQ(rows.AddItem(2, "Drugi Bogdan"), nullptr);
    EXPECT_EQ(rows.Count(), 3);
    Datacore::TDictionaryItem* added = rows.AddItem(7, "Zenon");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.Selected(), 0);
    // A deleted entry's id may come back.
    rows.DeleteById(2);
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_NE(rows.AddItem(2, "Bogdan"), nullptr);
}

// Rows assigned from a plain dictionary have no object list behind them. Adding is refused with
// false, while renaming still works on the text and keeps the id. Id 2 is row 1 here, as there is
// no empty row.
TEST_F(DictionaryRowsRules, EntriesWithoutObjectRenameOnlyTheirText)
{
    TDictionaryRows rows;
    rows.AssignDictionary(ThreeNames());
    EXPECT_FALSE(rows.HasList());
    EXPECT_FALSE(rows.AddEntry("Nowy"));
    rows.SelectById(2);
    ASSERT_TRUE(rows.RenameSelected("Bogumił"));
    EXPECT_EQ(rows.Row(1).text, "Bogumił");
    EXPECT_EQ(rows.SelectedText(), "Bogumił");
    EXPECT_EQ(rows.SelectedId(), 2u);
}

// HasList is true as soon as a type is set, so it does not promise that an entry can be made. A
// failed AddEntry must leave neither a row nor a dictionary item behind, otherwise the combo would
// offer an entry with no object to save.
TEST_F(DictionaryRowsRules, NoRowWhenNoObjectCanBeMade)
{
    TDictionaryRows rows;
    // A type no factory knows: the list cannot make objects.
    rows.SetTypeId(65000);
    ASSERT_TRUE(rows.HasList());
    EXPECT_FALSE(rows.AddEntry("Nowy"));
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(rows.Dictionary()->GetItemCount(), 0);
}

// Works on a list that belongs to the test. An entry added here and then deleted vanishes from the
// list, since no server knows it; the one with id 41 stays in the list with its deleted flag, so
// that a later save can report it. Both lose their row.
TEST_F(DictionaryRowsRules, AddedEntriesAreRemovedAndStoredOnesFlagged)
{
    Gxdataspace::TCustomerAssistantsList owners;
    Gxdataspace::TCustomerAssistant* stored = owners.AddNew();
    stored->SetId(41);
    stored->Prop<"full_name">().SetValue("Anna Nowak");
    TDictionaryRows rows;
    rows.Sorted = true;
    rows.SetList(owners);
    ASSERT_TRUE(rows.AddEntry("Łucja Żak"));
    ASSERT_TRUE(rows.AddEntry("Bogdan Ślusarz"));
    ASSERT_EQ(rows.Count(), 3);
    // Sorted by the language's order, Ł after B.
    EXPECT_EQ(rows.Row(1).text, "Bogdan Ślusarz");
    EXPECT_EQ(rows.Row(2).text, "Łucja Żak");
    EXPECT_EQ(owners.GetItemCount(), 3);
    // SourceOf leads from a row's dictionary item back to the object in the list. It must be
    // marked as inserted and carry the typed text in its first property.
    Datacore::TBasicDataObject* added = rows.SourceOf(rows.Row(2).item);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsInserted());
    EXPECT_EQ(added->GetProperty(0)->AsUtf8(), "Łucja Żak");

    // Row 2 is the new "Łucja Żak": its object leaves the list, which shrinks from 3 to 2.
    rows.Select(2);
    rows.DeleteSelected();
    EXPECT_EQ(owners.GetItemCount(), 2);
    // The stored entry loses its row but not its object, so the list stays at 2 while a single
    // row, the added Bogdan, remains and is chosen.
    rows.SelectById(41);
    rows.DeleteSelected();
    EXPECT_EQ(owners.GetItemCount(), 2);
    EXPECT_TRUE(stored->IsDeleted());
    EXPECT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows.Selected(), 0);
    // A borrowed list is the owner's to save.
    rows.SaveChanges(store);
    // Detaching drops the link to the list and empties the rows with it, so no row can point to an
    // object that the rows no longer hold.
    rows.DetachList();
    EXPECT_FALSE(rows.HasList());
    EXPECT_EQ(rows.Count(), 0);
}

// With both columns set, a missing query id throws before the rows are touched, so the 3 old names
// survive. With the text column at 0 the same call returns quietly and also keeps them.
TEST_F(DictionaryRowsRules, AQueryFillWithoutQueryIdIsRefused)
{
    TDictionaryRows rows;
    rows.AssignDictionary(ThreeNames());
    rows.IdColumn = AssistantId;
    rows.TextColumn = AssistantName;
    EXPECT_THROW(rows.LoadItems(store, 0), Velmocommons::Exception);
    EXPECT_EQ(rows.Count(), 3);
    // Without columns there is nothing to load, and nothing is refused.
    rows.TextColumn = 0;
    rows.LoadItems(store, 0);
    EXPECT_EQ(rows.Count(), 3);
}

// Answers the value window with keys: what it showed is kept in shown, then the text replaces it
// and key (Enter or Esc) closes the window.
GuiTest::TModalAction AnswerValue(const QString& text, Qt::Key key, QString* shown = nullptr)
{
    // The action runs later, while the window is open, so text and key are captured by value; the
    // string behind shown must live until then. A failed ASSERT leaves this action, not the
    // calling test.
    return [text, key, shown](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_EQ(modal.objectName(), QStringLiteral("ValueWnd"));
        // The window itself has to put the focus into its edit line; the test does not click
        // there, so a lost initial focus fails here.
        QWidget* edit = QApplication::focusWidget();
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->objectName(), QStringLiteral("EValue"));
        if (shown)
            *shown = static_cast<QLineEdit*>(edit)->text();
        // Selects the old text so that typing replaces it instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        GuiTest::TypeText(edit, text);
        QTest::keyClick(edit, key);
    };
}

// The frame inside a host window, loading and saving through a logged-in connection to a running
// server. What was really stored is read back by the separate seed connection.
class DictionaryComboOverKvserver : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start; its output is printed as the reason.
        ASSERT_TRUE(server.Ready()) << server.Output();
        Gxdataspace::RegisterDataModel();
        for (const char* name : {"Anna Nowak", "Bogdan Ślusarz", "Łucja Żak"}) {
            Gxdataspace::TCustomerAssistant assistant;
            assistant.Prop<"full_name">().SetValue(name);
            // Keeps the ids in seeding order: ids[0] is Anna, ids[1] Bogdan and ids[2] Łucja. The
            // tests choose by these, not by row numbers, which depend on the query and on sorting.
            ids.push_back(ConnectionTest::Seed().Save(assistant));
        }
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(&frame);
        host.resize(260, 60);
    }

    // The active assistants' names as the server lists them now.
    static std::vector<std::string> StoredNames()
    {
        // Asks the server through the seed connection and not through the frame's store, so
        // changes that are still waiting in the frame do not show up.
        Datacore::TSelectQuery query;
        query.SetQueryId(ActiveAssistantsQuery);
        ConnectionTest::Seed().Select(query);
        std::vector<std::string> names;
        for (int row = 0; row < query.result.GetRecordCount(); ++row)
            names.push_back(query.result.GetRecord(row)->FindFieldBySymbol(AssistantName)->AsUtf8());
        std::sort(names.begin(), names.end());
        return names;
    }

    static bool Has(const std::vector<std::string>& names, const std::string& name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Searches the combo widget itself, not the rows behind it, so it also proves that the view
    // was refreshed. Gives -1 when the text is absent.
    int RowOf(const std::string& text) const
    {
        return frame.CBDictionary().findText(QString::fromStdString(text), Qt::MatchExactly);
    }

    // The store uses the server's connection and so has to come after it.
    ClientTest::TLoggedInKvServer server;
    Clientcommons::TObjectStore store{server.connection};
    std::vector<std::uint32_t> ids;
    // The layout makes host the parent of frame, which is a member and not on the heap. Declared
    // after host, frame is destroyed first and leaves its parent; the other way round host would
    // delete it.
    QWidget host;
    TDictionaryComboFrm frame;
};

// Fills the frame from query columns with type 0, then checks choice by code, choice by keyboard
// and the read-only line.
TEST_F(DictionaryComboOverKvserver, QueryRowsWithAnEmptyRowAndReadOnlyDisplay)
{
    frame.Rows().IdColumn = AssistantId;
    frame.Rows().TextColumn = AssistantName;
    frame.Rows().QueryId = ActiveAssistantsQuery;
    frame.Rows().ShowEmpty = true;
    frame.SetEmptyText("(brak)");
    frame.LoadItems(store, 0);
    const std::vector<std::string> stored = StoredNames();
    ASSERT_EQ(frame.GetCount(), static_cast<int>(stored.size()) + 1);
    EXPECT_EQ(frame.CBDictionary().itemText(0), QStringLiteral("(brak)"));
    frame.SelectById(ids[2]);
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("Łucja Żak"));
    EXPECT_EQ(frame.GetSelectedId(), ids[2]);

    // Counts the changes the frame reports. SelectById(0) below must not count, the Down key must,
    // so the expected total is 1: choices made by code stay silent.
    int changes = 0;
    frame.OnChange = [&changes](TDictionaryComboFrm&) { ++changes; };
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    frame.CBDictionary().setFocus();
    frame.SelectById(0);
    EXPECT_EQ(frame.GetSelectedId(), 0u);
    EXPECT_EQ(frame.GetSelectedText(), "");
    QTest::keyClick(&frame.CBDictionary(), Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.GetSelectedText(), frame.Rows().Row(1).text);
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_dictionary_combo")));

    // Read-only: the line shows the text, also one no entry has, and takes the focus.
    frame.SetReadOnly(true);
    frame.SetEditable(false);
    // With an empty row an unknown text would clear the choice instead of being shown, so the rows
    // are filled again without it.
    frame.Rows().ShowEmpty = false;
    frame.LoadItems(store, 0);
    frame.SelectByText("Zenon Ćwik");
    EXPECT_FALSE(frame.CBDictionary().isVisible());
    ASSERT_TRUE(frame.EValue().isVisible());
    EXPECT_EQ(frame.EValue().text(), QStringLiteral("Zenon Ćwik"));
    EXPECT_EQ(frame.GetSelectedId(), 0u);
    // The combo is hidden now, so the frame has to pass the focus on to the line.
    frame.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(frame.EValue().hasFocus());
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_dictionary_combo_readonly")));
}

// Drives the add, edit and delete buttons as a user would, first with cancelled windows, then with
// accepted ones, and compares the server's names before and after SaveChanges.
TEST_F(DictionaryComboOverKvserver, AddRenameAndDeleteThroughTheValueWindowReachTheServer)
{
    GuiTest::UseClientLanguages(0);
    frame.Rows().QueryId = AssistantsQuery;
    frame.SetSorted(true);
    frame.SetEditable(true);
    frame.LoadItems(store, AssistantType);
    host.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(host));
    ASSERT_GE(RowOf("Anna Nowak"), 0);
    ASSERT_TRUE(frame.SBAdd().isVisible());

    // Esc in the value window changes nothing, for a new entry and for a renamed one.
    const int before = frame.GetCount();
    QString shown;
    // The answers must be queued before the click: the click does not return until the modal
    // window has closed. AllModalsAnswered then proves that the window did appear.
    GuiTest::AnswerModals({AnswerValue(QStringLiteral("Zenon Ćwik"), Qt::Key_Escape, &shown)});
    QTest::mouseClick(&frame.SBAdd(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(frame.GetCount(), before);
    EXPECT_EQ(RowOf("Zenon Ćwik"), -1);
    // Blanks are no text: Enter keeps the window open.
    bool stayedOpen = false;
    GuiTest::AnswerModals({[&stayedOpen](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        QWidget* edit = QApplication::focusWidget();
        ASSERT_NE(edit, nullptr);
        GuiTest::TypeText(edit, QStringLiteral("   "));
        QTest::keyClick(edit, Qt::Key_Return);
        // Noted while the window should still be open; the Esc after it is needed to end the
        // window and let the click return.
        stayedOpen = modal.isVisible();
        QTest::keyClick(edit, Qt::Key_Escape);
    }});
    QTest::mouseClick(&frame.SBAdd(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(frame.GetCount(), before);
    frame.SelectById(ids[0]);
    GuiTest::AnswerModals({AnswerValue(QStringLiteral("Anna Zmieniona"), Qt::Key_Escape, &shown)});
    QTest::mouseClick(&frame.SBEdit(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("Anna Nowak"));

    // Enter takes the typed text, blanks around it trimmed.
    GuiTest::AnswerModals({AnswerValue(QStringLiteral(" Zenon Ćwik "), Qt::Key_Return)});
    QTest::mouseClick(&frame.SBAdd(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(frame.GetCount(), before + 1);
    EXPECT_GE(RowOf("Zenon Ćwik"), 0);
    // The edit button renames the chosen entry, so Anna is chosen again after the add, which may
    // have moved the choice.
    frame.SelectById(ids[0]);
    GuiTest::AnswerModals({AnswerValue(QStringLiteral("Anna Nowak-Kowalska"), Qt::Key_Return, &shown)});
    QTest::mouseClick(&frame.SBEdit(), Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(shown, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("Anna Nowak-Kowalska"));

    frame.SelectById(ids[1]);
    // No answer is queued here: deleting takes the row away at once, without a window.
    QTest::mouseClick(&frame.SBDelete(), Qt::LeftButton);
    EXPECT_EQ(RowOf("Bogdan Ślusarz"), -1);
    ASSERT_TRUE(GuiTest::SaveScreenshots(host, QStringLiteral("frames_dictionary_combo_editable")));

    // Nothing reaches the server before SaveChanges.
    EXPECT_TRUE(Has(StoredNames(), "Bogdan Ślusarz"));
    EXPECT_FALSE(Has(StoredNames(), "Zenon Ćwik"));
    frame.SaveChanges(store);
    // One SaveChanges has to carry all three kinds of change: the added Zenon, the renamed Anna
    // and the deleted Bogdan. The text cancelled with Esc must not be there, and the untouched
    // Łucja must be.
    const std::vector<std::string> after = StoredNames();
    EXPECT_TRUE(Has(after, "Zenon Ćwik"));
    EXPECT_TRUE(Has(after, "Anna Nowak-Kowalska"));
    EXPECT_FALSE(Has(after, "Anna Nowak"));
    EXPECT_FALSE(Has(after, "Anna Zmieniona"));
    EXPECT_FALSE(Has(after, "Bogdan Ślusarz"));
    EXPECT_TRUE(Has(after, "Łucja Żak"));
}

// A null prompt is allowed and turns both buttons into no-ops. No modal answer is queued, so a
// window that opened all the same would not be answered.
TEST_F(DictionaryComboOverKvserver, WithoutAPromptAddAndRenameDoNothing)
{
    frame.ValuePrompt = nullptr;
    frame.Rows().QueryId = AssistantsQuery;
    frame.SetEditable(true);
    frame.LoadItems(store, AssistantType);
    host.show();
    const int before = frame.GetCount();
    frame.SelectById(ids[0]);
    QTest::mouseClick(&frame.SBAdd(), Qt::LeftButton);
    QTest::mouseClick(&frame.SBEdit(), Qt::LeftButton);
    EXPECT_EQ(frame.GetCount(), before);
    EXPECT_EQ(frame.CBDictionary().currentText(), QStringLiteral("Anna Nowak"));
}

// LoadItems reports the failure by throwing and does not bring the earlier rows back. Rows, combo
// and chosen id must be cleared together, so that nobody goes on editing entries of a list that
// was replaced.
TEST_F(DictionaryComboOverKvserver, AFailedLoadLeavesNoEntriesOfTheOldList)
{
    frame.Rows().QueryId = AssistantsQuery;
    frame.LoadItems(store, AssistantType);
    ASSERT_GE(frame.GetCount(), 3);
    // An id the server is expected to refuse, so that the load fails after a good one has filled
    // the frame.
    frame.Rows().QueryId = 987654;
    EXPECT_ANY_THROW(frame.LoadItems(store, AssistantType));
    EXPECT_EQ(frame.GetCount(), 0);
    EXPECT_EQ(frame.CBDictionary().count(), 0);
    EXPECT_EQ(frame.GetSelectedId(), 0u);
}

} // namespace
