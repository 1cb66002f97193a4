// The Google Drive browser offscreen against the fake Google and the fake remote-storage service: the
// terms accepted, the sign-in through the splash, a folder typed and made, an archive of three chunks
// stored, retrieved into a file, described, starred, its properties and metadata, a folder renamed,
// the sign-in remembered and restored by a new showing, the sign-out; screenshots of every window.
#include "manager/remotestorage/windows/GoogleDriveStorageWnd.h"
#include "client/framework/windows/AgreementWnd.h"
#include "manager/remotestorage/drive/RemoteStorageServiceClient.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/remotestorage/FakeGoogleDrive.h"
#include "testsupport/remotestorage/FakeRemoteStorageService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace GoogleDriveStorageWndTest {
namespace {

using namespace Remotefilestorage;
using DriveTest::TFakeDriveFile;

// Fills the buffer with a pattern that repeats only after 251 bytes: 0, 131, 11 (262 % 251), 142
// and so on. As 251 is an odd prime, the pattern never lines up with power-of-two block sizes, so
// a block that is lost, doubled or swapped on its way shows in a plain comparison.
std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131) % 251);
    }
    return bytes;
}

// Builds the answer to a name prompt. The name is captured by copy because the action runs later,
// when the prompt opens, and the caller's temporary QString is gone by then.
GuiTest::TModalAction TypeName(const QString& name)
{
    return [name](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        auto& edit = GuiTest::Child<QLineEdit>(modal, "EValue");
        // Selecting everything first makes the typed name replace whatever the field holds;
        // without it a rename could add to the old name.
        edit.selectAll();
        GuiTest::TypeText(&edit, name);
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("GoogleDriveFileStorageDirNameWnd")));
        QTest::keyClick(&edit, Qt::Key_Return);
    };
}

// Wraps an action so that the window is shot first. The order matters because most follow-up
// actions close the window. Only the pointer of the name is captured, so pass a string literal,
// and the follow-up must not be an empty function, as calling one throws.
GuiTest::TModalAction Screenshot(const char* name, std::function<void(QWidget&)> then)
{
    return [name, then](QWidget& modal) {
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QString::fromLatin1(name)));
        then(modal);
    };
}

// Each test gets its own folder, fake servers, credential store, client and window. The order of
// the members is part of the design: the shells are loaded before the window is built, and
// whatever the client points to is declared before it and so destroyed after it.
class GoogleDriveStorageWindow : public testing::Test
{
protected:
    // The steps build on each other: the root certificate is written before its path is handed
    // out, and the store exists before Configure copies its raw pointer into the client. The
    // client and the window are members, so both are already constructed when this body runs.
    GoogleDriveStorageWindow()
    {
        Folder = TestSupport::FreshTestFolder("gdwnd");
        KsefTest::SharedTestCa().WriteRootPem(Folder / "ca.pem");
        Trusted = (Folder / "ca.pem").string();
        Service.TrustedCertificatesFile = Trusted;
        Service.ServiceUrl = Fake.Url();
        Store = std::make_unique<TCredentialStore>(Folder / "credentials", std::string(32, 'k'));
        Configure(Client);
        // The opener belongs to the class and not to one window, so it outlasts a test. Each
        // fixture sets it again because the lambda captures this fixture. Instead of starting a
        // browser it follows the address to the redirect, which is what lets the sign-in finish.
        TGoogleDriveStorageWnd::BrowserOpener() = [this](const std::string& url) {
            DriveTest::BrowseToRedirect(url, Trusted);
        };
        Window.OnGetDatabaseArchive = [this](std::ostream& archive, Velmocommons::TProgressTask&) {
            archive << Archive;
        };
        Window.OnRestoreDatabaseArchive = [](std::istream&, Velmocommons::TProgressTask&) {
            return std::string();
        };
        Window.OnSettingsChanged = [this] { ++SettingsChanges; };
    }

    // Points a client at the fake Google and at this fixture's service and store. It is separate
    // from the constructor so that a test can set up a second client over the same store, which
    // then finds the credential the first one saved. Call it only once Store is created, since the
    // client gets a bare pointer.
    void Configure(TGoogleDriveStorageClient& client)
    {
        client.Endpoints.TrustedCertificatesFile = Trusted;
        client.Endpoints.AuthorizationUrl = Drive.AuthorizationUrl();
        client.Endpoints.TokenUrl = Drive.TokenUrl();
        client.Endpoints.RevocationUrl = Drive.RevocationUrl();
        client.Endpoints.DriveApiBase = Drive.DriveApiBase();
        client.Endpoints.UploadApiBase = Drive.UploadApiBase();
        client.ErrorReportFolder = Folder / "Errors";
        client.ServiceClient = &Service;
        client.Credentials = Store.get();
    }

    // The terms accepted, the splash, "remember" answered, the scope note closed.
    void SignIn(bool acceptTerms, QMessageBox::StandardButton remember)
    {
        // The vector holds the windows in the order they must come up. Without acceptTerms the
        // first step is left out, so such tests must first mark the terms as accepted in the fake
        // service; otherwise the agreement would meet the answer meant for the splash.
        std::vector<GuiTest::TModalAction> steps;
        if (acceptTerms) {
            steps.push_back(Screenshot("GoogleDriveFileStorageAgreementWnd", [](QWidget& modal) {
                // A cast to a reference throws std::bad_cast when another window is on screen, so
                // a wrong order of windows cannot pass unnoticed.
                auto& terms = dynamic_cast<Velmocommons::TAgreementWnd&>(modal);
                EXPECT_EQ(terms.windowTitle(), QStringLiteral("Warunki korzystania z usługi"));
                EXPECT_EQ(GuiTest::WithoutMnemonic(terms.BAccept->text()), QStringLiteral("Akceptuję"));
                terms.BAccept->click();
            }));
        }
        // The splash is only checked and shot, not closed here: it stays until the sign-in
        // completes, and its disappearance is verified at the end.
        steps.push_back(Screenshot("GoogleDriveFileStorageLoginSplashWnd", [](QWidget& splash) {
            EXPECT_TRUE(dynamic_cast<TGoogleDriveLoginSplashWnd*>(&splash) != nullptr);
        }));
        // This answer decides whether the session is kept: Yes leaves AutoStoreSessions on and a
        // credential in the store, No leaves neither.
        steps.push_back(GuiTest::Press(remember));
        steps.push_back(Screenshot("GoogleDriveFileStorageScopeInformationWnd", [](QWidget& modal) {
            auto& scope = dynamic_cast<TGoogleDriveScopeInformationWnd&>(modal);
            EXPECT_TRUE(
                scope.Message().startsWith(QStringLiteral("Ta aplikacja loguje się do dysku Google")));
            EXPECT_EQ(scope.palette().color(QPalette::Window), QColor(217, 126, 28));
            QTest::keyClick(&scope, Qt::Key_Return);
        }));
        // The answers are queued before the click because a modal window runs its own event loop;
        // a click that opens one may not return until it has been answered.
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress(steps)});
        QTest::mouseClick(Window.SBConnect, Qt::LeftButton);
        // The timer finishes the sign-in within about a second of the redirect.
        QTRY_VERIFY_WITH_TIMEOUT(GuiTest::AllModalsAnswered(), 10000);
        // A failed ASSERT leaves only this helper; the calling test still runs on after it.
        ASSERT_TRUE(Client.IsConnected());
        EXPECT_FALSE(Window.LoginSplash->isVisible());
    }

    // The position in ShownItems is also the row in the table, which is how the tests reach the
    // cells. Inside a folder row 0 is the "[..]" entry, so real items start at 1. Gives -1 for an
    // unknown name, so check the result before using it as a row.
    int Row(const std::string& name) const
    {
        for (std::size_t i = 0; i < Window.ShownItems().size(); ++i) {
            if (Window.ShownItems()[i]->Name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Returns a copy of the first file with that name, a snapshot that doesn't follow later
    // changes; call it again after each operation. When nothing matches the result is
    // default-constructed, which callers notice by its empty Id.
    TFakeDriveFile FileNamed(const std::string& name) const
    {
        for (const TFakeDriveFile& file : Drive.Files()) {
            if (file.Name == name) {
                return file;
            }
        }
        return {};
    }

    // The window takes its texts from the shells.
    const bool ShellsLoaded = (GuiTest::UseClientLanguages(0), true);
    std::filesystem::path Folder;
    DriveTest::TFakeGoogleDrive Drive;
    DriveTest::TFakeRemoteStorageService Fake;
    std::string Trusted;
    Remotestorageclient::TRemoteStorageClient Service;
    std::unique_ptr<TCredentialStore> Store;
    // Holds raw pointers to Service and Store, both declared above so that they outlive it. The
    // window below refers to this client and is destroyed before it.
    TGoogleDriveStorageClient Client;
    TGoogleDriveStorageWnd Window{Client};
    // 600000 bytes are enough to need several chunks, and 600000 / 1024 = 585.9 is what the list
    // shows as 586K.
    std::string Archive = Bytes(600000);
    int SettingsChanges = 0;
};

// One long session in which each step works on what the step before left behind: the open folder,
// the selected row, the stored file. Moving or removing a step changes what the later ones act on.
TEST_F(GoogleDriveStorageWindow, SignsInStoresRetrievesDescribesStarsAndSignsOut)
{
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    EXPECT_FALSE(Window.TopPanel->isVisible());
    EXPECT_FALSE(Window.SBStoreData->isEnabled());
    SignIn(true, QMessageBox::Yes);
    EXPECT_TRUE(Fake.TermsAccepted());
    EXPECT_EQ(
        Window.windowTitle(),
        QStringLiteral("Zdalny magazyn danych - Google Drive [Jan Kowalski / jan.kowalski@example.com]"));
    EXPECT_TRUE(Window.TopPanel->isVisible());
    EXPECT_EQ(Window.LPath->text(), QStringLiteral(":\\"));
    EXPECT_TRUE(Client.AutoStoreSessions);
    EXPECT_TRUE(Store->CredentialExists(GoogleDriveCredentialTarget));

    // The space and the Polish letters are deliberate input: the name has to survive the trip to
    // the fake Drive and back into the list unchanged.
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({TypeName(QStringLiteral("Kopie łódzkie"))})});
    QTest::mouseClick(Window.SBCreateDirectory, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The copy is kept for its Id, which stays the same when the folder is renamed later and then
    // serves to find it.
    const TFakeDriveFile folder = FileNamed("Kopie łódzkie");
    ASSERT_FALSE(folder.Id.empty());
    const int folderRow = Row("Kopie łódzkie");
    ASSERT_GE(folderRow, 0);
    EXPECT_TRUE(Window.List->item(folderRow, 0)->isSelected());
    EXPECT_EQ(Window.List->item(folderRow, 3)->text(), QStringLiteral("FOLDER"));
    // The key is handled by the list, so the list gets the focus before Return opens the selected
    // folder.
    Window.List->setFocus();
    QTest::keyClick(Window.List, Qt::Key_Return);
    EXPECT_EQ(Window.LPath->text(), QStringLiteral(":\\Kopie łódzkie\\"));
    EXPECT_EQ(Window.ShownItems().front()->GetCaption(), "[..]");

    QTest::mouseClick(Window.SBStoreData, Qt::LeftButton);
    // Two items are "[..]" and the new archive, which is why the checks that follow use row 1. The
    // window chooses the archive's name itself, so the name is read back from the list.
    ASSERT_EQ(Window.ShownItems().size(), 2u);
    const std::string name = Window.ShownItems().back()->Name;
    const TFakeDriveFile stored = FileNamed(name);
    EXPECT_EQ(stored.Parent, folder.Id);
    // Compared inside EXPECT_TRUE rather than EXPECT_EQ, so a mismatch doesn't print 600000 bytes
    // into the log.
    EXPECT_TRUE(stored.Content == Archive) << "the archive arrived whole, in three chunks";
    EXPECT_TRUE(Window.List->item(1, 0)->isSelected());
    EXPECT_EQ(Window.List->item(1, 2)->text(), QStringLiteral("586K"));
    EXPECT_EQ(Window.List->item(1, 3)->text(), QStringLiteral("DANE"));
    EXPECT_TRUE(GuiTest::SaveScreenshots(Window, QStringLiteral("GoogleDriveFileStorageWnd")));

    const auto saved = Folder / "kopia.bck";
    GuiTest::AnswerModals(
        {GuiTest::InOrderPastProgress({GuiTest::ChooseFile(QString::fromStdString(saved.string()))})});
    QTest::mouseClick(Window.SBRetrieve, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(TestSupport::ReadFile(saved) == Archive);

    GuiTest::AnswerModals(
        {GuiTest::InOrderPastProgress({Screenshot("GoogleDriveFileStorageDescriptionWnd", [](QWidget& modal) {
            auto& description = dynamic_cast<TGoogleDriveDescriptionWnd&>(modal);
            GuiTest::TypeText(description.MValue, QStringLiteral("Kopia przed zmianą"));
            // In a multi-line editor Return adds a line break instead of accepting the window, so
            // the OK button has to be clicked. The expected text therefore holds "\n" between its
            // two lines.
            QTest::keyClick(description.MValue, Qt::Key_Return);
            GuiTest::TypeText(description.MValue, QStringLiteral("cen"));
            QTest::mouseClick(description.BOK, Qt::LeftButton);
        })})});
    QTest::mouseClick(Window.SBItemDescription, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(FileNamed(name).Description, "Kopia przed zmianą\ncen");
    EXPECT_EQ(Window.List->item(1, 4)->text(), QStringLiteral("Kopia przed zmianą\ncen"));

    QTest::mouseClick(Window.SBSwitchStarred, Qt::LeftButton);
    EXPECT_TRUE(FileNamed(name).Starred);
    EXPECT_EQ(Window.List->item(1, 3)->text(), QStringLiteral("DANE \u2605"));

    const auto metadata = Folder / "metadane.json";
    QString starred;
    // The properties window opens the information window, which opens a file chooser. Each level
    // queues the answer for the next just before the click that opens it. The locals captured by
    // reference stay valid because the test checks that all modals were answered before it goes
    // on.
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[&](QWidget& modal) {
        auto& properties = dynamic_cast<TGoogleDriveItemPropertiesWnd&>(modal);
        EXPECT_EQ(properties.EFileName->text(), QString::fromStdString(name));
        EXPECT_EQ(properties.LMimeTypeValue->text(), QStringLiteral("application/octet-stream"));
        starred = properties.LStarredValue->text();
        EXPECT_TRUE(
            GuiTest::SaveScreenshots(modal, QStringLiteral("GoogleDriveFileStorageItemPropertiesWnd")));
        GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[&](QWidget& shown) {
            auto& information = dynamic_cast<TGoogleDriveItemInformationWnd&>(shown);
            EXPECT_TRUE(information.GetContent().find("\"id\"") != std::string::npos);
            EXPECT_TRUE(
                GuiTest::SaveScreenshots(shown, QStringLiteral("GoogleDriveFileStorageItemInformationWnd")));
            GuiTest::AnswerModals({GuiTest::ChooseFile(QString::fromStdString(metadata.string()))});
            QTest::mouseClick(information.BSave, Qt::LeftButton);
            // Runs once the chooser is dealt with and closes the information window; the outer
            // action then closes the properties in the same way, from the inside out.
            QTest::keyClick(&information, Qt::Key_Escape);
        }})});
        QTest::mouseClick(properties.BFullInformation, Qt::LeftButton);
        QTest::keyClick(&properties, Qt::Key_Escape);
    }})});
    QTest::mouseClick(Window.SBItemProperties, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(starred, QStringLiteral("TAK"));
    const std::string json = TestSupport::ReadFile(metadata);
    // Looks for compact JSON, with no space after the colon. The name is inserted as it is, which
    // works as long as it has no character that JSON escapes.
    EXPECT_NE(json.find("\"name\":\"" + name + "\""), std::string::npos) << json;

    // Backspace leaves the folder and selects it; its rename is typed.
    Window.List->setFocus();
    QTest::keyClick(Window.List, Qt::Key_Backspace);
    EXPECT_EQ(Window.LPath->text(), QStringLiteral(":\\"));
    ASSERT_GE(Row("Kopie łódzkie"), 0);
    EXPECT_TRUE(Window.List->item(Row("Kopie łódzkie"), 0)->isSelected());
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({TypeName(QStringLiteral("Kopie 2026"))})});
    QTest::mouseClick(Window.SBRenameDirectory, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // Looked up by Id, which proves that the same folder got the new name and that no second one
    // was made.
    EXPECT_EQ(Drive.File(folder.Id).Name, "Kopie 2026");

    GuiTest::AnswerModals({Screenshot("GoogleDriveFileStorageSettingsWnd", [](QWidget& modal) {
        auto& settings = dynamic_cast<TGoogleDriveSettingsWnd&>(modal);
        EXPECT_TRUE(settings.CBAutoStoreSessions->isChecked());
        QTest::keyClick(&settings, Qt::Key_Return);
    })});
    QTest::mouseClick(Window.SBSettings, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    // The counter has run since the fixture was built, so the value 1 also proves that neither the
    // sign-in nor the file operations called the handler, only the accepted settings window.
    EXPECT_EQ(SettingsChanges, 1);

    QString question;
    GuiTest::AnswerModals(
        {GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Yes, question)})});
    QTest::mouseClick(Window.SBDisconnect, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(question.startsWith(QStringLiteral("Na pewno chcesz się rozłączyć?")));
    EXPECT_FALSE(Client.IsConnected());
    // Signing out has to undo both sides: the token is revoked at the fake Google and the
    // credential is removed from the local store.
    EXPECT_EQ(Drive.RevokedTokens().size(), 1u);
    EXPECT_FALSE(Store->CredentialExists(GoogleDriveCredentialTarget));
    EXPECT_EQ(Window.List->rowCount(), 0);
    EXPECT_TRUE(Window.SBConnect->isVisible());
    EXPECT_EQ(Window.windowTitle(), QStringLiteral("Zdalny magazyn danych - Google Drive"));
}

TEST_F(GoogleDriveStorageWindow, ARememberedSignInIsOfferedByTheNextShowingAndRestored)
{
    Fake.SetTermsAccepted(true);
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    SignIn(false, QMessageBox::Yes);
    Window.hide();

    // The next run of the program: a fresh client over the same store and settings.
    TGoogleDriveStorageClient next;
    Configure(next);
    // Carries over the one setting that the first sign-in changed, as saved settings would. With
    // the two flags below, the offer is the only question expected, and only one answer is queued
    // for it.
    next.AutoStoreSessions = Client.AutoStoreSessions;
    next.AutoStoreSessionsAsked = true;
    next.ShowScopeInformation = false;
    TGoogleDriveStorageWnd again(next);
    QString offer;
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({GuiTest::PressAndKeep(QMessageBox::Yes, offer)})});
    again.show();
    // The restore goes on after show() returns, so the macro keeps the event loop running until
    // the offer is answered and the client is connected.
    QTRY_VERIFY_WITH_TIMEOUT(GuiTest::AllModalsAnswered() && next.IsConnected(), 10000);
    EXPECT_TRUE(offer.startsWith(QStringLiteral("Na lokalnym komputerze odnalezione zostały informacje")));
    EXPECT_EQ(next.Tokens.AccessToken, "access-2");
    QTRY_VERIFY_WITH_TIMEOUT(
        again.windowTitle().endsWith(QStringLiteral("[Jan Kowalski / jan.kowalski@example.com]")), 5000);
}

TEST_F(GoogleDriveStorageWindow, ACancelledSignInLeavesItSignedOutAndALaterOneWorks)
{
    Fake.SetTermsAccepted(true);
    // An opener that does nothing means the redirect never arrives, so the sign-in stays pending
    // until Cancel is clicked.
    TGoogleDriveStorageWnd::BrowserOpener() = [](const std::string&) {};
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    GuiTest::AnswerModals({GuiTest::InOrderPastProgress({[](QWidget& splash) {
        QTest::mouseClick(&GuiTest::Child<QPushButton>(splash, "BCancel"), Qt::LeftButton);
    }})});
    QTest::mouseClick(Window.SBConnect, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(GuiTest::AllModalsAnswered() && !Window.LoginSplash->isVisible(), 5000);
    EXPECT_FALSE(Client.IsConnected());
    EXPECT_FALSE(Client.IsBusy());
    // Port 0 means that no listener for the redirect is left open, so the second attempt starts
    // afresh.
    EXPECT_EQ(Client.ListenerPort(), 0);
    EXPECT_TRUE(Window.SBConnect->isVisible());

    // The working opener has to be back before SignIn, which otherwise would wait for a redirect
    // until its timeout. The same window and client are used again on purpose, to show that a
    // cancelled attempt leaves nothing in the way.
    TGoogleDriveStorageWnd::BrowserOpener() = [this](const std::string& url) {
        DriveTest::BrowseToRedirect(url, Trusted);
    };
    SignIn(false, QMessageBox::No);
    EXPECT_FALSE(Client.AutoStoreSessions);
    EXPECT_FALSE(Store->CredentialExists(GoogleDriveCredentialTarget));
}

TEST_F(GoogleDriveStorageWindow, WithoutAnOAuthClientConnectNamesTheMissingKeys)
{
    // With no service to ask and no client id of its own, the client has nothing to sign in with.
    // The error must name both settings and the ini file, and it must come before a listener is
    // opened or a form reaches the service.
    Client.ServiceClient = nullptr;
    Window.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(Window));
    QString error;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, error)});
    QTest::mouseClick(Window.SBConnect, Qt::LeftButton);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(error.contains(QStringLiteral("ClientId")) && error.contains(QStringLiteral("ServiceUrl")) &&
                error.contains(QStringLiteral("kvmanager.ini")))
        << error.toStdString();
    EXPECT_EQ(Client.ListenerPort(), 0);
    EXPECT_TRUE(Fake.Forms().empty());
}

TEST_F(GoogleDriveStorageWindow, TheEnglishShellGivesTheWindowsEnglishTexts)
{
    GuiTest::UseClientLanguages(1);
    // Polish again for the tests that follow, whatever fails here.
    const auto polish = qScopeGuard([] { GuiTest::UseClientLanguages(0); });
    // Built after the switch of language, since a window takes its texts when it is constructed;
    // the fixture's own window was built earlier, under the Polish shell. Declared after the
    // guard, it is destroyed before Polish is set again.
    TGoogleDriveStorageWnd english(Client);
    english.show();
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Remote data storage - Google Drive"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(english.SBConnect->text()), QStringLiteral("Connect"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(english.SBRenameDirectory->text()), QStringLiteral("Rename"));
    EXPECT_EQ(english.List->horizontalHeaderItem(4)->text(), QStringLiteral("Remarks"));
    EXPECT_EQ(GuiTest::WithoutMnemonic(english.ItemProperties->BClose->text()), QStringLiteral("Close"));
}

} // namespace
} // namespace GoogleDriveStorageWndTest
