// The sub-object frame over a list of orders leading persons: which objects get rows, moves, and
// picking from a list window over a real kvserver on 127.0.0.1 (cancelled, duplicates, and a bulk
// load whose records are found by id when one was deleted meanwhile).
#include "client/objectwindows/objectsframe/ObjectsFrame.h"
#include "client/objectwindows/lists/ObjectListWindowEx.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/dictionaries/CustomerAssistant.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"

#include <QDialog>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace Velmocommons;
using ClientTest::TLoggedInKvServer;
using Gxdataspace::TCustomerAssistant;
using Gxdataspace::TCustomerAssistantsList;
using Listcontrols::TSmartListItem;

// IdColumn is the key column of the pick window, and FullName finds the name property of a person
// and orders the pick window.
constexpr unsigned IdColumn = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "id">();
constexpr unsigned FullName = Fieldnames::ColumnId<Gxdataspace::TCustomerAssistant, "full_name">();

// The property is used without a null check, so the object has to have a full name, as the persons
// in these tests do.
std::string NameOf(const Datacore::TBasicDataObject& object)
{
    return object.FindProperty(FullName)->AsUtf8();
}

// A check column and the person's name; a person named "Ukryta" is not shown.
class TAssistantsFrame : public TObjectsFrame
{
public:
    void SetupColumns() override
    {
        // Cleared first, so that setting up the columns again does not double them.
        ListView().Columns().Clear();
        Listcontrols::TSmartListColumn& check = ListView().Columns().Add();
        check.SetDataType(Listcontrols::dtCheck);
        check.EditMode = Listcontrols::emCheckBox;
        Listcontrols::TSmartListColumn& name = ListView().Columns().Add();
        name.SetCaption(QStringLiteral("Imię i nazwisko"));
        // One share for each of the two columns, as ColumnWidthsOf gives no widths for a shorter
        // layout. The shares add up to 0.9, which leaves a tenth of the width free.
        SetColumnLayout({0.1, 0.8});
    }
    // The row's Data holds its object as an untyped pointer, and the cast relies on it having been
    // stored as a TBasicDataObject. Column 0 is left alone, since it is the row's check box.
    void ObjectToItem(TSmartListItem& item) override
    {
        item.SetValues(1,
                       QString::fromStdString(NameOf(*static_cast<Datacore::TBasicDataObject*>(item.Data))));
    }
    // Takes whatever text the cell holds, so it returns true and has no use for the flag.
    bool ItemToObject(TSmartListItem& item, bool) override
    {
        static_cast<Datacore::TBasicDataObject*>(item.Data)->FindProperty(FullName)->SetAsUtf8(
            item.GetValues(1).toString().toStdString());
        return true;
    }
    bool IncludeObject(Datacore::TBasicDataObject& object) override { return NameOf(object) != "Ukryta"; }

    // Reads the cells and not the objects, so the tests can compare the two sides.
    std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < GetItemCount(); ++row) {
            names.push_back(ListView().Items().GetItems(row).GetValues(1).toString().toStdString());
        }
        return names;
    }
};

// A person of the list, stored (not inserted) unless told.
TCustomerAssistant& Add(TCustomerAssistantsList& list, const char* name, std::uint32_t id)
{
    TCustomerAssistant& person = *list.AddNew();
    person.SetId(id);
    person.FindProperty(FullName)->SetAsUtf8(name);
    // Deleting depends on this flag: a stored person is only marked as deleted, while an inserted
    // one leaves the list.
    person.SetInserted(false);
    return person;
}

class ObjectsFrameTest : public testing::Test
{
protected:
    // The derived fixture inherits this, so it runs once for each of the two suites, before their
    // fixture objects and the lists in them are built.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override { GuiTest::UseClientLanguages(0); }
};

TEST_F(ObjectsFrameTest, FlaggedAndExcludedObjectsGetNoRowButStayInTheList)
{
    TCustomerAssistantsList list;
    Add(list, "Anna Ąk", 1);
    TCustomerAssistant& deleted = Add(list, "Bogdan Bęc", 2);
    Add(list, "Ukryta", 3);
    Add(list, "Żaneta Źle", 4);
    list.MarkDeletedOrRemove(&deleted);
    ASSERT_TRUE(deleted.IsDeleted());
    TAssistantsFrame frame;
    frame.resize(400, 200);
    frame.SetObjectList(&list);
    frame.RefreshItems();
    EXPECT_EQ(frame.RowNames(), (std::vector<std::string>{"Anna Ąk", "Żaneta Źle"}));
    // The second row belongs to the fourth object, because indexes 1 (deleted) and 2 (excluded)
    // got no row. Row numbers and list indexes differ, so the object is reached through Data.
    EXPECT_EQ(frame.ListView().Items().GetItems(1).Data, list.GetItem(3));
    EXPECT_EQ(list.GetItemCount(), 4);

    TAssistantsFrame empty;
    empty.RefreshItems();
    EXPECT_EQ(empty.ListView().Columns().Count(), 2) << "columns come without an object list";
    EXPECT_EQ(empty.GetItemCount(), 0);
}

TEST_F(ObjectsFrameTest, MovesExchangeValuesInsideTheListAndCarryTheChecks)
{
    struct TCase
    {
        int row;
        int direction;
        bool moved;
        std::vector<std::string> names;
    };
    // The first two cases would leave the list at the top and at the bottom; the other two move by
    // one row in each direction.
    const TCase cases[] = {
        {0, -1, false, {"Anna", "Bogdan", "Celina"}},
        {2, 1, false, {"Anna", "Bogdan", "Celina"}},
        {0, 1, true, {"Bogdan", "Anna", "Celina"}},
        {2, -1, true, {"Anna", "Celina", "Bogdan"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.direction));
        TCustomerAssistantsList list;
        for (const char* name : {"Anna", "Bogdan", "Celina"}) {
            Add(list, name, 0);
        }
        TAssistantsFrame frame;
        frame.SetObjectList(&list);
        frame.RefreshItems();
        TSmartListItem& item = frame.ListView().Items().GetItems(c.row);
        item.SetChecked(true);
        int movedEvents = 0;
        frame.OnItemMoved = [&](TObjectsFrame&, Datacore::TBasicDataObject&, Datacore::TBasicDataObject&) {
            ++movedEvents;
        };
        EXPECT_EQ(c.direction < 0 ? frame.MoveItemUp(item) : frame.MoveItemDown(item), c.moved);
        EXPECT_EQ(frame.RowNames(), c.names);
        // A move swaps the values between the two objects, so the first object now holds what the
        // first row shows.
        EXPECT_EQ(NameOf(*list.GetItem(0)), c.names[0]) << "the objects hold the values of their rows";
        EXPECT_EQ(movedEvents, c.moved ? 1 : 0);
        // For row 2 and direction -1 the check is expected in row 1; a refused move leaves it
        // where it was.
        const int checkedRow = c.moved ? c.row + c.direction : c.row;
        EXPECT_TRUE(frame.ListView().Items().GetItems(checkedRow).Checked())
            << "the check follows the values";
        EXPECT_EQ(frame.GetCheckedCount(), 1);
    }

    TCustomerAssistantsList list;
    Add(list, "Anna", 0);
    Add(list, "Bogdan", 0);
    TAssistantsFrame frame;
    frame.SetObjectList(&list);
    frame.RefreshItems();
    frame.OnCanMove = [](TObjectsFrame&, Datacore::TBasicDataObject&, Datacore::TBasicDataObject&,
                         bool& allow) { allow = false; };
    // Only the cell changes here; the object still says "Anna" until the rows are written back.
    frame.ListView().Items().GetItems(0).SetValues(1, QStringLiteral("Anna Nowa"));
    EXPECT_FALSE(frame.MoveItemDown(frame.ListView().Items().GetItems(0)));
    // The rows are written back before OnCanMove is asked, so a veto does not lose what was typed.
    EXPECT_EQ(NameOf(*list.GetItem(0)), "Anna Nowa") << "a vetoed move has written the rows back";
    EXPECT_EQ(frame.RowNames(), (std::vector<std::string>{"Anna Nowa", "Bogdan"}));
}

TEST_F(ObjectsFrameTest, AddAndDeleteKeepTheListInStep)
{
    TCustomerAssistantsList list;
    Add(list, "Anna", 5);
    TAssistantsFrame frame;
    frame.SetObjectList(&list);
    frame.RefreshItems();
    bool vetoNew = true;
    // The handler captures vetoNew by reference, so one handler serves the refused and the allowed
    // add.
    frame.OnObjectCreated = [&](TObjectsFrame&, Datacore::TBasicDataObject&, bool& allow) {
        allow = !vetoNew;
    };
    EXPECT_EQ(frame.AddNewObject(), nullptr);
    // The vetoed object does not stay in the list.
    EXPECT_EQ(list.GetItemCount(), 1);
    vetoNew = false;
    Datacore::TBasicDataObject* added = frame.AddNewObject();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsInserted());
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(frame.GetItemCount(), 2);

    frame.ListView().Items().GetItems(0).SetChecked(true);
    frame.ListView().Items().GetItems(1).SetChecked(true);
    // Both rows go, but their objects fare differently: Anna counts as stored and stays in the
    // list, marked as deleted, while the added one is removed.
    EXPECT_TRUE(frame.DeleteChecked());
    EXPECT_EQ(frame.GetItemCount(), 0);
    ASSERT_EQ(list.GetItemCount(), 1) << "the inserted one leaves the list";
    EXPECT_TRUE(list.GetItem(0)->IsDeleted()) << "the stored one is flagged";
}

// Saves three persons on a running server and gives the frame a window that lists them. The tests
// arm the answers to the dialogs first and then start the pick, which runs the dialog and returns
// when it is closed.
class ObjectsFramePickOverKvserver : public ObjectsFrameTest
{
protected:
    void SetUp() override
    {
        ObjectsFrameTest::SetUp();
        // A failure here skips the test body, but TearDown still runs; pick is then null, and
        // deleting null does nothing.
        ASSERT_TRUE(server.Ready()) << server.Output();
        for (const char* name : {"Jan Kowalski", "Łucja Ćwik", "Zenon Żak"}) {
            TCustomerAssistant person;
            person.FindProperty(FullName)->SetAsUtf8(name);
            // The ids are kept in the order of saving, so ids[0] belongs to Jan Kowalski; the bulk
            // test looks names up by that position.
            ids.push_back(ConnectionTest::Seed().Save(person));
        }
        pick = new TObjectListWindowEx("AssistantsPickWnd", server.recorder);
        pick->Query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::CustomerAssistants));
        // Listed in another order than the ids: the new rows follow the pick, not the ids.
        pick->Query.SetOrderByColumn(FullName);
        pick->Query.SetAscending(false);
        // Makes SelectedKeys return the persons' ids, which the tests match against ids.
        pick->Frame().KeyColumn = IdColumn;
        pick->ObjectTypeId = Gxdataspace::TCustomerAssistant::TypeId;
        (new QVBoxLayout(pick))->addWidget(&pick->Frame());
        frame.SetObjectList(&list);
        frame.SetPickWindow(pick);
        frame.FMultiPick = true;
        frame.resize(420, 220);
        frame.RefreshItems();
    }
    // The frame lets the window go after a pick, so the fixture owns it and deletes it while the
    // frame and the server still exist.
    void TearDown() override { delete pick; }

    // Picks every row of the pick window; before accepting, runs the step.
    GuiTest::TModalAction PickAll(std::function<void()> before = {})
    {
        // Captures the step by value, because the action runs when the dialog opens, long after
        // PickAll has returned.
        return [this, before](QWidget& /*modal*/) {
            pick->Frame().SelectAll();
            // Kept before the step runs, since a step may choose its record from shownKeys.
            shownKeys = pick->Frame().SelectedKeys();
            // Calling an empty std::function throws, so the default step has to be skipped.
            if (before) {
                before();
            }
            pick->PickSelected();
        };
    }

    // Members are destroyed in reverse order: the frame goes before the list it shows, and the
    // server goes last.
    TLoggedInKvServer server;
    std::vector<std::uint32_t> ids;
    TCustomerAssistantsList list;
    TAssistantsFrame frame;
    TObjectListWindowEx* pick = nullptr;
    std::vector<std::int64_t> shownKeys;
};

TEST_F(ObjectsFramePickOverKvserver, ACancelledPickAddsNothingAndLetsThePickWindowGo)
{
    GuiTest::AnswerModals({[](QWidget& modal) { static_cast<QDialog&>(modal).reject(); }});
    EXPECT_EQ(frame.PickObjects(), nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(frame.GetItemCount(), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    // The pick window must have no parent once the pick is over, or the dialog would destroy it as
    // its child.
    EXPECT_EQ(pick->parentWidget(), nullptr);

    bool asked = false;
    // No answer is armed for this second pick: the veto has to come before a dialog opens.
    frame.OnCanPick = [&](TObjectsFrame&, bool& allow) {
        asked = true;
        allow = false;
    };
    EXPECT_EQ(frame.PickObjects(), nullptr);
    EXPECT_TRUE(asked);
}

TEST_F(ObjectsFramePickOverKvserver, ADuplicateIsSkippedAndTheOthersAreAdded)
{
    frame.OnCheckDuplicate = [](TObjectsFrame&, Datacore::TBasicDataObject& picked, bool& duplicate) {
        duplicate = NameOf(picked) == "Łucja Ćwik";
    };
    GuiTest::AnswerModals({PickAll()});
    Datacore::TBasicDataObject* last = frame.PickObjects();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_EQ(frame.GetItemCount(), 2);
    ASSERT_NE(last, nullptr);
    // The second of the two added objects is returned, not the first.
    EXPECT_EQ(last, list.GetItem(1));
    for (int index = 0; index < list.GetItemCount(); ++index) {
        EXPECT_TRUE(list.GetItem(index)->IsInserted());
        EXPECT_EQ(list.GetItem(index)->GetId(), 0U) << "a copy, not the stored person";
    }
    // Searches the names without regard to their order, which this test leaves open.
    const std::vector<std::string> names = frame.RowNames();
    EXPECT_EQ(std::find(names.begin(), names.end(), "Łucja Ćwik"), names.end());
    frame.show();
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("ObjectsFrame")));
}

TEST_F(ObjectsFramePickOverKvserver, ABulkPickGivesEachRecordItsOwnObjectInThePicksOrder)
{
    frame.FBulkPickLoad = true;
    GuiTest::AnswerModals({PickAll()});
    frame.PickObjects();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_EQ(shownKeys.size(), 3U);
    // If the window listed the persons in the order of their ids, pairing by position would pass
    // as well and the test would prove nothing.
    ASSERT_NE(shownKeys, (std::vector<std::int64_t>{ids[0], ids[1], ids[2]}))
        << "the test needs another order";
    const char* names[] = {"Jan Kowalski", "Łucja Ćwik", "Zenon Żak"};
    std::vector<std::string> expected;
    for (const std::int64_t key : shownKeys) {
        // Goes from the shown key to its place in ids and from there to the name saved at that
        // place, so the expected order is the pick's.
        const auto at = std::find(ids.begin(), ids.end(), static_cast<std::uint32_t>(key));
        expected.push_back(names[at - ids.begin()]);
    }
    EXPECT_EQ(frame.RowNames(), expected);
}

TEST_F(ObjectsFramePickOverKvserver, ARecordDeletedMeanwhileEndsThePickWithItsError)
{
    frame.FBulkPickLoad = true;
    frame.show();
    QString message;
    // Two dialogs are answered in turn. In the first, the second listed person is deleted on the
    // server after the selection is made and before it is accepted; the second is the error box.
    GuiTest::AnswerModals({PickAll([this] {
                               TCustomerAssistant gone;
                               gone.SetId(static_cast<std::uint32_t>(shownKeys[1]));
                               ConnectionTest::Seed().Delete(gone);
                           }),
                           GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    frame.SBPick->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Obiekt nie istnieje."));
    // One missing record ends the whole pick: the two persons that still exist are not added
    // either.
    EXPECT_EQ(frame.GetItemCount(), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(pick->parentWidget(), nullptr);
    // The error must not leave the list inside an unfinished update.
    EXPECT_FALSE(frame.ListView().UnderUpdate());
}

} // namespace
