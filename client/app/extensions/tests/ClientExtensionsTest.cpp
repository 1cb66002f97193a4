// The client's extension list: empty in this client, so deletions take their standard road; with
// extensions registered, the questions are asked in order as each kind of hook says.
#include "client/app/extensions/ClientExtensions.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Answers as scripted and writes down what it was asked.
class TScriptedExtension : public TVelmoClientExtension
{
public:
    // The log is held by reference and shared by the extensions of a test, so it shows the order
    // of calls across them; it must outlive their use.
    TScriptedExtension(std::vector<std::string>& log, std::string name) : FLog(log), FName(std::move(name)) {}

    void AfterObjectToControls(QWidget&, Datacore::TBasicDataObject&, bool) override {}
    void AfterEditModeSet(QWidget&, Datacore::TBasicDataObject&) override {}
    bool ValidateObject(QWidget&, Datacore::TBasicDataObject&, bool) override { return valid; }
    void AfterObjectSaved(QWidget&, Datacore::TBasicDataObject&) override {}
    void WindowCreated(QWidget&) override { FLog.push_back(FName + " created"); }
    void NotifyValue(std::int64_t) override {}
    bool ProvidePrintout(QWidget&, Datacore::TBasicDataObject&, std::vector<std::string>& lines) override
    {
        if (printout) {
            lines.push_back(FName);
        }
        return printout;
    }
    bool CanDeleteObjects(QWidget&, bool& handled) override
    {
        FLog.push_back(FName + " asked");
        // Written on each call, so a scripted false also overwrites what an earlier extension set.
        handled = handles;
        return allows;
    }
    bool DeleteObjects(QWidget&, std::uint32_t typeId, std::span<const std::uint32_t> ids) override
    {
        // Type id, then the number of ids: type 3 with ids 4, 5 and 6 gives "3/3".
        FLog.push_back(FName + " delete " + std::to_string(typeId) + "/" + std::to_string(ids.size()));
        return deletes;
    }
    void AfterObjectsDeleted(QWidget&, std::uint32_t, std::span<const std::uint32_t>) override
    {
        FLog.push_back(FName + " deleted");
    }

    // By default an extension agrees to everything and takes over nothing; a test changes only the
    // answers it is about.
    bool valid = true, printout = false, allows = true, handles = false, deletes = false;

private:
    std::vector<std::string>& FLog;
    std::string FName;
};

TEST(ClientExtensionsTest, TheClientsListIsEmptyAndLetsEveryDeletionTakeItsRoad)
{
    // This first call also registers the hooks, so it has to come before the checks that read them
    // back.
    TVelmoClientExtensionsList& list = ClientExtensions();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(&ListDeleteHooks(), &list);
    // The list is registered under both of its hook bases. The comparison is made on the base
    // pointer, whose address can differ from the list's own.
    EXPECT_EQ(&EditWindowHooks(), static_cast<TEditWindowHooks*>(&list));
    QWidget window;
    // Starts as true to prove that the list clears it even with no extension to ask.
    bool handled = true;
    EXPECT_TRUE(ListDeleteHooks().CanDeleteObjects(window, handled));
    EXPECT_FALSE(handled);
    const std::uint32_t ids[] = {1, 2};
    // False means that nobody deleted the objects, which leaves the deletion to the window.
    EXPECT_FALSE(ListDeleteHooks().DeleteObjects(window, 16, ids));
    EXPECT_EQ(list.WindowCreated(window), 0);
}

TEST(ClientExtensionsTest, CanDeleteNeedsEveryAnswerUnlessOneHandledIt)
{
    struct TCase
    {
        bool firstAllows, firstHandles, secondAllows;
        bool allowed, handled;
        std::vector<std::string> log;
    };
    // In the third row A refuses, so B is never asked. In the last row A approves with handled
    // set, which settles the matter although B would refuse: allowed and handled are both true and
    // the log holds A alone.
    const TCase cases[] = {
        {true, false, true, true, false, {"A asked", "B asked"}},
        {true, false, false, false, false, {"A asked", "B asked"}},
        {false, false, true, false, false, {"A asked"}},
        {true, true, false, true, true, {"A asked"}},
    };
    for (const TCase& c : cases) {
        // A new log and list for each row, so no answer carries over; the log is declared first
        // and so outlives the extensions that refer to it.
        std::vector<std::string> log;
        TVelmoClientExtensionsList list;
        auto first = std::make_unique<TScriptedExtension>(log, "A");
        // The answers are set before the move below, after which the pointer is empty.
        first->allows = c.firstAllows;
        first->handles = c.firstHandles;
        auto second = std::make_unique<TScriptedExtension>(log, "B");
        second->allows = c.secondAllows;
        list.Add(std::move(first));
        list.Add(std::move(second));
        QWidget window;
        bool handled = false;
        EXPECT_EQ(list.CanDeleteObjects(window, handled), c.allowed);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(log, c.log);
    }
}

TEST(ClientExtensionsTest, TheFirstAnswerWinsAndNotificationsReachAll)
{
    std::vector<std::string> log;
    TVelmoClientExtensionsList list;
    list.Add(std::make_unique<TScriptedExtension>(log, "A"));
    auto taker = std::make_unique<TScriptedExtension>(log, "B");
    // Only B, in the middle, takes the deletion, which shows both that A is passed over and that C
    // is not reached.
    taker->deletes = true;
    taker->printout = true;
    list.Add(std::move(taker));
    list.Add(std::make_unique<TScriptedExtension>(log, "C"));
    // The null is not added: the count stays at 3, and index 3 is one past the last item.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Item(3), nullptr);

    QWidget window;
    const std::uint32_t ids[] = {4, 5, 6};
    EXPECT_TRUE(list.DeleteObjects(window, 3, ids));
    list.AfterObjectsDeleted(window, 3, ids);
    EXPECT_EQ(list.WindowCreated(window), 3);
    // The deletion stops at B, so there is no "C delete" entry, while both notifications run
    // through A, B and C.
    EXPECT_EQ(log, (std::vector<std::string>{"A delete 3/3", "B delete 3/3", "A deleted", "B deleted",
                                             "C deleted", "A created", "B created", "C created"}));
}

} // namespace
