// The window registry: a kept window made once and given each opening's argument, a child window
// shown through the window manager and kept there until it forgets it, a modal window made anew at
// each opening, and the faults of a program that registers a name twice or opens an unknown one.
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/framework/windows/ListWindow.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/companysettings/MySettings.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QMainWindow>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace Velmocommons;

// Both query methods do nothing, so opening this list asks nothing of the connection, and a test
// sees only what the registry and the manager do with the window.
class TStubList : public TListWindow
{
public:
    TStubList()
        : TListWindow("StubListWnd")
    {
    }
    void PrepareQuery() override {}
    void RunQuery() override {}
};

class WindowRegistryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        auto* area = new QMdiArea;
        owner.setCentralWidget(area);
        manager.MdiArea = area;
        manager.ModalParent = &owner;
        // The area and the modal parent are set before the mode is chosen; a refused mode ends the
        // test's setup here instead of failing later at an opening.
        ASSERT_TRUE(manager.SetMode(1));
    }
    // The windows are destroyed while the manager, the owner and the test's own fields still
    // exist; the makers and argument handlers capture the fixture.
    void TearDown() override { manager.DestroyAllWindows(); }

    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    TXDI manager;
    QMainWindow owner;
    std::function<bool(std::string&)> save;
    // Members are built in the order of their declaration, so the registry has to stay below the
    // five it is constructed from.
    TWindowRegistry registry{connection, settings, manager, owner, save};
    int made = 0;
    std::vector<int> arguments;
};

TEST_F(WindowRegistryTest, AKeptWindowIsMadeOnceAndToldEveryArgument)
{
    registry.Register(
        "EditorWnd", TWindowLifetime::Kept,
        [this](TWindowRegistry::TContext& c) {
            ++made;
            return new QWidget(&c.Owner);
        },
        [this](QWidget&, int argument) { arguments.push_back(argument); });
    // This call makes the window but passes it no argument: the list at the end holds just the 2
    // and the 1 of the two openings.
    QWidget& first = registry.KeptWindow("EditorWnd");
    registry.Open("EditorWnd", 2);
    registry.Open("EditorWnd", 1);
    EXPECT_EQ(&registry.KeptWindow("EditorWnd"), &first);
    EXPECT_EQ(first.parentWidget(), &owner);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(arguments, (std::vector<int>{2, 1}));
}

TEST_F(WindowRegistryTest, AChildWindowGoesThroughTheManagerAndIsShownAgain)
{
    registry.Register(
        "StubListWnd", TWindowLifetime::Child,
        [this](TWindowRegistry::TContext&) {
            ++made;
            return new TStubList;
        },
        [this](QWidget&, int argument) { arguments.push_back(argument); });
    // Registering makes nothing; the name has no shown window until it is first opened.
    EXPECT_EQ(registry.Shown("StubListWnd"), nullptr);
    registry.Open("StubListWnd", 1);
    TListWindow* shown = registry.Shown("StubListWnd");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(manager.Windows(), std::vector<TListWindow*>{shown});
    registry.Open("StubListWnd", 2);
    EXPECT_EQ(registry.Shown("StubListWnd"), shown);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(arguments, (std::vector<int>{1, 2})) << "a shown list hears the argument of the command that opens it again";
    // Once the manager has dropped the window, the registry must answer null and not the old
    // pointer.
    manager.DestroyAllWindows();
    EXPECT_EQ(registry.Shown("StubListWnd"), nullptr);
}

TEST_F(WindowRegistryTest, AModalWindowIsMadeAtEachOpening)
{
    std::vector<QWidget*> seen;
    registry.Register(
        "AskWnd", TWindowLifetime::Modal,
        [this](TWindowRegistry::TContext&) {
            ++made;
            return new QWidget;
        },
        [&seen](QWidget& window, int) { seen.push_back(&window); });
    // The addresses are only counted, never compared: a second window may be given the memory of
    // one already freed, so equal pointers would prove nothing.
    registry.Open("AskWnd");
    registry.Open("AskWnd");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(seen.size(), 2U);
    EXPECT_THROW(registry.KeptWindow("AskWnd"), std::logic_error) << "not a kept window";
}

TEST_F(WindowRegistryTest, ANameTwiceOrAnUnknownNameIsAFault)
{
    const auto make = [](TWindowRegistry::TContext&) { return new QWidget; };
    registry.Register("OneWnd", TWindowLifetime::Modal, make);
    // The name alone decides, even with another lifetime, and the refused call leaves the single
    // entry that Names() shows below.
    EXPECT_THROW(registry.Register("OneWnd", TWindowLifetime::Kept, make), std::logic_error);
    EXPECT_THROW(registry.Open("NoSuchWnd"), std::logic_error);
    EXPECT_TRUE(registry.Has("OneWnd"));
    EXPECT_FALSE(registry.Has("NoSuchWnd"));
    EXPECT_EQ(registry.Names(), std::vector<std::string>{"OneWnd"});
}

} // namespace
