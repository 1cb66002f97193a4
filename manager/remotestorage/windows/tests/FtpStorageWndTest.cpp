// The FTP browser offscreen against the fake FTP server: an account typed in the settings windows
// (explicit TLS, a default directory chosen after connecting), the password typed, a store, a
// retrieve into a file and into the restorer, a delete, the walk with Backspace; screenshots.
#include "manager/remotestorage/windows/FtpStorageWnd.h"
#include "manager/remotestorage/core/ArchiveNames.h"
#include "manager/remotestorage/rules/FtpBrowserRules.h"
#include "manager/remotestorage/windows/FtpAccountWnd.h"
#include "manager/remotestorage/windows/FtpItemPropertiesWnd.h"
#include "manager/remotestorage/windows/FtpSettingsWnd.h"
#include "shared/foundation/application/Version.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ftp/FakeFtpServer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <istream>
#include <memory>
#include <ostream>
#include <regex>

namespace {

using namespace Remotefilestorage;

// Makes an action that replaces the text of a named field and presses a button. The text is
// captured by value because the action runs after this call has returned; the names are kept as
// pointers, so they must be literals or live as long.
GuiTest::TModalAction Type(const char* name, const QString& text, const char* button = "BOK")
{
    return [name, text, button](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& edit = GuiTest::Child<QLineEdit>(modal, name);
        edit.clear();
        GuiTest::TypeText(&edit, text);
        QTest::mouseClick(&GuiTest::Child<QPushButton>(modal, button), Qt::LeftButton);
    };
}

// The first 253 bytes take each value from 0 to 252 once, line feed and carriage return among
// them, so a transfer that translated line ends would change the content and fail the comparisons.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131) % 253);
    }
    return bytes;
}

// Runs the window against a server whose root is a real folder, so the tests can prepare files
// there and check on disk what a store or a delete did.
class FtpStorageWindow : public testing::Test
{
protected:
    FtpStorageWindow() : Server(FtpTest::TFtpSecurity::ExplicitTls, "kopie", "Hasło-żółć")
    {
        // The account's default directory has to exist before the connection, which goes straight
        // into it.
        std::filesystem::create_directories(Server.Root() / "backups" / "daily");
        Window.OnGetDatabaseArchive = [this](std::ostream& archive, Velmocommons::TProgressTask&) {
            archive << Archive;
        };
        Window.OnRestoreDatabaseArchive = [this](std::istream& archive, Velmocommons::TProgressTask&) {
            Restored.assign(std::istreambuf_iterator<char>(archive), {});
            return std::string("Przywrócono.");
        };
        Window.OnSettingsChanged = [this] { ++SettingsChanges; };
    }
    // Disconnects before the members are destroyed, while the server can still answer, also after
    // a test that ended early.
    ~FtpStorageWindow() override { Client.Disconnect(); }

    // The account typed in the settings and account windows.
    void TypeAccount()
    {
        // Both windows are modal, so the answers are queued before the clicks that open them: the
        // settings action queues the editor's and then presses BAdd, which returns once the editor
        // has closed.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({
            [this](QWidget& settings) {
                ASSERT_TRUE(GuiTest::ActivateWindow(settings));
                GuiTest::AnswerModals({[this](QWidget& editor) {
                    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
                    auto& account = static_cast<TFtpAccountWnd&>(editor);
                    GuiTest::TypeText(account.ESessionName, QStringLiteral("Biuro Łódź"));
                    GuiTest::TypeText(account.EHost, QStringLiteral("127.0.0.1"));
                    account.EPort->clear();
                    GuiTest::TypeText(account.EPort, QString::number(Server.Port()));
                    GuiTest::TypeText(account.EUsername, QStringLiteral("kopie"));
                    // Aims at the indicator near the left edge, as the middle of a wide check box
                    // may not react to a click.
                    QTest::mouseClick(account.CBUseTLS, Qt::LeftButton, {},
                                      QPoint(6, account.CBUseTLS->height() / 2));
                    GuiTest::TypeText(account.EDefaultDir, QStringLiteral("backups/daily"));
                    // With this box ticked, connecting ends in the directory typed above and not
                    // in the root, as the path shown after the connection proves.
                    QTest::mouseClick(account.CBAutoUseDefaultDir, Qt::LeftButton, {},
                                      QPoint(6, account.CBAutoUseDefaultDir->height() / 2));
                    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("FtpAccountWnd")));
                    QTest::mouseClick(account.BOK, Qt::LeftButton);
                }});
                auto& window = static_cast<TFtpSettingsWnd&>(settings);
                QTest::mouseClick(window.BAdd, Qt::LeftButton);
                EXPECT_TRUE(window.BEdit->isEnabled());
                EXPECT_TRUE(GuiTest::SaveScreenshots(settings, QStringLiteral("FtpSettingsWnd")));
                QTest::mouseClick(window.BClose, Qt::LeftButton);
            },
        })});
        QTest::mouseClick(Window.BSettings, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_EQ(Client.GetAccounts()->Count(), 1u);
        // The trusted certificate is a key of remote.ini the dialog leaves alone.
        Client.GetAccounts()->GetFtpAccount(0)->TrustedCertificateFile =
            Server.RootCertificateFile().string();
    }

    void ConnectWithPassword()
    {
        // Answers the password prompt that comes up over the progress window. A test that needs
        // the login to fail queues its own text and does not use this helper.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({Type("EValue", QStringLiteral("Hasło-żółć"))})});
        QTest::mouseClick(Window.BConnect, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(Client.IsConnected());
    }

    // The entries stand in the order of the table's rows, so an index found here is also a row
    // number. A name that isn't shown gives -1, which the tests use to prove that an entry is
    // gone.
    int Row(const std::string& name) const
    {
        for (std::size_t i = 0; i < Window.ShownItems().size(); ++i) {
            if (Window.ShownItems()[i]->Name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The window takes its texts from the shells.
    const bool ShellsLoaded = (GuiTest::UseClientLanguages(0), true);
    // Declared before the window and in this order because Window is constructed with Client;
    // destruction runs backwards, the window first and the server after the client.
    FtpTest::TFakeFtpServer Server;
    TFtpStorageClient Client;
    TFtpStorageWnd Window{Client};
    std::string Archive = Bytes(200000);
    std::string Restored;
    int SettingsChanges = 0;
};

TEST_F(FtpStorageWindow, StoresRetrievesAndDeletesInTheDefaultDirectory)
{
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    EXPECT_FALSE(Window.BStoreData->isEnabled());
    EXPECT_TRUE(Window.BConnect->isVisible());
    TypeAccount();
    EXPECT_EQ(SettingsChanges, 1);
    EXPECT_EQ(Window.CBAccounts->currentText(),
              QStringLiteral("Biuro Łódź <127.0.0.1:%1>").arg(Server.Port()));
    ConnectWithPassword();
    // The path was typed with a slash; the label shows it with backslashes, after the host and
    // port and with one at the end.
    EXPECT_EQ(Window.LPath->text(), QStringLiteral("127.0.0.1:%1\\backups\\daily\\").arg(Server.Port()));
    EXPECT_FALSE(Window.CBAccounts->isEnabled());
    EXPECT_TRUE(Window.BDisconnect->isVisible());

    QTest::mouseClick(Window.BStoreData, Qt::LeftButton);
    // The directory was created empty, so its first entry is the file just stored. The iterator
    // keeps that entry's path, which is why the path can still be used after the file has been
    // deleted.
    const auto stored = std::filesystem::directory_iterator(Server.Root() / "backups" / "daily");
    ASSERT_NE(stored, std::filesystem::directory_iterator());
    const std::string name = stored->path().filename().string();
    const std::string version(Velmocommons::BuildVersion::ProductVersion);
    // The name is checked part by part: the version's digits, DAT, fourteen digits, the archive's
    // size of 200000 bytes and three more digits.
    EXPECT_TRUE(
        std::regex_match(name, std::regex("KV_" + VersionDigits(version) + "_DAT_\\d{14}_200000_\\d{3}")))
        << name;
    EXPECT_EQ(std::filesystem::file_size(stored->path()), 200000u);
    const int row = Row(name);
    ASSERT_GE(row, 0);
    // A store selects its new row, so the commands that follow have something to work on.
    EXPECT_TRUE(Window.List->item(row, 0)->isSelected());
    EXPECT_EQ(Window.List->item(row, 0)->text(), QString::fromStdString("Orvanta " + version));
    EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("FtpStorageWnd")));
    // Every command stands in the row under the list.
    for (QPushButton* button : {Window.BStoreData, Window.BItemProperties, Window.BSettings}) {
        EXPECT_EQ(button->y(), Window.BDisconnect->y()) << button->objectName().toStdString();
        EXPECT_GT(button->y(), Window.List->geometry().bottom());
    }

    // A stored file has no properties until a listing reports them.
    QString refused;
    // The refusal opens a message box in place of the properties, so its answer must be queued
    // before the click.
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refused)});
    QTest::mouseClick(Window.BItemProperties, Qt::LeftButton);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Informacja nt. fizycznych właściwości")))
        << refused.toStdString();
    QTest::mouseClick(Window.BRefresh, Qt::LeftButton);
    // The refresh has rebuilt the list, and the file may stand in another row, so it is looked up
    // by name again.
    Window.List->selectRow(Row(name));
    QString type;
    QString size;
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[&](QWidget& modal) {
        auto& properties = dynamic_cast<TFtpItemPropertiesWnd&>(modal);
        type = properties.LItemTypeValue->text();
        size = properties.LSizeValue->text();
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("FtpItemPropertiesWnd")));
        properties.reject();
    }})});
    QTest::mouseClick(Window.BItemProperties, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(type, QStringLiteral("File"));
    // Everything but digits is removed before comparing, so the separators and the unit of the
    // shown size don't matter: 200 000 with a space in it compares as 200000.
    EXPECT_EQ(size.remove(QRegularExpression(QStringLiteral("\\D"))), QStringLiteral("200000"));

    const auto saved = TestSupport::FreshTestFolder("ftpwnd") / "kopia.bck";
    GuiTest::AnswerModals(
        {GuiTest::InOrderPastProgress({GuiTest::ChooseFile(QString::fromStdString(saved.string()))})});
    QTest::mouseClick(Window.BRetrieve, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(TestSupport::ReadFile(saved), Archive);
    // The download goes to a name ending in .part and is renamed when complete, so the temporary
    // file must be gone by now.
    EXPECT_FALSE(std::filesystem::exists(saved.string() + ".part"));

    QString notice;
    // Yes confirms that the data may be replaced; the box after it shows the text that the
    // fixture's restore handler returned.
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
        {GuiTest::Press(QMessageBox::Yes), GuiTest::PressAndKeep(QMessageBox::Ok, notice)})});
    QTest::mouseClick(Window.BRestore, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(Restored, Archive);
    EXPECT_EQ(notice, QStringLiteral("Przywrócono."));

    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({GuiTest::Press(QMessageBox::Yes)})});
    QTest::keyClick(Window.List, Qt::Key_Delete);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The delete is checked on the server's disk and then in the list, since either could change
    // without the other.
    EXPECT_FALSE(std::filesystem::exists(stored->path()));
    EXPECT_EQ(Row(name), -1);

    // Backspace leaves daily and selects it in its parent.
    Window.List->setFocus();
    QTest::keyClick(Window.List, Qt::Key_Backspace);
    EXPECT_EQ(Window.LPath->text(), QStringLiteral("127.0.0.1:%1\\backups\\").arg(Server.Port()));
    const int daily = Row("daily");
    ASSERT_GE(daily, 0);
    EXPECT_TRUE(Window.List->item(daily, 0)->isSelected());
    // Below the root the first row is the entry leading to the parent directory, ahead of the real
    // ones.
    EXPECT_EQ(Window.ShownItems().front()->GetCaption(), "[..]");
    QTest::mouseClick(Window.BReturnToRoot, Qt::LeftButton);
    // At the root the path is just the host and port with the closing backslash.
    EXPECT_EQ(Window.LPath->text(), QStringLiteral("127.0.0.1:%1\\").arg(Server.Port()));

    QTest::mouseClick(Window.BDisconnect, Qt::LeftButton);
    EXPECT_FALSE(Client.IsConnected());
    EXPECT_EQ(Window.List->rowCount(), 0);
    EXPECT_TRUE(Window.CBAccounts->isEnabled());
}

TEST_F(FtpStorageWindow, HeaderClicksSortTheRowsWithDirectoriesFirstBothWays)
{
    // The sizes differ widely and run against the order of the names reversed: a.txt is the larger
    // file, so sorting by name and by size can be told apart by the direction of the first click.
    TestSupport::WriteFile(Server.Root() / "a.txt", Bytes(40000));
    TestSupport::WriteFile(Server.Root() / "c.txt", Bytes(10));
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    TypeAccount();
    ConnectWithPassword();
    QTest::mouseClick(Window.BReturnToRoot, Qt::LeftButton);
    // The two files don't have archive names, so the filter has to be off for them to be listed.
    Window.CBShowOnlyRecognizedFiles->setChecked(false);
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const TRemoteItem* item : Window.ShownItems()) {
            shown.push_back(item->Name);
        }
        return shown;
    };
    // Clicks 5 pixels into the section, off the edge where a header is dragged to resize. The
    // position is relative to the viewport, so it holds when the header is scrolled.
    const auto click = [this](int column) {
        QHeaderView* header = Window.List->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    using TNames = std::vector<std::string>;
    EXPECT_EQ(names(), (TNames{"backups", "a.txt", "c.txt"}));
    // The list is already sorted by name, so the first click on that column reverses the files;
    // the directory stays on top.
    click(fcName);
    EXPECT_EQ(names(), (TNames{"backups", "c.txt", "a.txt"}));
    // Another column sorts ascending, which for sizes is the largest first.
    click(fcStoredSize);
    // a.txt has 40000 bytes and c.txt 10, so a.txt comes first; the next click swaps them and
    // again leaves the directory in place.
    EXPECT_EQ(names(), (TNames{"backups", "a.txt", "c.txt"}));
    click(fcStoredSize);
    EXPECT_EQ(names(), (TNames{"backups", "c.txt", "a.txt"}));
}

TEST_F(FtpStorageWindow, AWrongPasswordIsReportedAndLeavesItDisconnected)
{
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    TypeAccount();
    QString error;
    // Two windows are expected, the prompt and then the error. Had the wrong password been
    // accepted, the second answer would be left over and the check after the click would fail.
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress(
        {Type("EValue", QStringLiteral("złe")), GuiTest::PressAndKeep(QMessageBox::Ok, error)})});
    QTest::mouseClick(Window.BConnect, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Client.IsConnected());
    // The window is back in its disconnected state, ready for another try with the same or another
    // account.
    EXPECT_TRUE(Window.BConnect->isVisible());
    EXPECT_TRUE(Window.CBAccounts->isEnabled());
}

TEST_F(FtpStorageWindow, TheEnglishShellGivesTheWindowEnglishTexts)
{
    GuiTest::UseClientLanguages(1);
    // Polish again for the tests that follow, whatever fails here.
    const auto polish = qScopeGuard([] { GuiTest::UseClientLanguages(0); });
    // A second window is needed because the fixture's own was built with the Polish texts, which
    // are read during construction. It shares the client, which isn't connected here.
    TFtpStorageWnd english(Client);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Remote data storage - FTP"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(english.BStoreData->text()), QStringLiteral("Store data"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(english.BGoToDefault->text()), QStringLiteral("Default"));
    // Column 3, counted from 0, is the size on the server, after the name, the date and the
    // archive's own size.
    EXPECT_EQ(english.List->horizontalHeaderItem(3)->text(), QStringLiteral("Phys. size"));
}

} // namespace
