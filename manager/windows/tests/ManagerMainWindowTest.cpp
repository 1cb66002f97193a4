// The manager's main window offscreen over a data folder of its own: the service tab per state, the
// warning strip while edits are unsaved, a refused port, the KSeF tab's enabling rules, the close
// question, and a screenshot of each tab.
#include "client/framework/frames/KsefFilePathFrame.h"
#include "manager/windows/ManagerMainWindow.h"
#include "manager/PidFileServiceController.h"
#include "manager/ServiceController.h"
#include "manager/windows/AutobackupSchedulerFrame.h"
#include "manager/windows/TimeFrame.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LetterWalk.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TabWalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace Kvmanager;

// A click on the button's own part: the box and text of a check box or radio button lie on its left.
void ClickButton(QAbstractButton* button)
{
    // A check box or radio button may be stretched far wider than its text, and a click in the
    // empty middle would miss it. The point 6 pixels from the left, at half height, falls on the
    // box; a push button takes the click at its centre.
    const bool boxed =
        qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      boxed ? QPoint(6, button->height() / 2) : button->rect().center());
}

// A service whose state the test sets; it counts the commands it gets.
class TScriptedService : public TServiceController
{
public:
    // The window builds this text into the sentence on its service tab, which a test below looks
    // for.
    std::string Subject() const override { return "usługa testowa"; }
    bool IsInstalled() override { return Installed; }
    int GetState() override { return State; }
    // Counts the call and leaves State alone, so the window goes on seeing the state that the test
    // has set.
    void Start() override { ++Starts; }
    void Stop() override { ++Stops; }

    // The defaults describe an installed, stopped service, the case in which it can be started.
    bool Installed = true;
    int State = ServiceStopped;
    int Starts = 0;
    int Stops = 0;
};

// Holds settings over a temporary data folder and a scripted service. Tests that need a real
// server create a controller of their own over the same folder.
class ManagerMainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder.
        FSettings.DataFolder = std::filesystem::temp_directory_path() /
                               ("kvmanager-window-" + std::to_string(::getpid()) + "-" + test->name());
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(FSettings.DataFolder);
        std::filesystem::create_directories(FSettings.DataFolder);
        // Several tests depend on these values: the comment line must survive a save, the port is
        // edited, and KsefMode=2 selects the demo environment. The choice of the deployed one is
        // later saved as 3.
        WriteIni("; kept\n[HTTPSERVER]\nPort=4501\nUseSSL=1\n[KSEF]\nKsefConfigure=1\nKsefMode=2\n"
                 "KsefDemoAccessCerFilePath=/etc/kv/demo.cer\n");
    }
    void TearDown() override { std::filesystem::remove_all(FSettings.DataFolder); }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next line runs.
    void WriteIni(const std::string& text) const { std::ofstream(FSettings.ServerIniFile()) << text; }
    std::string Ini() const
    {
        std::ifstream file(FSettings.ServerIniFile());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void Click(QAbstractButton* button) { ClickButton(button); }

    TManagerSettings FSettings;
    TScriptedService FService;
};

TEST_F(ManagerMainWindow, TheServiceButtonsFollowTheState)
{
    // One row per state: the expected label, then whether Start and Stop are enabled. While the
    // service is starting, both are off. In the first row the service is not installed, and that
    // decides the label although the state says stopped.
    const struct
    {
        bool installed;
        int state;
        const char* label;
        bool start;
        bool stop;
    } cases[] = {
        {false, ServiceStopped, "Stan usługi: NIEZAINSTALOWANA", false, false},
        {true, ServiceStopped, "Stan usługi: ZATRZYMANA", true, false},
        {true, ServiceStarting, "Stan usługi: URUCHAMIANIE", false, false},
        {true, ServiceRunning, "Stan usługi: URUCHOMIONA", false, true},
        {true, ServicePaused, "Stan usługi: WSTRZYMANA", false, true},
    };
    for (const auto& c : cases) {
        // Adds the label to a failure message, so the failing row can be told from the others.
        SCOPED_TRACE(c.label);
        FService.Installed = c.installed;
        FService.State = c.state;
        // A new window for each row, so that the label and buttons come from the state set just
        // before and not from an update.
        TManagerMainWindow window(FSettings, FService);
        window.show();
        EXPECT_EQ(window.LServiceStatus->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(window.BStartService->isEnabled(), c.start);
        EXPECT_EQ(window.BStopService->isEnabled(), c.stop);
    }
    // The loop ends with a paused service, for which Start is disabled, so the state is set back
    // before the click.
    FService.State = ServiceStopped;
    TManagerMainWindow window(FSettings, FService);
    window.show();
    Click(window.BStartService);
    EXPECT_EQ(FService.Starts, 1);
    EXPECT_EQ(FService.Stops, 0);
}

TEST_F(ManagerMainWindow, TheServiceTabNamesWhatItControls)
{
    TManagerMainWindow window(FSettings, FService);
    QStringList texts;
    // Collects the texts of the whole page, so the test does not depend on which label holds the
    // sentence.
    for (const QLabel* label : window.findChild<QWidget*>(QStringLiteral("TSService"))->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Serwer aplikacji działa jako usługa testowa.")))
        << texts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ManagerMainWindow, TheRegistersTabOffersEachLookUp)
{
    TManagerMainWindow window(FSettings, FService);
    // The ampersand marks the shortcut letter and is not part of the wording, so moving the letter
    // does not break the comparison.
    const auto shown = [](const QCheckBox* box) { return box->text().remove(QLatin1Char('&')); };
    EXPECT_EQ(shown(window.CBEnableViesSearch), QStringLiteral("Udostępnij wyszukiwanie w VIES na stanowiskach roboczych"));
    EXPECT_EQ(shown(window.CBEnableCurrencySearch),
              QStringLiteral("Udostępnij wyszukiwanie kursów walut NBP na stanowiskach roboczych"));
}

// Goes through two rounds: a valid port is saved and the warning disappears, then a port out of
// range is refused and the warning stays.
TEST_F(ManagerMainWindow, TheWarningStripShowsUntilSavedAndARefusedPortSavesNothing)
{
    TManagerMainWindow window(FSettings, FService);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(1);
    // Taken before the first edit, to show below that the strip makes the window taller and that
    // saving brings back the old height.
    const int cleanHeight = window.height();
    EXPECT_FALSE(window.LWarn->isVisible());

    window.EServerPort->selectAll();
    // The letter is typed on purpose: the field drops it, so "45a02" becomes 4502, the port
    // expected in the file.
    QTest::keyClicks(window.EServerPort, "45a02");
    EXPECT_TRUE(window.LWarn->isVisible());
    EXPECT_EQ(
        window.LWarn->text(),
        QStringLiteral("Zmieniono konfigurację serwera. Aby mogła odnieść skutek, użyj przycisków poniżej."));
    EXPECT_GT(window.height(), cleanHeight);
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ManagerMainWindow_Warning")));

    Click(window.BSaveServerSettings);
    EXPECT_FALSE(window.LWarn->isVisible());
    EXPECT_EQ(window.height(), cleanHeight);
    EXPECT_FALSE(window.ConfigChanged());
    // The compared beginning is 38 characters long: 7 for the comment line, 13 for the section, 10
    // for the port and 8 for UseSSL=1, counting line ends. It shows that the comment, the order
    // and the untouched key survive the save.
    EXPECT_EQ(Ini().substr(0, 38), "; kept\n[HTTPSERVER]\nPort=4502\nUseSSL=1");

    const std::string saved = Ini();
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    window.EServerPort->selectAll();
    // The field accepts these five digits, so the upper limit of 65535 is enforced at saving and
    // not while typing.
    QTest::keyClicks(window.EServerPort, "70000");
    Click(window.BSaveServerSettings);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Nieprawidłowy port serwera: \"70000\". Podaj liczbę od 1 do 65535. "
                                      "Konfiguracji nie zapisano."));
    // A refused port holds back the whole save: the file is unchanged to the byte, and the edits
    // are still marked as unsaved.
    EXPECT_EQ(Ini(), saved);
    EXPECT_TRUE(window.LWarn->isVisible());
}

// Separates two kinds of click on the same tab: changing which certificates are shown leaves the
// configuration alone, while choosing the default environment or using the main switch edits it.
TEST_F(ManagerMainWindow, TheKsefControlsFollowTheirSwitchAndTheViewIsNoChange)
{
    TManagerMainWindow window(FSettings, FService);
    window.show();
    window.PageControl->setCurrentIndex(3);
    // A widget counts as visible only when its parents are, so the checks of the groups below need
    // the page itself on screen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.PageControl->widget(3)->isVisible(); }));
    EXPECT_TRUE(window.CBKsefConfigure->isChecked());
    EXPECT_EQ(window.KsefPathFrames[DemoAccessCer]->GetPath(), QStringLiteral("/etc/kv/demo.cer"));
    EXPECT_TRUE(window.KsefPathFrames[DemoAccessCer]->isEnabled());
    // The group shown at first follows KsefMode=2 from the file.
    EXPECT_TRUE(window.GBDemo->isVisible());
    EXPECT_FALSE(window.GBDeployed->isVisible());

    // The production certificates are a view only: no unsaved change.
    Click(window.SBDeployed);
    EXPECT_FALSE(window.GBDemo->isVisible());
    EXPECT_TRUE(window.GBDeployed->isVisible());
    EXPECT_FALSE(window.ConfigChanged());
    EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ManagerMainWindow_KsefDeployed")));

    // The default environment is saved: a change.
    Click(window.RBKsefDeployed);
    // This radio button sets the environment to be saved, unlike the button clicked before it,
    // which belongs to the view.
    EXPECT_TRUE(window.ConfigChanged());

    // Unchecked, every KSeF control is disabled and the demo group comes back; the paths stay.
    Click(window.CBKsefConfigure);
    // Goes through the path frames of both environments, including the group that is not on
    // screen, and checks the edit field inside as well as the frame.
    for (Velmocommons::TKsefFilePathFrame* frame : window.KsefPathFrames) {
        EXPECT_FALSE(frame->isEnabled());
        EXPECT_FALSE(frame->EPath->isEnabled());
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{window.RBKsefDemo, window.RBKsefDeployed,
                                                           window.SBDemo, window.SBDeployed}) {
        EXPECT_FALSE(widget->isEnabled());
    }
    EXPECT_TRUE(window.GBDemo->isVisible());
    EXPECT_FALSE(window.GBDeployed->isVisible());
    Click(window.BSaveServerSettings);
    // Switching off saves the switch without erasing the rest: the mode chosen just before is
    // written as 3 and the certificate path is still there, so switching on again needs no new
    // input.
    EXPECT_NE(Ini().find("KsefConfigure=0\n"), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("KsefMode=3\n"), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("KsefDemoAccessCerFilePath=/etc/kv/demo.cer\n"), std::string::npos) << Ini();
}

// Closes the window twice with the same unsaved edit, once answering No and once Yes.
TEST_F(ManagerMainWindow, ClosingWithUnsavedChangesAsksFirst)
{
    TManagerMainWindow window(FSettings, FService);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(4);
    Click(window.CBEnableViesSearch);
    // Without a pending change there would be no question, and the answers queued below would wait
    // for nothing.
    ASSERT_TRUE(window.ConfigChanged());

    QString question;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::No, question)});
    // close() returns false when the window refuses the close event, which is what No must lead
    // to.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(question,
              QStringLiteral("Zmieniono konfigurację serwera, ale jej nie zapisano. Jeśli zamkniesz teraz "
                             "Menedżera, zmiany zostaną utracone. Na pewno chcesz go zamknąć?"));
    // Esc asks the same.
    GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes)});
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(window.isVisible());
    // The file had no such key at the start, so its absence shows that the edit was dropped and
    // not written on closing.
    EXPECT_EQ(Ini().find("EnableViesSearch"), std::string::npos);
}

// Loads a backup schedule, checks how the file's values reach the frame and then takes pictures of
// the tabs in turn.
TEST_F(ManagerMainWindow, EachTabAtBothScales)
{
    // DaysOfWeek is a bit mask: 21 is 1 + 4 + 16, so bits 0, 2 and 4 are set. The keys number the
    // times from 1 while Rows counts from 0, so Hours1=6 and Minutes1=30 arrive in Rows[0]. The
    // second time is inactive but must keep its 22:15.
    WriteIni("[AUTOBACKUP]\nDaysOfWeek=21\nCount=2\nActive1=1\nHours1=6\nMinutes1=30\nActive2=0\nHours2=22\n"
             "Minutes2=15\n");
    FService.State = ServiceRunning;
    TManagerMainWindow window(FSettings, FService);
    window.show();
    const TScheduleValues shown = window.AutobackupSchedulerFrame->Values();
    EXPECT_EQ(shown.DaysOfWeek, 21u);
    EXPECT_EQ(shown.Rows[0], (TScheduleRow{true, 6, 30}));
    EXPECT_EQ(shown.Rows[1], (TScheduleRow{false, 22, 15}));
    // Indexed by tab position to name the pictures, so the order must follow the tabs, and a new
    // tab needs an entry here.
    const char* const names[] = {"Service", "Server", "Network", "Ksef", "Regon", "Backup", "Import"};
    for (int tab = 0; tab < window.PageControl->count(); ++tab) {
        window.PageControl->setCurrentIndex(tab);
        // Presses the search button on the network tab first, so the picture is taken after the
        // search.
        if (tab == 2) {
            Click(window.findChild<QPushButton*>(QStringLiteral("BFindNetworkInterfaces")));
        }
        EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("ManagerMainWindow_") +
                                                         QLatin1String(names[tab])));
    }
}

// Chooses the file in the next file dialog.
GuiTest::TModalAction ChooseFile(const std::filesystem::path& file)
{
    // The path is captured by value, because the action runs later, when the dialog opens.
    return [file](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (dialog == nullptr) {
            // Closes an unexpected window, which would otherwise keep its modal loop running and
            // hang the test.
            modal.close();
            return;
        }
        // Typed as a whole path: selectFile leaves the name field alone while it has the focus, and
        // the dialog then refuses to accept an empty name.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(file.string()));
        // accept is protected in QFileDialog, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Keeps the text of the next message box and presses its button; the progress windows that open
// before it are let be.
GuiTest::TModalAction KeepMessageAfterProgress(QMessageBox::StandardButton button, QString& text)
{
    // The text is captured by reference, so the caller's variable must live until the message box
    // has been answered.
    return [button, &text](QWidget& modal) {
        if (modal.inherits("Velmocommons::TProgressWnd")) {
            // Queues itself again for the next window, so any number of progress windows may come
            // before the message. The progress window is recognised by its class name.
            GuiTest::AnswerModals({KeepMessageAfterProgress(button, text)});
            return;
        }
        GuiTest::PressAndKeep(button, text)(modal);
    };
}

// Makes a real archive first and cuts it in half for the second part, so the refusal is tested on
// data that was valid up to the cut.
TEST_F(ManagerMainWindow, BacksUpTheRunningServerAndRefusesADamagedArchiveKeepingItRunning)
{
    // Replaces the fixture's configuration, whose fixed port and SSL switch are meant for tests
    // without a real server.
    WriteIni("[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n");
    TPidFileServiceController server(KVSERVER_PATH, FSettings.DataFolder);
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, std::chrono::seconds(30)));
    TManagerMainWindow window(FSettings, server);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    window.PageControl->setCurrentIndex(5);
    EXPECT_EQ(window.LServiceStatus->text(), QStringLiteral("Stan usługi: URUCHOMIONA"));

    const std::filesystem::path archive = FSettings.DataFolder / "kopia.bck";
    QString message;
    GuiTest::AnswerModals({ChooseFile(archive), KeepMessageAfterProgress(QMessageBox::Ok, message)});
    Click(window.BCreateDatabaseArchive);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Archiwum bazy danych zostało pomyślnie utworzone."));
    ASSERT_TRUE(std::filesystem::is_regular_file(archive));
    // Read at once, without waiting: creating the archive must leave the server up.
    EXPECT_EQ(server.GetState(), ServiceRunning);

    const std::filesystem::path damaged = FSettings.DataFolder / "uszkodzona.bck";
    std::ifstream whole(archive, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the restore opens it.
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    QString confirmation;
    // In order: the file dialog, the confirmation, and the message after any progress windows.
    GuiTest::AnswerModals({ChooseFile(damaged), GuiTest::PressAndKeep(QMessageBox::Yes, confirmation),
                           KeepMessageAfterProgress(QMessageBox::Ok, message)});
    Click(window.BRestoreDatabaseFromArchive);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(confirmation.startsWith(QStringLiteral("Czy na pewno chcesz przywrócić bazę danych")));
    EXPECT_EQ(message, QStringLiteral("Nieprawidłowe archiwum."));
    // Waits here instead of reading the state once, so a server that is just coming up again also
    // passes.
    EXPECT_TRUE(server.WaitForState(ServiceRunning, std::chrono::seconds(30)));
    window.close();
    server.Stop();
    EXPECT_TRUE(server.WaitForState(ServiceStopped, std::chrono::seconds(30)));
}

// The file dialog answered by keys: the whole path typed into its name field, Enter.
GuiTest::TModalAction TypeFileName(const std::filesystem::path& file)
{
    // Unlike ChooseFile, this uses the keyboard alone, so it also shows that the dialog can be
    // operated without a mouse.
    return [file](QWidget& modal) {
        auto* name = modal.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << "no file dialog";
        // Typed keys need a window that is active and a field that has the focus, hence these
        // steps before the typing.
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        name->setFocus();
        // The path replaces a name the dialog may have suggested, instead of being added to it.
        name->selectAll();
        QTest::keyClicks(name, QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// The question's Yes reached by Tab and pressed with Space; its text kept.
GuiTest::TModalAction YesByKeys(QString& text)
{
    // Reaching the button by Tab is part of the check: if Yes is outside the tab order, the test
    // fails here and presses nothing.
    return [&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr) << "no question";
        text = box->text();
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        ASSERT_TRUE(GuiTest::TabTo(*box->button(QMessageBox::Yes)));
        QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
    };
}

// The administrator's name in the data folder's database, read beside the running server.
std::string AdministratorsName(const std::filesystem::path& database, const char* rename = nullptr)
{
    // With rename given, the name is changed first and then read back, so the returned value shows
    // whether the change took effect. An empty string means that the database could not be read.
    sqlite3* db = nullptr;
    std::string name;
    if (sqlite3_open((database).c_str(), &db) == SQLITE_OK) {
        // The running server may hold a lock; SQLite then retries for up to 10 seconds before it
        // gives up.
        sqlite3_busy_timeout(db, 10000);
        if (rename != nullptr) {
            // The name is put between the quotes as it is, so it must not contain a quote itself.
            const std::string sql = std::string("UPDATE tb_users SET name = '") + rename + "' WHERE login = 'admin'";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM tb_users WHERE login = 'admin'", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // Copied into the string before the statement is finalized, which frees SQLite's own
            // text.
            name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return name;
}

// Each tab and button of the window shows a letter of its own that acts on it, on every tab.
TEST_F(ManagerMainWindow, EveryTabAndButtonHasALetterOfItsOwn)
{
    TManagerMainWindow window(FSettings, FService);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // The tab titles are checked for having a letter at all; the call after the loop then tests
    // the letters of the window as a whole.
    for (int tab = 0; tab < window.PageControl->count(); ++tab) {
        EXPECT_FALSE(GuiTest::MnemonicOf(window.PageControl->tabText(tab)).isNull())
            << window.PageControl->tabText(tab).toStdString();
    }
    GuiTest::ExpectLettersHold(window, QStringLiteral("kvmanager"));
}

// Backs up, changes the database, restores and compares, using key presses for the window's
// commands. The administrator's name serves as the marker that tells the two states apart.
TEST_F(ManagerMainWindow, BacksUpAndRestoresTheDatabaseByKeysAlone)
{
    WriteIni("[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n");
    TPidFileServiceController server(KVSERVER_PATH, FSettings.DataFolder);
    server.Start();
    ASSERT_TRUE(server.WaitForState(ServiceRunning, std::chrono::seconds(30)));
    const std::filesystem::path database = FSettings.DataFolder / "kv.dat";
    // Remembered from before the backup and required to be non-empty, since two failed reads would
    // otherwise compare as equal at the end.
    const std::string backedUpName = AdministratorsName(database);
    ASSERT_FALSE(backedUpName.empty());
    TManagerMainWindow window(FSettings, server);
    window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    // Ctrl+Tab through the tabs to the one holding the archive commands.
    for (int turns = 0; turns < window.PageControl->count() && !window.BCreateDatabaseArchive->isVisible(); ++turns)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    // The loop gives up after as many turns as there are tabs, so a page that cannot be reached
    // fails here and does not loop forever.
    ASSERT_TRUE(window.BCreateDatabaseArchive->isVisible());

    const std::filesystem::path archive = FSettings.DataFolder / "kopia.bck";
    QString message;
    GuiTest::AnswerModals({TypeFileName(archive), KeepMessageAfterProgress(QMessageBox::Ok, message)});
    // Space acts on the focused button, so the focus has to get there by Tab first.
    ASSERT_TRUE(GuiTest::TabTo(*window.BCreateDatabaseArchive));
    QTest::keyClick(window.BCreateDatabaseArchive, Qt::Key_Space);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("Archiwum bazy danych zostało pomyślnie utworzone."));
    ASSERT_TRUE(std::filesystem::is_regular_file(archive));

    // A change made after the backup is gone once the archive is restored.
    ASSERT_EQ(AdministratorsName(database, "Po kopii"), "Po kopii");
    QString question;
    GuiTest::AnswerModals({TypeFileName(archive), YesByKeys(question),
                           KeepMessageAfterProgress(QMessageBox::Ok, message)});
    // The message box of the backup had the activation, so the window takes it back before more
    // keys are sent.
    ASSERT_TRUE(GuiTest::ActivateWindow(window));
    ASSERT_TRUE(GuiTest::TabTo(*window.BRestoreDatabaseFromArchive));
    QTest::keyClick(window.BRestoreDatabaseFromArchive, Qt::Key_Space);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Czy na pewno chcesz przywrócić bazę danych")));
    EXPECT_EQ(message, QStringLiteral("Baza danych została pomyślnie przywrócona."));
    EXPECT_TRUE(server.WaitForState(ServiceRunning, std::chrono::seconds(30)));
    // The name from the archive has replaced the one written after the backup, so the data really
    // was restored and not just reported as such.
    EXPECT_EQ(AdministratorsName(database), backedUpName);
    window.close();
    server.Stop();
    EXPECT_TRUE(server.WaitForState(ServiceStopped, std::chrono::seconds(30)));
}

// Uses the frame alone, without a window or a data folder, and counts its Changed signals.
TEST(AutobackupSchedulerFrame, UncheckingARowDisablesItsTimeAndIsAChange)
{
    TAutobackupSchedulerFrame frame;
    frame.show();
    QSignalSpy changes(&frame, &TAutobackupSchedulerFrame::Changed);
    // The mask 31 is 1 + 2 + 4 + 8 + 16, so day boxes 0 to 4 are checked. The first two times are
    // active and the third keeps the defaults of TScheduleRow.
    frame.LoadFromValues({31, {TScheduleRow{true, 16, 0}, TScheduleRow{true, 8, 0}, TScheduleRow{}}});
    // Loading values is not an edit; a signal here would mark a configuration just read as
    // changed.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(frame.TimeFrames[1]->isEnabled());
    EXPECT_FALSE(frame.TimeFrames[2]->isEnabled());
    ClickButton(frame.TimeBoxes[1]);
    EXPECT_FALSE(frame.TimeFrames[1]->isEnabled());
    // One click must give one signal, although it also disables the time beside the box.
    EXPECT_EQ(changes.count(), 1);
    ClickButton(frame.DayBoxes[6]);
    EXPECT_EQ(changes.count(), 2);
    const TScheduleValues values = frame.Values();
    // Day box 6 stands for bit 6, worth 64, which is added to the 31 loaded before: 95.
    EXPECT_EQ(values.DaysOfWeek, 31u + 64u);
    // The row is switched off but keeps its 8:00, so checking it again brings the time back.
    EXPECT_EQ(values.Rows[1], (TScheduleRow{false, 8, 0}));
}

} // namespace
