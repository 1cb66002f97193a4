// The KSeF entry windows driven with keys: the new authorisation's dialog refuses a blank
// identifier and stays open, No to the production confirmation keeps it open with its values, each
// showing starts with the store box cleared and NIP selected; the offline dialog asks no
// confirmation; the connection prompt preselects a new authorisation; the key's password is taken
// as typed; the send prompts carry their environment's colour; the client-side dialogs load their
// environment's paths, refuse empty ones and ask about missing files. Screenshots of each at 100 % and
// 200 % with KV_SCREENSHOTS=1.
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/frames/KsefFilePathFrame.h"
#include "client/ksef/windows/Ksef2ClientSideContextWnd.h"
#include "client/ksef/windows/Ksef2ContextWnd.h"
#include "client/ksef/windows/Ksef2ErrorWnds.h"
#include "client/ksef/windows/Ksef2PrivateKeyWnd.h"
#include "client/ksef/windows/KsefMessageWnd.h"
#include "client/ksef/windows/RequireKsef2ConnectionWnd.h"
#include "testsupport/client/CutTexts.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KsefModals.h"
#include "testsupport/files/TestFiles.h"
#include "shared/companysettings/MySettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Ksefwindows;

class KsefEntryWindows : public testing::Test
{
protected:
    // Runs before each test builds its window, since the tests compare captions and messages word
    // for word.
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    // Types the identifier anew and presses Enter in it.
    static void TypeAndEnter(QWidget& window, const QString& identifier)
    {
        // The old text is selected and deleted first, so the typed text replaces it instead of
        // joining it; a blank identifier could not be tested otherwise. Enter goes to the edit
        // itself and reaches the dialog's OK from there, so a call may open and close further
        // modals before it returns.
        auto& edit = GuiTest::Child<QLineEdit>(window, "EIdentifier");
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        GuiTest::TypeText(&edit, identifier);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
};

TEST_F(KsefEntryWindows, ABlankIdentifierIsRefusedAndNoToProductionKeepsTheDialog)
{
    TKsef2NewServerSideSessionWnd window;
    // Set and then cleared: the last call counts, and the box must come up unchecked.
    window.SetStoreSession(true);
    window.SetStoreSession(false);
    window.SetMode(2);
    // Given with hyphens, while the edit is expected to show the digits alone.
    window.InitializeContext("526-587-76-35");
    std::string refusal;
    QString production;
    bool stayedOpen = false;
    KsefWindowsTest::TKsefModals modals;
    // The answers are used in the order in which the modals open, and the later ones open while
    // the first is still running. The blank identifier brings the refusal, the first PL123 the
    // confirmation answered No, the second PL123 the confirmation answered Yes. Moving an answer
    // in this list gives it to another window.
    modals.Answer({
        [&](QWidget& modal) {
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2NewServerSideSessionWnd")));
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EIdentifier").text(), QStringLiteral("5265877635"));
            EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBDeployed").isChecked());
            EXPECT_FALSE(GuiTest::Child<QCheckBox>(modal, "CBStoreSession").isChecked());
            TypeAndEnter(modal, QStringLiteral("   "));
            EXPECT_TRUE(modal.isVisible());
            TypeAndEnter(modal, QStringLiteral(" PL123 "));
            // Noted at this moment, between the No and the second attempt, because the dialog is
            // closed by the time the checks after Execute run.
            stayedOpen = modal.isVisible();
            // Two steps down from the first entry select index 2, which GetContextType returns at
            // the end. The identifier is typed again afterwards, as TypeAndEnter also presses
            // Enter.
            GuiTest::Child<QComboBox>(modal, "ContextTypeFrame").setFocus();
            QTest::keyClick(&GuiTest::Child<QComboBox>(modal, "ContextTypeFrame"), Qt::Key_Down);
            QTest::keyClick(&GuiTest::Child<QComboBox>(modal, "ContextTypeFrame"), Qt::Key_Down);
            TypeAndEnter(modal, QStringLiteral(" PL123 "));
        },
        KsefWindowsTest::Key(QMessageBox::Ok, &refusal),
        [&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("NewClientSideKsef2DeployedSessionConfirmWnd"));
            EXPECT_EQ(modal.palette().color(QPalette::Window), QColor(255, 224, 149));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewClientSideKsef2DeployedSessionConfirmWnd")));
            production = GuiTest::WithoutMnemonic(GuiTest::Child<QPushButton>(modal, "BNo").text());
            // Esc is sent to the confirmation instead of pressing its button, so this also shows
            // that Esc means No there.
            QTest::keyClick(&modal, Qt::Key_Escape);
        },
        [&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("NewClientSideKsef2DeployedSessionConfirmWnd"));
            // Yes is the default button, which is why Enter sent to the window itself is enough to
            // accept.
            EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BYes").isDefault());
            QTest::keyClick(&modal, Qt::Key_Return);
        },
    });
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
    EXPECT_EQ(refusal, "Należy podać identyfikator użytkownika (wystawcy dokumentów).");
    EXPECT_EQ(production, QStringLiteral("Nie"));
    EXPECT_TRUE(stayedOpen);
    // The spaces typed around the identifier are gone from the result.
    EXPECT_EQ(window.GetIdentifier(), "PL123");
    EXPECT_EQ(window.GetMode(), 2);
    EXPECT_EQ(window.GetContextType(), 2);
    EXPECT_FALSE(window.GetStoreSession());
}

TEST_F(KsefEntryWindows, TheOfflineDialogAsksNoConfirmationAndEscCancels)
{
    TKsef2MakeServerSideOfflineInvoiceWnd window;
    window.SetMode(1);
    window.InitializeContext("5265877635");
    // A single answer is queued for a single modal: a confirmation opened after the dialog would
    // have none.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "GBSession").isVisible());
        EXPECT_EQ(GuiTest::WithoutMnemonic(GuiTest::Child<QPushButton>(modal, "BOK").text()),
                  QString::fromUtf8("Utwórz fakturę offline..."));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2MakeServerSideOfflineInvoiceWnd")));
        QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EIdentifier"), Qt::Key_Escape);
    }});
    EXPECT_FALSE(window.Execute(nullptr));
    // The same window is executed a second time after being cancelled, so Esc must leave it
    // usable. Here Enter accepts the identifier, and the mode set before the first showing is
    // still returned afterwards.
    GuiTest::AnswerModals({[&](QWidget& modal) { TypeAndEnter(modal, QStringLiteral("5265877635")); }});
    EXPECT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(window.GetMode(), 1);
    EXPECT_EQ(window.GetContextType(), 0);
}

// Space on a radio button or button of the window.
void Press(QWidget& window, const char* name)
{
    // Space acts on the button that receives it, so the focus is set first, as a user would have
    // it. For BOK the click runs the whole check, with any message it opens, before Press returns;
    // the lines after a Press therefore see its outcome.
    auto& button = GuiTest::Child<QAbstractButton>(window, name);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
}

TEST_F(KsefEntryWindows, TheClientSideSessionDialogLoadsTheEnvironmentsPathsAndAsksAboutMissingFiles)
{
    const std::filesystem::path folder = TestSupport::FreshTestFolder("ksefclientside");
    Companysettings::TMySettings settings;
    settings.SellerNIP = "526-587-76-35";
    // With this value the dialog comes up with RBDeployed checked, the button that SetMode(2)
    // checks in the server-side dialog. The settings' numbers and those of SetMode and GetMode are
    // not to be mixed.
    settings.KsefMode = 3;
    settings.KsefStoreSession = true;
    settings.KsefDemoAccessCerFilePath = (folder / "demo dostęp.cer").string();
    settings.KsefDemoAccessKeyFilePath = (folder / "demo dostęp.key").string();
    // Only the demo pair is created. The other pair names files in the same fresh folder that do
    // not exist, so the questions about them depend on the folder starting empty.
    TestSupport::WriteFile(settings.KsefDemoAccessCerFilePath, "certyfikat");
    TestSupport::WriteFile(settings.KsefDemoAccessKeyFilePath, "klucz");
    settings.KsefAccessCerFilePath = (folder / "brak.cer").string();
    settings.KsefAccessKeyFilePath = (folder / "brak.key").string();
    // Reads the path a frame shows at the moment of the call, so it can be used again after each
    // switch of environment.
    const auto shown = [](QWidget& modal, const char* frame) {
        return GuiTest::Child<Velmocommons::TKsefFilePathFrame>(modal, frame).EPath->text().toStdString();
    };
    TNewClientSideKsef2SessionWnd window(settings);
    window.InitializeFromSettings();
    std::string missingCer;
    std::string missingKey;
    std::string noKey;
    KsefWindowsTest::TKsefModals modals;
    // The first answer presses OK three times and the others follow from that. The first press
    // asks about the certificate, then the key, then the production confirmation, which is
    // declined. The second is refused for the empty key path, and the third reaches the demo
    // confirmation, which is accepted.
    modals.Answer({
        [&](QWidget& modal) {
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("NewClientSideKsef2SessionWnd")));
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Nowe uwierzytelnienie KSeF"));
            EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBDeployed").isChecked());
            EXPECT_TRUE(GuiTest::Child<QCheckBox>(modal, "CBStoreSession").isChecked());
            EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EIdentifier").text(), QStringLiteral("5265877635"));
            EXPECT_EQ(shown(modal, "CerFilePathFrame"), settings.KsefAccessCerFilePath);
            // Tab leads from the context into the certificate's path.
            auto& context = GuiTest::Child<QComboBox>(modal, "ContextTypeFrame");
            context.setFocus();
            QTest::keyClick(&context, Qt::Key_Tab);
            EXPECT_EQ(modal.focusWidget(),
                      GuiTest::Child<Velmocommons::TKsefFilePathFrame>(modal, "CerFilePathFrame").EPath);
            // A typed path gives way to the environment's own on a switch.
            GuiTest::TypeText(modal.focusWidget(), QStringLiteral("/inny.cer"));
            Press(modal, "RBDemo");
            EXPECT_EQ(shown(modal, "CerFilePathFrame"), settings.KsefDemoAccessCerFilePath);
            Press(modal, "RBDeployed");
            EXPECT_EQ(shown(modal, "KeyFilePathFrame"), settings.KsefAccessKeyFilePath);
            // Both files are missing: asked about each, then No to the production confirmation.
            Press(modal, "BOK");
            EXPECT_TRUE(modal.isVisible());
            // The demo files exist: no question; an empty key path is refused first.
            Press(modal, "RBDemo");
            // The clear button empties only the key's path, so the certificate passes and the
            // refusal must name the key.
            auto& key = GuiTest::Child<Velmocommons::TKsefFilePathFrame>(modal, "KeyFilePathFrame");
            key.SBClear->setFocus();
            QTest::keyClick(key.SBClear, Qt::Key_Space);
            Press(modal, "BOK");
            // After the refusal the focus is in the field that has to be filled.
            EXPECT_EQ(modal.focusWidget(), key.EPath);
            // The demo paths are loaded by a change of environment. RBDemo is already checked, so
            // the test goes to the other environment and back to regain the cleared key path.
            Press(modal, "RBDeployed");
            Press(modal, "RBDemo");
            Press(modal, "BOK");
        },
        KsefWindowsTest::Key(QMessageBox::Yes, &missingCer),
        KsefWindowsTest::Key(QMessageBox::Yes, &missingKey),
        [](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("NewClientSideKsef2DeployedSessionConfirmWnd"));
            Press(modal, "BNo");
        },
        KsefWindowsTest::Key(QMessageBox::Ok, &noKey),
        [](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("NewClientSideKsef2DemoSessionConfirmWnd"));
            Press(modal, "BYes");
        },
    });
    ASSERT_TRUE(window.Execute(nullptr));
    // The titles of the modals that opened are printed on failure, which shows where the sequence
    // left the expected order.
    EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
    EXPECT_EQ(missingCer, "Wskazany plik certyfikatu wydaje się nieistnieć lub nie być dostępny. Czy mimo to kontynuować?");
    EXPECT_EQ(missingKey,
              "Wskazany plik klucza prywatnego wydaje się nieistnieć lub nie być dostępny. Czy mimo to kontynuować?");
    EXPECT_EQ(noKey, "Należy podać ścieżkę do pliku klucza prywatnego certyfikatu dostępowego KSeF.");
    // The result is that of the environment chosen last, with its paths as the settings hold them,
    // although the dialog started with the other one and a path was typed in between.
    EXPECT_EQ(window.GetMode(), 1);
    EXPECT_EQ(window.GetCerFilePath(), settings.KsefDemoAccessCerFilePath);
    EXPECT_EQ(window.GetKeyFilePath(), settings.KsefDemoAccessKeyFilePath);
    EXPECT_TRUE(window.GetStoreSession());
}

TEST_F(KsefEntryWindows, TheClientSideOfflineDialogRefusesAnEmptyCertificateAndConfirmsItsEnvironment)
{
    Companysettings::TMySettings settings;
    settings.SellerNIP = "5265877635";
    const std::filesystem::path folder = TestSupport::FreshTestFolder("ksefclientoffline");
    // Only the demo key has a path; the certificate's stays empty, so the first OK is refused for
    // it. The mode is left at the settings' default, and the confirmation expected below is the
    // demo one.
    settings.KsefDemoOfflineKeyFilePath = (folder / "offline.key").string();
    TestSupport::WriteFile(settings.KsefDemoOfflineKeyFilePath, "klucz");
    const std::string cer = (folder / "offline.cer").string();
    // The file is created although its path is typed only later, in the dialog; without it a
    // question about the file would open where the demo confirmation is expected.
    TestSupport::WriteFile(cer, "certyfikat");
    TMakeClientSideKsef2OfflineInvoiceWnd window(settings);
    window.InitializeFromSettings();
    std::string noCer;
    QColor demo;
    KsefWindowsTest::TKsefModals modals;
    modals.Answer({
        [&](QWidget& modal) {
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MakeClientSideKsef2OfflineInvoiceWnd")));
            EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Utwórz fakturę KSeF offline"));
            EXPECT_FALSE(GuiTest::Child<QWidget>(modal, "GBSession").isVisible());
            EXPECT_TRUE(GuiTest::Child<QWidget>(modal, "GBOfflineCertificate").isVisible());
            // The refusal opens and is answered within this press. When it returns, the focus must
            // already be in the certificate's path, and the text and Enter that follow go to that
            // same widget.
            Press(modal, "BOK");
            QWidget* focus = modal.focusWidget();
            EXPECT_EQ(focus, GuiTest::Child<Velmocommons::TKsefFilePathFrame>(modal, "CerFilePathFrame").EPath);
            GuiTest::TypeText(focus, QString::fromStdString(cer));
            QTest::keyClick(focus, Qt::Key_Return);
        },
        KsefWindowsTest::Key(QMessageBox::Ok, &noCer),
        [&](QWidget& modal) {
            EXPECT_EQ(modal.objectName(), QStringLiteral("MakeClientSideKsef2DemoOfflineInvoiceConfirmWnd"));
            EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Utwórz fakturę KSeF offline"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("MakeClientSideKsef2DemoOfflineInvoiceConfirmWnd")));
            demo = modal.palette().color(QPalette::Window);
            Press(modal, "BYes");
        },
    });
    ASSERT_TRUE(window.Execute(nullptr));
    EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
    EXPECT_EQ(noCer, "Należy podać ścieżkę do pliku certyfikatu offline KSeF.");
    // The same colour as the prompt for sending to the demo environment.
    EXPECT_EQ(demo, QColor(223, 213, 255));
    EXPECT_EQ(window.GetCerFilePath(), cer);
    EXPECT_EQ(window.GetContextType(), 0);
}

TEST_F(KsefEntryWindows, TheConnectionPromptPreselectsANewAuthorisation)
{
    TRequireKsef2ConnectionWnd prompt;
    struct TCase
    {
        // The two flags go to Ask, and enter is the choice that Enter alone must give. A new
        // authorisation wins when both are possible; restoring is preselected only where creating
        // is not, as in the last case.
        bool canCreate, canRestore;
        TRequireKsef2ConnectionWnd::TChoice enter;
    } const cases[] = {
        {true, true, TRequireKsef2ConnectionWnd::NewAuth},
        {true, false, TRequireKsef2ConnectionWnd::NewAuth},
        {false, true, TRequireKsef2ConnectionWnd::RestoreAuth},
    };
    for (const TCase& c : cases) {
        GuiTest::AnswerModals({[&](QWidget& modal) {
            EXPECT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(prompt.RBRestoreAuth->isEnabled(), c.canRestore);
            EXPECT_EQ(prompt.Message(), QStringLiteral("Aby kontynuować operacje online związane z KSeF, konieczne "
                                                       "jest aktywne uwierzytelnienie. Wybierz jedną z poniższych "
                                                       "opcji, aby kontynuować."));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("RequireKsef2ConnectionWnd")));
            // Checks that no text of the window is cut off, in the layout each case gives.
            EXPECT_TRUE(GuiTest::TextsWhole(modal));
            // Neither choice runs under a button.
            for (const QRadioButton* choice : {prompt.RBNewAuth, prompt.RBRestoreAuth})
                for (const QPushButton* button : {prompt.BOK, prompt.BCancel})
                    EXPECT_FALSE(QRect(choice->mapTo(&modal, QPoint()), choice->size())
                                     .intersects(QRect(button->mapTo(&modal, QPoint()), button->size())))
                        << choice->text().toStdString() << " / " << button->text().toStdString();
            QTest::keyClick(&modal, Qt::Key_Return);
        }});
        // One prompt serves each case in turn, so Ask must set the buttons and the preselection
        // anew for every showing.
        EXPECT_EQ(prompt.Ask(nullptr, c.canCreate, c.canRestore), c.enter);
    }
    // Restoring chosen with the keys, then Esc: no choice.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        prompt.RBRestoreAuth->setFocus();
        QTest::keyClick(prompt.RBRestoreAuth, Qt::Key_Space);
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    EXPECT_EQ(prompt.Ask(nullptr, true, true), TRequireKsef2ConnectionWnd::RestoreAuth);
    // Asked straight after a showing that returned RestoreAuth, so Esc must not give back the
    // earlier choice.
    GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    EXPECT_EQ(prompt.Ask(nullptr, true, true), TRequireKsef2ConnectionWnd::NoChoice);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(KsefEntryWindows, ThePasswordIsTakenAsTypedAndStartsEmpty)
{
    TKsef2PrivateKeyWnd window;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_TRUE(GuiTest::ActivateWindow(modal));
        auto& edit = GuiTest::Child<QLineEdit>(modal, "EValue");
        EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
        // The spaces at both ends and the Polish letters must come back unchanged. The password is
        // not trimmed, unlike the identifier of the authorisation dialog.
        GuiTest::TypeText(&edit, QString::fromUtf8(" zażółć "));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2PrivateKeyWnd")));
        QTest::keyClick(&edit, Qt::Key_Return);
    }});
    EXPECT_EQ(window.Ask(nullptr), std::optional<std::string>(" zażółć "));
    GuiTest::AnswerModals({[&](QWidget& modal) {
        // The same window is shown again, and the password of the showing before must not be in
        // it.
        EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "EValue").text().isEmpty());
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    // Enter on an empty field gives an empty password, while Esc gives no value. A caller has to
    // test the optional itself, not whether the text is empty.
    EXPECT_EQ(window.Ask(nullptr), std::optional<std::string>(""));
    GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    EXPECT_EQ(window.Ask(nullptr), std::nullopt);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(KsefEntryWindows, SendPromptsCarryTheirEnvironmentAndNoIsTheirCancel)
{
    struct TCase
    {
        // A reference to the kind, so each case uses the very object the prompt is built from; its
        // Section also names the screenshot.
        const TKsefMessageKind& kind;
        QColor colour;
        const char* start;
    } const cases[] = {
        {SendDemoPrompt(), QColor(223, 213, 255), "Ta operacja wyśle fakturę do środowiska demo KSeF."},
        {SendProductionPrompt(), QColor(255, 224, 149), "Ta operacja wyśle fakturę do środowiska produkcyjnego KSeF."},
    };
    for (const TCase& c : cases) {
        TKsef2MessageWnd prompt(c.kind);
        GuiTest::AnswerModals({[&](QWidget& modal) {
            EXPECT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(modal.palette().color(QPalette::Window), c.colour);
            EXPECT_TRUE(prompt.Message().startsWith(QString::fromUtf8(c.start))) << prompt.Message().toStdString();
            EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Wysyłanie faktury do KSeF"));
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QString::fromLatin1(c.kind.Section)));
            // Esc must come back as IDNO, so a caller has one value to test for not sending. The
            // same prompt is then asked again, where Enter gives IDYES.
            QTest::keyClick(&modal, Qt::Key_Escape);
        }});
        EXPECT_EQ(prompt.Ask(nullptr), Velmocommons::IDNO);
        GuiTest::AnswerModals({[&](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); }});
        EXPECT_EQ(prompt.Ask(nullptr), Velmocommons::IDYES);
    }
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

TEST_F(KsefEntryWindows, MethodTextsAndTheDetailsGrowTheErrorWindow)
{
    // Codes 0 to 4 have a text; the values just outside on both sides, 5 and -1, must give an
    // empty one.
    const std::pair<int, const char*> methods[] = {{0, "GET"}, {1, "POST"}, {2, "PUT"}, {3, "INSERT"}, {4, "DELETE"},
                                                   {5, ""},    {-1, ""}};
    for (const auto& [code, text] : methods)
        EXPECT_EQ(KsefMethodText(code), text) << code;
    TKsef2CryptoErrorWnd window;
    int before = 0;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        EXPECT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_FALSE(window.DetailsPanel->isVisible());
        // Taken while the details are still hidden, as the measure for the growth checked below.
        before = modal.height();
        window.BDetails->setFocus();
        QTest::keyClick(window.BDetails, Qt::Key_Space);
        // Lets the events posted by showing the panel run, so that visibility and layout are up to
        // date before they are checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.DetailsPanel->isVisible());
        EXPECT_FALSE(window.BDetails->isVisible());
        // Compares the size the layout now asks for with the height before, so the check does not
        // depend on when the window itself is resized.
        EXPECT_GT(modal.sizeHint().height(), before);
        EXPECT_EQ(window.MCryptoErrorDetails->toPlainText(), QStringLiteral("error:1C800064:Provider routines::bad decrypt"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2CryptoErrorWnd")));
        QTest::keyClick(&modal, Qt::Key_Return);
    }});
    // The answer is queued before this call, which shows the window modally: the checks above run
    // inside it. The second text is the one expected in the details, character for character.
    window.Show(nullptr, "Nie można odszyfrować klucza prywatnego.", "error:1C800064:Provider routines::bad decrypt");
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
}

} // namespace
