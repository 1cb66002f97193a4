// The settings window base: the first page is selected and titled when none was, OK saves only
// after every page accepted (the first refusal is brought to the front and the pages after it are
// not asked), Cancel saves nothing, and a language switch re-titles the pages.
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/settings/AppSettingsFrame.h"
#include "client/framework/settings/AppSettingsWndBase.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "testsupport/client/GuiTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

// Gives the window a non-null settings object without touching any storage. The recording pages
// ignore it, but without one LoadPages would load nothing and ApplyPages would return before the
// first check.
class TNoSettings : public TAppSettingsBase
{
protected:
    void DoLoad(TDBSafeMemIniFile&) override {}
    void DoSave(TDBSafeMemIniFile&) const override {}
    void DoLoad(const TRegistryKey&) override {}
    void DoSave(const TRegistryKey&) const override {}
};

// A page that records what was asked of it; its caption is the about window's.
class TRecordingPage : public TAppSettingsFrame
{
public:
    TRecordingPage(std::vector<std::string>& log, std::string name, bool valid)
        : TAppSettingsFrame("AboutWnd"), FLog(log), FName(std::move(name)), FValid(valid)
    {
    }
    bool ValidatePage() override
    {
        FLog.push_back("validate " + FName);
        return FValid;
    }
    void LoadFromSettings(TAppSettingsBase&) override { FLog.push_back("load " + FName); }
    void SaveToSettings(TAppSettingsBase&) override { FLog.push_back("save " + FName); }

private:
    // Shared by all pages of a window, so the entries show the order across pages. The window's
    // log is destroyed before the base deletes the pages, so a page's destructor must not use it.
    std::vector<std::string>& FLog;
    std::string FName;
    bool FValid;
};

class TThreePagesWnd : public TAppSettingsWndBase
{
public:
    explicit TThreePagesWnd(bool secondValid) : TAppSettingsWndBase("AboutWnd"), FSecondValid(secondValid)
    {
        // Called here because the base constructor cannot reach a derived override. FSecondValid
        // is already set, and CreatePages reads it.
        CreatePages();
    }
    std::vector<std::string> log;

protected:
    void CreatePages() override
    {
        AddPage(new TRecordingPage(log, "first", true), false);
        AddPage(new TRecordingPage(log, "second", FSecondValid), false);
        AddPage(new TRecordingPage(log, "third", true), false);
    }

private:
    bool FSecondValid;
};

class AppSettingsWndBaseTest : public testing::Test
{
protected:
    void SetUp() override { GuiTest::UseClientLanguages(0); }
    // The language outlives a single test, so it is set back even after the test that switches it.
    void TearDown() override { GuiTest::UseClientLanguages(0); }

    // Shows the window modally and runs step on it once it is up.
    static void Run(TThreePagesWnd& window, const std::function<void()>& step)
    {
        // The timer is started before exec but fires only in its event loop, after the showing has
        // loaded the pages. The step has to close the window, or exec does not return.
        QTimer::singleShot(0, &window, step);
        window.exec();
    }

    TNoSettings settings;
};

// No page is added as selected, so LoadPages falls back to the first one. The log holds just the
// three loads, which also shows that rejecting checks and saves nothing. Three pages end at index
// 2, so 3 gives null.
TEST_F(AppSettingsWndBaseTest, TheFirstPageIsShownWhenNoneWasSelected)
{
    TThreePagesWnd window(true);
    window.Settings = &settings;
    Run(window, [&] {
        EXPECT_EQ(window.GetSelectedPage(), window.GetPage(0));
        EXPECT_EQ(window.TitlePanel->text(), window.GetPage(0)->Caption());
        EXPECT_FALSE(window.TitlePanel->text().isEmpty());
        window.reject();
    });
    EXPECT_EQ(window.log, (std::vector<std::string>{"load first", "load second", "load third"}));
    EXPECT_EQ(window.GetPage(3), nullptr);
}

TEST_F(AppSettingsWndBaseTest, ARefusingPageIsBroughtToTheFrontAndNothingIsSaved)
{
    TThreePagesWnd window(false);
    window.Settings = &settings;
    Run(window, [&] {
        // Drops the three loads of the showing, leaving only what the click causes.
        window.log.clear();
        // The click is handled before mouseClick returns, so the checks below already see its
        // result.
        QTest::mouseClick(window.BOK, Qt::LeftButton);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.GetSelectedPage(), window.GetPage(1));
        window.reject();
    });
    EXPECT_EQ(window.log, (std::vector<std::string>{"validate first", "validate second"}));
}

// The same window is shown twice. The second showing loads the pages again, and clearing the log
// removes those loads together with the entries of the first run, so an empty log means that
// Cancel asked nothing of the pages.
TEST_F(AppSettingsWndBaseTest, OkSavesEveryPageInOrderAndCancelNone)
{
    TThreePagesWnd window(true);
    window.Settings = &settings;
    Run(window, [&] {
        window.log.clear();
        QTest::mouseClick(window.BOK, Qt::LeftButton);
    });
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(window.log, (std::vector<std::string>{"validate first", "validate second", "validate third",
                                                    "save first", "save second", "save third"}));
    Run(window, [&] {
        window.log.clear();
        QTest::mouseClick(window.BCancel, Qt::LeftButton);
    });
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(window.log.empty());
}

// Works without showing the window: updating its texts is enough to reach the list. The old
// caption is kept as a copy, and the new one must differ from it and match the page's, so the
// section used needs different captions in the two languages.
TEST_F(AppSettingsWndBaseTest, ALanguageSwitchRetitlesThePages)
{
    TThreePagesWnd window(true);
    GTL_UpdateMe(window);
    const QString polish = window.PagesList->item(0)->text();
    GuiTest::UseClientLanguages(1);
    GTL_UpdateMe(window);
    EXPECT_NE(window.PagesList->item(0)->text(), polish);
    EXPECT_EQ(window.PagesList->item(0)->text(), window.GetPage(0)->Caption());
}

} // namespace
