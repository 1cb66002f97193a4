// The splash window's lines, the calculator launcher on programs it started itself, and the
// folder picker.
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/windows/Calcs.h"
#include "client/framework/forms/FolderPicker.h"
#include "client/framework/windows/SplashWnd.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

TEST(SplashWnd, ShowsTheVersionLineAndTheStatusOfEachStep)
{
    GuiTest::UseClientLanguages(0);
    TSplashWnd splash;
    EXPECT_EQ(splash.GetLabel(), QString());
    // The version line is complete as soon as the window is made, before it is shown.
    EXPECT_EQ(splash.Label2->text().toStdString(), MyApp().Copyright() + " wersja " + MyApp().FileVersion());
    splash.SetLabel(QStringLiteral("przed pokazaniem")); // only the text changes
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.GetLabel(), QStringLiteral("przed pokazaniem"));

    splash.show();
    splash.SetLabel(QString::fromUtf8("Wczytywanie ustawień..."));
    EXPECT_EQ(splash.Label1->text(), QString::fromUtf8("Wczytywanie ustawień..."));
    // These are lower limits, so the window may grow.
    EXPECT_GE(splash.width(), 533);
    EXPECT_GE(splash.height(), 201);
    EXPECT_TRUE(GuiTest::SaveScreenshots(splash, QStringLiteral("SplashWnd")));
}

TEST(SplashWnd, VersionLineFollowsTheInterfaceLanguage)
{
    // The language has to be chosen before the window is made, as nothing afterwards asks it to
    // update its text.
    GuiTest::UseClientLanguages(1);
    TSplashWnd splash;
    EXPECT_EQ(splash.Label2->text().toStdString(), MyApp().Copyright() + " version " + MyApp().FileVersion());
}

// A stand-in calculator program in the client's folder, removed afterwards.
class CalcsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(0);
        // The two parts are joined without a separator, so GetDirectory() has to end with one.
        // RunCalc looks for the program at this path.
        Program = QString::fromStdString(MyApp().GetDirectory() + CalcFileName(TCalcType::cvtVat));
        QFile file(Program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // exec replaces the shell with sleep, so the started process is itself the one to be
        // stopped and leaves no child behind. The 60 seconds limit how long a forgotten one lasts.
        file.write("#!/bin/sh\nexec sleep 60\n");
        // Closing writes out the buffered script, and Linux refuses to run a file that is still
        // open for writing.
        file.close();
        // A newly created file has no execute permission, and the launch would fail without it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void TearDown() override
    {
        ShutDownAllCalcs();
        QFile::remove(Program);
    }

    // The program ends in its own time after it is told to, so the state is polled every 10 ms,
    // for 5 seconds at most.
    static bool WaitUntilStopped(TCalcType kind)
    {
        return TestSupport::WaitUntil([kind] { return !IsCalcRunning(kind); }, std::chrono::seconds(5),
                                      std::chrono::milliseconds(10));
    }

    QString Program;
};

TEST_F(CalcsTest, RunningTwiceStartsOnceAndActivatesTheSecondTime)
{
    EXPECT_FALSE(IsCalcRunning(TCalcType::cvtVat));
    EXPECT_TRUE(RunCalc(TCalcType::cvtVat));
    EXPECT_TRUE(IsCalcRunning(TCalcType::cvtVat));
    EXPECT_TRUE(RunCalc(TCalcType::cvtVat)); // no second program
    EXPECT_TRUE(ActivateCalc(TCalcType::cvtVat));
    // The state is kept per program: the running VAT calculator does not make another kind count
    // as running.
    EXPECT_FALSE(IsCalcRunning(TCalcType::cvtIban));

    // 0 means that a running program was told to stop, and -1 that there was none. The wait in
    // between matters, as the program may still be running just after the first call.
    EXPECT_EQ(ShutDownCalc(TCalcType::cvtVat), 0);
    EXPECT_TRUE(WaitUntilStopped(TCalcType::cvtVat));
    EXPECT_EQ(ShutDownCalc(TCalcType::cvtVat), -1);
}

TEST_F(CalcsTest, ShutDownAllStopsEveryCalculatorStartedHere)
{
    ASSERT_TRUE(RunCalc(TCalcType::cvtVat));
    ShutDownAllCalcs();
    EXPECT_TRUE(WaitUntilStopped(TCalcType::cvtVat));
}

TEST_F(CalcsTest, AMissingProgramGivesTheErrorBoxAndFalse)
{
    QString error;
    // The answer is queued first because the error box holds RunCalc until it is closed. SetUp
    // creates only the VAT program, so this one is not found.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    EXPECT_FALSE(RunCalc(TCalcType::cvtMassUnits));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    const std::string path = MyApp().GetDirectory() + CalcFileName(TCalcType::cvtMassUnits);
    EXPECT_EQ(error.toStdString(), "Nie można uruchomić pliku " + path +
                                       ". Sprawdź czy rzeczywiście znajduje się on w katalogu programu i czy jest do "
                                       "niego dostęp.");
}

TEST(Calcs, KindsShareTheirProgramsAsTheSalary2023VariantsDo)
{
    // The names are C strings, so their characters are compared; equal names need not share an
    // address.
    EXPECT_STREQ(CalcFileName(TCalcType::cvtLSalary2023), CalcFileName(TCalcType::cvtLSalary));
    EXPECT_STREQ(CalcFileName(TCalcType::cvtCSalary2023), CalcFileName(TCalcType::cvtCSalary));
    EXPECT_STRNE(CalcFileName(TCalcType::cvtLSalary), CalcFileName(TCalcType::cvtCSalary));
    // This kind has no program, and the calls below must accept it: it is not running and there is
    // nothing to stop.
    EXPECT_STREQ(CalcFileName(TCalcType::cvtNone), "");
    EXPECT_FALSE(IsCalcRunning(TCalcType::cvtNone));
    EXPECT_EQ(ShutDownCalc(TCalcType::cvtNone), -1);
}

class FolderPickerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The folder to be chosen has to exist before the dialog opens.
        ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("kopie")));
    }

    QTemporaryDir Dir;
};

TEST_F(FolderPickerTest, ConfirmingGivesTheChosenFolder)
{
    QString title;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The cast to a reference throws if some other kind of dialog appears, so the test cannot
        // pass on the wrong one.
        auto& dialog = dynamic_cast<QFileDialog&>(modal);
        title = dialog.windowTitle();
        GuiTest::SaveScreenshots(dialog, QStringLiteral("FolderPicker"));
        dialog.selectFile(Dir.filePath(QStringLiteral("kopie")));
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // still reaches the file dialog's own version.
        static_cast<QDialog&>(dialog).accept(); // QFileDialog::accept, as its Choose button
    }});
    std::string folder = "unchanged";
    EXPECT_TRUE(BrowseForFolder(nullptr, "Folder kopii", Dir.path().toStdString(), folder));
    EXPECT_EQ(title, QStringLiteral("Folder kopii"));
    // Comparing as QDir looks at the folders, so a different spelling of the same path does not
    // matter.
    EXPECT_EQ(QDir(QString::fromStdString(folder)), QDir(Dir.filePath(QStringLiteral("kopie"))));
}

TEST_F(FolderPickerTest, CancellingLeavesTheFolderAlone)
{
    GuiTest::AnswerModals({[](QWidget& modal) { dynamic_cast<QDialog&>(modal).reject(); }});
    std::string folder = "unchanged";
    EXPECT_FALSE(BrowseForFolder(nullptr, "Folder kopii", Dir.path().toStdString(), folder));
    // The result is written only on confirmation, so a caller keeps its earlier value after
    // cancelling.
    EXPECT_EQ(folder, "unchanged");
}

} // namespace
