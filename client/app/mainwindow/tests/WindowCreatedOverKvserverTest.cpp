// The client's extensions hear of the order and supply windows when the main window's registry
// makes them, before they are shown: a new order from the Orders menu, a new supply from the
// supplies list, over a real kvserver.
#include "client/app/extensions/ClientExtensions.h"
#include "client/app/mainwindow/tests/WindowsOverKvserver.h"
#include "client/warehouse/lists/SuppliesListWnd.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Named apart: the test sources of a folder may be compiled as one unit.
namespace WindowCreated {
namespace {

using namespace WindowsOverKvserver;

// Writes down the windows it hears of, and whether each was shown by then.
class TWindowsLog : public Velmocommons::TVelmoClientExtension
{
public:
    explicit TWindowsLog(std::vector<std::string>& log) : FLog(log) {}

    void AfterObjectToControls(QWidget&, Datacore::TBasicDataObject&, bool) override {}
    void AfterEditModeSet(QWidget&, Datacore::TBasicDataObject&) override {}
    bool ValidateObject(QWidget&, Datacore::TBasicDataObject&, bool) override { return true; }
    void AfterObjectSaved(QWidget&, Datacore::TBasicDataObject&) override {}
    void WindowCreated(QWidget& window) override
    {
        FLog.push_back(std::string(window.metaObject()->className()) + (window.isVisible() ? " shown" : ""));
    }
    void NotifyValue(std::int64_t) override {}
    bool ProvidePrintout(QWidget&, Datacore::TBasicDataObject&, std::vector<std::string>&) override { return false; }
    bool CanDeleteObjects(QWidget&, bool&) override { return true; }
    bool DeleteObjects(QWidget&, std::uint32_t, std::span<const std::uint32_t>) override { return false; }
    void AfterObjectsDeleted(QWidget&, std::uint32_t, std::span<const std::uint32_t>) override {}

private:
    std::vector<std::string>& FLog;
};

class WindowCreatedOverKvserver : public TWindowsOverKvserver
{
protected:
    void SetUp() override
    {
        TWindowsOverKvserver::SetUp();
        Velmocommons::ClientExtensions().Add(std::make_unique<TWindowsLog>(log));
    }
    void TearDown() override
    {
        Velmocommons::ClientExtensions().Clear();
        TWindowsOverKvserver::TearDown();
    }

    // Notes the log when the editor shows, then closes it.
    GuiTest::TModalAction NoteAndClose(std::vector<std::string>& shownWith)
    {
        return [this, &shownWith](QWidget& modal) {
            shownWith = log;
            if (auto* dialog = qobject_cast<QDialog*>(&modal))
                dialog->reject();
        };
    }

    std::vector<std::string> log;
};

TEST_F(WindowCreatedOverKvserver, TheOrderAndSupplyWindowsAreAnnouncedOnceWhenMade)
{
    std::vector<std::string> atOrder;
    GuiTest::AnswerModals({NoteAndClose(atOrder)});
    mainWindow->Action("ANewOrder")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(atOrder, std::vector<std::string>{"Clientwarehouse::TOrderWnd"});

    // Made once, the window is not announced again.
    GuiTest::AnswerModals({NoteAndClose(atOrder)});
    mainWindow->Action("ANewOrder")->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(atOrder, std::vector<std::string>{"Clientwarehouse::TOrderWnd"});

    mainWindow->Action("ASuppliesList")->trigger();
    Clientwarehouse::TSuppliesListWnd* supplies = nullptr;
    for (Velmocommons::TListWindow* window : mainWindow->Windows().Windows()) {
        if (auto* found = dynamic_cast<Clientwarehouse::TSuppliesListWnd*>(window))
            supplies = found;
    }
    ASSERT_NE(supplies, nullptr);
    auto* newSupply = supplies->findChild<QAction*>(QStringLiteral("ANew"));
    ASSERT_NE(newSupply, nullptr);
    std::vector<std::string> atSupply;
    GuiTest::AnswerModals({NoteAndClose(atSupply)});
    newSupply->trigger();
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(atSupply, (std::vector<std::string>{"Clientwarehouse::TOrderWnd", "Clientwarehouse::TSupplyWnd"}));
}

} // namespace
} // namespace WindowCreated
