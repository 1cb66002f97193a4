// The settings dialog against a real kvserver on 127.0.0.1, through the client's settings exchange:
// the administrator changes a value on every page and OK stores them in the company's template and
// the live settings; Cancel after the template editor's OK stores nothing; a user sees the pages of
// his scope, or an error without a dialog when he has none; this computer's settings list only the
// fiscal device and go to kvclient.ini, and open the vendor printer's setup, whose header and
// information buttons work by keys on the fake printer; an incomplete e-mail account keeps the
// dialog open.
#include "client/app/settingsexchange/ExchangeSettingsHomes.h"
#include "client/app/settingsexchange/SettingsExchange.h"
#include "client/commons/connection/ClientConnection.h"
#include "client/settings/dialog/AppSettingsWnd.h"
#include "client/settings/dialog/SettingsEditing.h"
#include "client/framework/designer/ColorsWnd.h"
#include "client/framework/designer/DesignerWnd.h"
#include "client/framework/designer/DocItemFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/fiscal/FiscalDevice.h"
#include "shared/companysettings/fiscal/FiscalDeviceHandler.h"
#include "client/framework/languages/GUILanguageFrame.h"
#include "client/numbering/AccountWnd.h"
#include "client/numbering/SeqNoModeFrame.h"
#include "client/numbering/SeqNoTemplatesWnd.h"
#include "client/settings/pages/SettingsPageInvoices.h"
#include "client/settings/pages/SettingsPageSales.h"
#include "client/settings/pages/SettingsPageSeller.h"
#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/settings/systempages/DesignerExamples.h"
#include "client/settings/systempages/SettingsPageDocuments.h"
#include "client/settings/systempages/SettingsPageEmail.h"
#include "client/settings/systempages/SettingsPageFiscalDevices.h"
#include "client/fiscal/novitus/NovitusHandler.h"
#include "client/fiscal/windows/FiscalDevicesStartup.h"
#include "testsupport/fiscal/FakeNovitusPrinter.h"
#include "client/settings/systempages/SettingsPageLocalization.h"
#include "client/settings/systempages/SettingsPageServer.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/files/FileUtils.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/KvServerWindowTest.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/ShownMnemonics.h"
#include "testsupport/client/TabWalk.h"
#include "testsupport/connection/ScriptedLoginPrompt.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace Clientsettings;
using ClientTest::TLoggedInKvServer;
using Companysettings::TMySettings;

// The list's captions in order.
QStringList Captions(const TAppSettingsWnd& dialog)
{
    // Reads the visible list and not the page objects, so the tests compare what the user sees, in
    // the order he sees it.
    QStringList captions;
    for (int i = 0; i < dialog.PagesList->count(); ++i) {
        captions << dialog.PagesList->item(i)->text();
    }
    return captions;
}

// Searches all descendants by object name and gives the first match. A name that is not found is
// recorded as a test failure and returned as null; the test itself goes on, so callers check the
// pointer or skip their step.
template <typename T> T* Child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        ADD_FAILURE() << "no control " << name;
    }
    return found;
}

// Works for push buttons, check boxes and radio buttons alike, since all are QAbstractButton.
// click() does not need the control to be visible, so a control on a page that is not selected can
// be pressed too; a disabled one ignores it.
void Click(QWidget& parent, const char* name)
{
    if (auto* button = Child<QAbstractButton>(parent, name)) {
        button->click();
    }
}

// The old text is cleared first, so the field ends up with the typed text alone.
void Retype(QWidget& parent, const char* name, const QString& text)
{
    if (auto* edit = Child<QLineEdit>(parent, name)) {
        edit->clear();
        GuiTest::TypeText(edit, text);
    }
}

// Read in binary mode, so line ends arrive as they are in the file. A file that cannot be opened
// gives an empty string, which then fails the caller's search for its text.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A second client: its own connection, live settings, exchange and dialog.
struct TUserClient
{
    // The header's time stamp would make two texts of the same settings differ across a second.
    TUserClient() { live.SetIncludeHeader(false); }

    // The order of these members matters: exchange refers to connection and live, homes to
    // exchange and connection, and dialog to connection. Members are destroyed in reverse, so none
    // outlives what it refers to.
    Clientcommons::TClientConnection connection;
    TMySettings live;
    Velmocommons::TSettingsExchange exchange{connection, live};
    Velmocommons::TExchangeSettingsHomes homes{exchange, connection, connection.Client().Settings()};
    TAppSettingsWnd dialog{connection};
};

// Gives each test a running server with a logged-in client, the live settings loaded from it, and
// a dialog ready for Run. A test that needs a standard user adds a TUserClient and logs it in with
// LogInUser. What was stored is checked by reading the template back through StoredTemplate.
class SettingsDialogOverKvserver : public ClientTest::TKvServerWindowTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base's SetUp only returns from that function; this macro ends
        // SetUp here too, before the server is used.
        ASSERT_NO_FATAL_FAILURE(ClientTest::TKvServerWindowTest::SetUp());
        folder = TestSupport::FreshTestFolder("settingsdialog");
        live.SetIncludeHeader(false);
        // Points the local file into the test's own folder, so that storing the computer's
        // settings writes there and the tests can read it or check that it is absent.
        exchange.SetLocalIniFile(folder / "kvclient.ini");
        std::string error;
        ASSERT_TRUE(exchange.LoadGlobalSettings(error)) << error;
        // Drops the requests recorded during set-up, so a test that looks at the log finds only
        // what came later.
        server.recorder.requests.clear();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Makes a standard user with the settings scope, logs him in on the client and loads his settings.
    void LogInUser(TUserClient& client, const std::string& login, std::uint32_t scope)
    {
        Clientcommons::TClientConnection& connection = client.connection;
        Gxdataspace::TSystemUser user;
        user.login.SetValue(login);
        user.password.SetValue("userPass1");
        user.name.SetValue(login);
        user.signature.SetValue("JK");
        user.Prop<"custom_settings_scope">().SetValue(scope);
        // The row has to be in the store before the login below, which checks the login and
        // password against it.
        ASSERT_GT(ConnectionTest::Seed().Save(user), 0U);
        connection.Client().Settings().Host = "127.0.0.1";
        connection.Client().Settings().Port = server.FServer.Port();
        // Queued before Login runs, because the prompt is asked for the credentials during that
        // call.
        userPrompt.logins.push_back({login, "userPass1"});
        connection.Client().SetLoginPrompt(&userPrompt);
        connection.Client().Login(false);
        ASSERT_TRUE(connection.User().has_value());
        // The session keeps the scope as a signed number, hence the cast. The dialog takes its
        // mask from this field, so a wrong value here would spoil the list of pages later on.
        ASSERT_EQ(connection.User()->SettingsScope, static_cast<std::int32_t>(scope));
        std::string error;
        ASSERT_TRUE(client.exchange.LoadGlobalSettings(error)) << error;
    }

    // The company's template as the server keeps it (extended action 35).
    std::unique_ptr<TMySettings> StoredTemplate()
    {
        // Read from the server at each call into a new object, so a match proves that the value
        // was stored and not merely left in the dialog's copy or the live settings.
        auto stored = std::make_unique<TMySettings>();
        exchange.LoadGlobalSettingsInto(*stored);
        return stored;
    }

    // Runs the dialog in scope; step acts on it once it is shown.
    bool Run(TAppSettingsWnd& settingsWnd, TSettingsScope scope, TMySettings& settings,
             Clientsettings::TSettingsHomes& homesOfRun, const std::function<void(TAppSettingsWnd&)>& step)
    {
        // The answer is queued before EditSettings, because exec() holds this thread until the
        // dialog closes. The step therefore runs inside that call and has to close the dialog
        // itself. An ASSERT within a step leaves only the step and not the test.
        GuiTest::AnswerModals({[&](QWidget&) { step(settingsWnd); }});
        const bool stored = EditSettings(settingsWnd, scope, settings, homesOfRun);
        // Catches a dialog that did not open: the queued step would be left over, and the checks
        // inside it would have been skipped without a word.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        return stored;
    }

    void Screenshots(TAppSettingsWnd& settingsWnd, const QString& prefix)
    {
        // Goes through the pages by index and leaves the last one selected, so a step that needs a
        // certain page selects it afterwards.
        for (int i = 0; i < settingsWnd.GetPageCount(); ++i) {
            settingsWnd.SelectPage(settingsWnd.GetPage(i));
            // The page area settles its scroll bars on the next pass of the event loop.
            QApplication::processEvents();
            // The class name comes with its namespace, and the last section after the colons is
            // kept: Clientsettings::TSettingsPageSeller gives TSettingsPageSeller, and with the
            // user prefix the picture is named AppSettingsWnd_User_TSettingsPageSeller.
            const QString name = settingsWnd.GetPage(i)->metaObject()->className();
            EXPECT_TRUE(GuiTest::SaveScreenshots(settingsWnd, prefix + name.section(QStringLiteral("::"), -1)));
        }
    }

    std::filesystem::path folder;
    // Declared before exchange, which refers to it, as homes in turn refers to exchange.
    TMySettings live;
    Velmocommons::TSettingsExchange exchange{server.connection, live};
    Velmocommons::TExchangeSettingsHomes homes{exchange, server.connection, server.connection.Client().Settings()};
    TAppSettingsWnd dialog{server.recorder};
    // Kept in the fixture because the client is handed its address in LogInUser; a local there
    // would be gone while the client still pointed to it.
    ConnectionTest::TScriptedLoginPrompt userPrompt;
};

// Changes controls across the pages in a single run and then checks the same list of values twice,
// in the server's template and in the live settings.
TEST_F(SettingsDialogOverKvserver, TheAdministratorsChangeOnEveryPageReachesTheServerAndTheLiveSettings)
{
    // An administrator who keeps no settings of his own sees the company's at once.
    Gxdataspace::TSystemUser administrator;
    // The row is loaded first, so that the update works on the existing administrator; the login
    // check confirms that it is the right one.
    administrator.SetId(server.connection.User()->Id);
    ConnectionTest::Seed().Load(administrator);
    ASSERT_EQ(administrator.login.GetValue(), "admin");
    administrator.Prop<"custom_settings_scope">().SetValue(0);
    const std::uint32_t scope[] = {Gxdataspace::TSystemUser::ColumnId<"custom_settings_scope">()};
    // Only the scope column is named for the update, so the administrator's other columns stay as
    // they are.
    ConnectionTest::Seed().Store().UpdateColumns(administrator, scope, {.dismiss = true});
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        EXPECT_EQ(shown.windowTitle(), "Ustawienia globalne");
        // The table has 15 rows and only the fiscal device is kept out of the global scope, which
        // leaves 14.
        EXPECT_EQ(shown.GetPageCount(), 14);
        EXPECT_EQ(Captions(shown).front(), "Serwer danych");
        // FirstPage is unset here, so the dialog opens on index 0.
        EXPECT_EQ(shown.GetSelectedPage(), shown.GetPage(0));
        Screenshots(shown, QStringLiteral("AppSettingsWnd_Global_"));
        // Controls are looked up from the dialog and not from a page. All pages exist once it is
        // shown, and the first control of that name is taken, so this suits names that are not
        // shared between pages.
        auto* timeout = Child<QSpinBox>(shown, "ESessionTimeout");
        timeout->setValue(25);
        Retype(shown, "EName", QStringLiteral("Firma Ślęża"));
        Click(shown, "CBExport");
        Click(shown, "RBEnforcePolishHeadersNever");
        // A click toggles, so the expected values rest on the starting ones: this box has to start
        // off to end up on, while CBGRNIncludePurchasePrices has to start on to end up off.
        Click(shown, "CBDelayedOwnership");
        Click(shown, "CBSupplies");
        Retype(shown, "EPlace", QStringLiteral("Kraków"));
        Click(shown, "CBGRNIncludePurchasePrices");
        Click(shown, "CBRemittancePrintWithParent");
        Click(shown, "CBPaymentReceiptPrintWithParent");
        Click(shown, "CBCash");
        Retype(shown, "EVindicationPlaceOfIssue", QStringLiteral("Łódź"));
        Retype(shown, "ESignatureReason", QStringLiteral("Zatwierdzenie"));
        Click(shown, "CBReturnReceipt");
        // The button ends exec() with Accepted, and the storing happens after this step has
        // returned.
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    const std::unique_ptr<TMySettings> template_ = StoredTemplate();
    // The two objects prove different steps: the template shows that SaveGlobal reached the
    // server, and live shows that ReloadLive brought the values back.
    for (const TMySettings* settings : {template_.get(), &live}) {
        EXPECT_EQ(settings->SessionTimeout, 25);
        EXPECT_EQ(settings->SellerName, "Firma Ślęża");
        // The check box sets one bit of this mask, so that bit alone is compared and the others
        // may be set or not.
        EXPECT_EQ(settings->SellerAddStateStr & 4, 4U);
        EXPECT_FALSE(settings->EnforcePolishHeaders);
        EXPECT_TRUE(settings->DelayedOwnership);
        EXPECT_EQ(settings->OrderStocksAvailability, 7U);
        EXPECT_EQ(settings->PlaceOfIssue, "Kraków");
        EXPECT_FALSE(settings->GRNIncludePurchasePrices);
        EXPECT_TRUE(settings->RemittancePrintWithParent);
        EXPECT_TRUE(settings->PaymentReceiptPrintWithParent);
        EXPECT_TRUE(settings->CashAutoPaid);
        EXPECT_EQ(settings->VindicationPlaceOfIssue, "Łódź");
        EXPECT_EQ(settings->SignatureReason, "Zatwierdzenie");
        EXPECT_TRUE(settings->EmailReturnReceipt);
    }
}

// A window opened from a page confirms its own change with OK, which goes into the dialog's copy
// only. Cancel of the dialog has to drop that change along with the copy.
TEST_F(SettingsDialogOverKvserver, CancelAfterTheTemplateEditorsOkStoresNothing)
{
    // The whole text form is kept, so that a change in a field not named below would show up as
    // well.
    const std::string before = live.AsString();
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageServer>();
        ASSERT_NE(page, nullptr);
        page->SeqNoModeFrame->SetSeqNoMode(2);
        // The editor's answer is queued before the click that opens it, since the click does not
        // return until the editor has closed.
        GuiTest::AnswerModals({[&](QWidget& editor) {
            auto& templates = static_cast<Clientnumbering::TSeqNoTemplatesWnd&>(editor);
            templates.EPrefix->setText(QStringLiteral("ZMIANA/"));
            QTest::mouseClick(templates.BOK, Qt::LeftButton);
        }});
        // Enabled by hand, because a mouse click on a disabled button is ignored.
        page->BSerialNoTemplates->setEnabled(true);
        QTest::mouseClick(page->BSerialNoTemplates, Qt::LeftButton);
        // Shows that the editor's OK did change the copy. Without this the test would also pass if
        // nothing had been edited at all.
        EXPECT_EQ(page->TemplatesWnd->Editor().Working().FindByType(1)->Prefix, "ZMIANA/");
        QTest::mouseClick(shown.BCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(stored);
    // The first template's prefix is checked on the server and in the live settings, since either
    // could have taken the edited one.
    EXPECT_EQ(StoredTemplate()->SeqNoTemplates().FindByType(1)->Prefix, "FV/");
    EXPECT_EQ(live.SeqNoTemplates().FindByType(1)->Prefix, "FV/");
    EXPECT_EQ(live.AsString(), before);
    // Looks at the traffic as well as the values: no recorded request may carry 36 in its exaction
    // field.
    for (const Datacore::TRequest& request : server.recorder.requests) {
        EXPECT_NE(TLoggedInKvServer::Field(request, "exaction"), "36");
    }
}

// Drags the block by a point inside it to the page point where that point should land.
void DragBlock(Velmocommons::TDesignerWnd& designer, Docoutput::TDocItemType type, QPoint to)
{
    // The frame is grabbed at (30, 30) in its own coordinates and the pointer goes to to + grip in
    // its parent's, so the block's corner is aimed at to. For {50, 90} the pointer ends at (80,
    // 120).
    Velmocommons::TDocItemFrm& frame = *designer.FindFrame(type);
    const QPoint grip(30, 30);
    QTest::mousePress(&frame, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&frame, frame.mapFromParent(to + grip));
    // The point is mapped again for the release: if the move has shifted the frame, the same page
    // point has other coordinates inside it.
    QTest::mouseRelease(&frame, Qt::LeftButton, {}, frame.mapFromParent(to + grip));
}

// The layout's cells row by row, two letters a row.
std::string Cells(const Docoutput::TDocumentTemplate& layout)
{
    using namespace Docoutput;
    // Gives each kind of item its own letter, with a dot for an empty cell, so that a layout can
    // be compared as one readable string. An item that has no letter makes at() throw and the test
    // fails, where a default letter could hide it.
    static const std::map<TDocItemType, char> letters{
        {diNone, '.'}, {diDocHeader, 'H'}, {diIssuer, 'I'}, {diRecipient, 'R'}, {diDateLocation, 'D'},
        {diLogo, 'L'}, {diTable, 'T'},     {diIssuerSignature, 'S'}, {diRecipientSignature, 's'}, {diPageFooter, 'F'},
        {diForeText, 'f'}, {diAfterText, 'a'}, {diStamp, 'P'}, {diGeneric, 'G'}, {diPageHeader, 'h'}};
    std::string cells;
    // Each row adds its left cell, its right cell and a blank, so a row with the logo beside the
    // issuer reads "LI " and an empty one ".. ".
    for (int y = 0; y < layout.GetMatrixHeight(); ++y)
        cells += std::string{letters.at(layout.GetMatrix(0, y)), letters.at(layout.GetMatrix(1, y)), ' '};
    return cells;
}

// Opens two designers in one run: the invoice layout is changed in several ways and saved, the
// reminder layout is changed and left with Escape. After the dialog's OK only the first change may
// have been stored.
TEST_F(SettingsDialogOverKvserver, TheInvoiceDesignersLayoutIsStoredAndACancelledOneIsNot)
{
    using namespace Docoutput;
    // Taken before the run, so the cancelled designer is compared with the layout that was really
    // there and not with a fixed text.
    const std::string reminderBefore = Cells(live.ReminderTemplate());
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageDocuments>();
        ASSERT_NE(page, nullptr);
        shown.SelectPage(page);
        // Fatal, because the buttons are taken by index below.
        ASSERT_EQ(page->DesignerButtons.size(), 8u);
        ASSERT_TRUE(page->DesignerButtons[0]->isVisible());
        // Answers the designer opened by the first button. The steps inside queue further answers
        // for the margins and colours windows, each just before the click that opens its window.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& designer = dynamic_cast<Velmocommons::TDesignerWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(designer));
            EXPECT_EQ(designer.windowTitle(), QStringLiteral("Projektant układu dokumentu [Faktury i rachunki]"));
            DragBlock(designer, diLogo, {50, 90});
            // The block's corner button is a Tab stop: reached by Tab and pressed with Space.
            auto* widen = designer.FindFrame(diRecipient)->findChild<QToolButton*>(QStringLiteral("BExpandRight"));
            // The number of child widgets limits the loop: there cannot be more Tab stops than
            // that, so it ends even if the button is not among them.
            const auto stops = designer.findChildren<QWidget*>().size();
            for (qsizetype tab = 0; tab < stops && QApplication::focusWidget() != widen; ++tab)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), widen) << "Tab never reached the recipient's widening button";
            // When Tab did not get there the failure is already recorded. The plain click still
            // widens the block, so the layout checks at the end stay meaningful.
            if (QApplication::focusWidget() == widen)
                QTest::keyClick(widen, Qt::Key_Space);
            else
                widen->click();
            // Dropped between the issuer's row and the recipient's: a row opens for it.
            DragBlock(designer, diDateLocation, {325, 140});
            GuiTest::AnswerModals({[&](QWidget& margins) {
                ASSERT_TRUE(GuiTest::ActivateWindow(margins));
                auto* spacing = Child<QSpinBox>(margins, "EVertSpacing");
                spacing->setFocus();
                // Selecting the old number makes the typed one replace it; otherwise the digits
                // would be added to it.
                spacing->selectAll();
                GuiTest::TypeText(spacing, QStringLiteral("29"));
                QTest::keyClick(spacing, Qt::Key_Return);
            }});
            Click(designer, "BMargins");
            // Stands in for the colour dialog and answers at once with a fixed colour, so no
            // further window opens when the background button is pressed.
            designer.ColorsWnd().ChooseColor = [](QWidget&, const QColor&) {
                return std::optional<QColor>(QColor(10, 120, 200));
            };
            GuiTest::AnswerModals({[&](QWidget& colours) {
                ASSERT_TRUE(GuiTest::ActivateWindow(colours));
                Click(colours, "BCellBackground");
                Click(colours, "BOK");
            }});
            Click(designer, "BColors");
            // Ends the designer and puts the layout into the dialog's copy; it reaches the server
            // with the dialog's OK.
            Click(designer, "BSave");
        }});
        QTest::mouseClick(page->DesignerButtons[0], Qt::LeftButton);
        // A designer closed with Escape leaves its layout as it was.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            auto& designer = dynamic_cast<Velmocommons::TDesignerWnd&>(modal);
            ASSERT_TRUE(GuiTest::ActivateWindow(designer));
            EXPECT_FALSE(designer.DefaultForeText.isEmpty());
            EXPECT_TRUE(GuiTest::SaveScreenshots(designer, QStringLiteral("DesignerWnd_reminder")));
            // Makes a real change first, so that there is something for Escape to throw away.
            designer.FindFrame(diRecipient)->findChild<QToolButton*>(QStringLiteral("BExpandRight"))->click();
            QTest::keyClick(&designer, Qt::Key_Escape);
        }});
        QTest::mouseClick(page->DesignerButtons[1], Qt::LeftButton);
        // The dialog itself is confirmed, so the reminder can stay unchanged only because its
        // designer was cancelled.
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    const std::unique_ptr<TMySettings> template_ = StoredTemplate();
    for (TMySettings* settings : {template_.get(), &live}) {
        // Ten rows of two cells. The logo stands beside the issuer in the second row, the date has
        // the row opened for it in the third, and the recipient fills both cells of the fourth
        // after the widening.
        EXPECT_EQ(Cells(settings->InvoiceTemplate()), "H. LI .D RR TT sS .. .. .. FF ");
        // The 29 typed in the margins window is kept as 0.29, a hundredth of the number shown.
        EXPECT_DOUBLE_EQ(settings->InvoiceTemplate().DocumentSpacing().VertSpacing, 0.29);
        EXPECT_EQ(settings->InvoiceTemplate().DocumentSpacing().TopMargin, 15);
        // The colour is one number with red in the lowest byte: 10, plus 120 times 256, plus 200
        // times 65536, which makes 13137930.
        EXPECT_EQ(settings->InvoiceTemplate().DocumentColors().CellBackground, 10 | 120 << 8 | 200 << 16);
        EXPECT_EQ(Cells(settings->ReminderTemplate()), reminderBefore);
    }
}

// Presses the example button in each designer in turn and records which example handler was
// called, so a button wired to another kind would show up as a number out of order.
TEST_F(SettingsDialogOverKvserver, EachDesignerButtonOpensItsKindWithItsOwnExample)
{
    using Clientsettings::TLayoutDesignKind;
    std::vector<int> examples;
    // The handlers are set outside the dialog, one for each kind. Each takes kind by value,
    // because the loop variable moves on, and the vector by reference, so that all of them write
    // into the same list.
    for (int kind = 0; kind < Clientsettings::LayoutDesignKindCount; ++kind)
        Clientsettings::SetDesignerExample(TLayoutDesignKind(kind),
                                                 [&examples, kind](Velmocommons::TDesignerWnd&, const TMySettings&) {
                                                     examples.push_back(kind);
                                                 });
    QStringList captions;
    Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageDocuments>();
        ASSERT_NE(page, nullptr);
        shown.SelectPage(page);
        for (QPushButton* button : page->DesignerButtons) {
            GuiTest::AnswerModals({[&](QWidget& modal) {
                auto& designer = dynamic_cast<Velmocommons::TDesignerWnd&>(modal);
                // Keeps what follows the opening bracket of the title, so the closing bracket
                // stays in the text and in the expected captions below.
                captions << designer.windowTitle().section(QLatin1Char('['), 1);
                Click(designer, "BExample");
                QTest::keyClick(&designer, Qt::Key_Escape);
            }});
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTest::mouseClick(shown.BCancel, Qt::LeftButton);
    });
    // The handlers are cleared as soon as the dialog is done, because they refer to the local
    // vector and would outlast it.
    for (int kind = 0; kind < Clientsettings::LayoutDesignKindCount; ++kind)
        Clientsettings::SetDesignerExample(TLayoutDesignKind(kind), {});
    // One entry for each kind, in button order: a handler called twice or not at all changes the
    // list.
    EXPECT_EQ(examples, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Faktury i rachunki]"), QStringLiteral("Przypomnienia]"),
                                     QStringLiteral("Wezwania do zapłaty]"), QStringLiteral("Noty odsetkowe]"),
                                     QStringLiteral("Noty księgowe]"), QStringLiteral("WZ/WZK]"), QStringLiteral("PZ/PZK]"),
                                     QStringLiteral("Zamówienia]")}));
}

// Runs the dialog twice on the same stored lists: once without touching them and once with one
// list confirmed unchanged and the other cleared. This tells apart a list that was not opened, one
// opened without a change and one that was emptied.
TEST_F(SettingsDialogOverKvserver, TheSellerPageStoresOnlyTheListsItChanged)
{
    auto* account = live.BankAccountTemplates().AddItem();
    account->Number = "PL61109010140000071219812874";
    account->BankName = "Bank Łódzki";
    for (const char* name : {"Zarząd", "BDO"}) {
        auto* field = live.SellerCustomFields().AddItem();
        field->Name = name;
        field->Value = std::string(name) + ": wartość";
    }
    // Sent to the server before the first run, because in the global scope the dialog loads its
    // copy from there and would not see what is only in live.
    exchange.SaveGlobalSettings(live);
    // Saved without opening a list: all four stay as they were.
    ASSERT_TRUE(Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        shown.SelectPage(shown.Page<Clientsettings::TSettingsPageSeller>());
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    }));
    // The page was shown and saved without its lists being opened, and it must not write them back
    // empty.
    EXPECT_EQ(StoredTemplate()->BankAccountTemplates().GetItemCount(), 1);
    EXPECT_EQ(StoredTemplate()->SellerCustomFields().GetItemCount(), 2);

    // The custom fields confirmed unchanged, the bank accounts cleared.
    ASSERT_TRUE(Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageSeller>();
        shown.SelectPage(page);
        // The custom fields window is opened and confirmed without an edit. Opening it alone must
        // not alter the list.
        GuiTest::AnswerModals({[&](QWidget& fields) {
            EXPECT_EQ(fields.objectName(), QStringLiteral("SellerCustomFieldsWnd"));
            Click(fields, "BOK");
        }});
        Click(*page, "BCustomFields");
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        // GuiTest::Child gives a reference, unlike the local Child with its pointer, so the calls
        // can be nested: first the account frame within the page, then its delete button.
        GuiTest::Child<QToolButton>(
            GuiTest::Child<Clientdictionaries::TBankAccountSelectFrame>(*page, "BankAccountSelectFrame"),
            "SBDelete")
            .click();
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    }));
    const std::unique_ptr<TMySettings> stored = StoredTemplate();
    // The cleared list has to arrive as empty, which shows that an emptied list is stored and not
    // taken for an untouched one.
    EXPECT_EQ(stored->BankAccountTemplates().GetItemCount(), 0);
    ASSERT_EQ(stored->SellerCustomFields().GetItemCount(), 2);
    // The first item is checked by its value, so the order of the fields is covered together with
    // their number.
    EXPECT_EQ(stored->SellerCustomFields().GetItems(0)->Value, "Zarząd: wartość");
}

// By keys alone: the page list moves to the seller's page, Tab goes from it into the page (it went
// to OK and Cancel first, so a space typed for the seller's name pressed Cancel), Cancel's Tab goes
// back to the list with no stop between, and Enter saves what was typed.
TEST_F(SettingsDialogOverKvserver, ThePagesAreWorkedByKeys)
{
    ASSERT_TRUE(Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        ASSERT_TRUE(GuiTest::ActivateWindow(shown));
        auto* seller = shown.Page<Clientsettings::TSettingsPageSeller>();
        ASSERT_NE(seller, nullptr);
        shown.PagesList->setFocus();
        // Stops after as many presses as there are pages, and the check inside fails at once when
        // a press does not move on, so a stuck list cannot hang the test.
        for (int press = 0; press < shown.GetPageCount() && shown.GetSelectedPage() != seller; ++press) {
            const Velmocommons::TAppSettingsFrame* before = shown.GetSelectedPage();
            QTest::keyClick(shown.PagesList, Qt::Key_Down);
            ASSERT_NE(shown.GetSelectedPage(), before) << "Down moves to the next page";
        }
        ASSERT_EQ(shown.GetSelectedPage(), seller);
        QTest::keyClick(shown.PagesList, Qt::Key_Tab);
        QWidget* first = QApplication::focusWidget();
        // Looked up within the seller's frame, so the field that should take the focus is named
        // exactly and not by the first match in the whole page.
        auto& name = GuiTest::Child<QLineEdit>(
            GuiTest::Child<Clientdictionaries::TSellerFrame>(*seller, "SellerFrame"), "EName");
        ASSERT_EQ(first, &name) << GuiTest::WidgetPath(first).toStdString();
        name.selectAll();
        GuiTest::TypeText(first, QStringLiteral("Firma Ślęża Sp. z o.o."));
        // The typed name contains blanks, and a focused button is pressed by a blank. A dialog
        // that is still open shows that the keys went into the field.
        EXPECT_TRUE(shown.isVisible());
        QTest::keyClick(first, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), shown.PagesList) << "Shift+Tab goes back to the list";
        shown.BCancel->setFocus();
        QTest::keyClick(shown.BCancel, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), shown.PagesList)
            << "no stop between Cancel and the list: " << GuiTest::WidgetPath(QApplication::focusWidget()).toStdString();
        // The name field has to be reached again from the list, since the Enter below is meant to
        // be pressed inside it and not on a button.
        QTest::keyClick(shown.PagesList, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Return);
    }));
    // Checked in both places, as Enter has to end the dialog the same way as the OK button does.
    EXPECT_EQ(live.SellerName, "Firma Ślęża Sp. z o.o.");
    EXPECT_EQ(StoredTemplate()->SellerName, "Firma Ślęża Sp. z o.o.");
}

// The text goes through two confirmations: the footer window hands it to the page and the dialog's
// OK stores it.
TEST_F(SettingsDialogOverKvserver, TheKsefFooterIsStoredTrimmed)
{
    ASSERT_TRUE(Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageInvoices>();
        ASSERT_NE(page, nullptr);
        shown.SelectPage(page);
        GuiTest::AnswerModals({[&](QWidget& footer) {
            ASSERT_TRUE(GuiTest::ActivateWindow(footer));
            auto* memo = Child<QPlainTextEdit>(footer, "Memo");
            memo->setFocus();
            // Two blanks stand at each end of the text, beside those between the words, so the
            // result tells trimming of the ends from removal of all blanks.
            GuiTest::TypeText(memo, QStringLiteral("  Dziękujemy za zakupy — Łódź  "));
            EXPECT_TRUE(GuiTest::SaveScreenshots(footer, QStringLiteral("KsefFooterWnd_settings")));
            Click(footer, "BOK");
        }});
        Click(*page, "BKsefFooter");
        // Asserts that the footer window did open and close; otherwise the dialog would be stored
        // with the old footer and only the last check would show it.
        EXPECT_TRUE(GuiTest::AllModalsAnswered());
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    }));
    EXPECT_EQ(StoredTemplate()->KsefFooter, "Dziękujemy za zakupy — Łódź");
}

// Space on the calculation method's hint button opens the information window on the methods.
TEST_F(SettingsDialogOverKvserver, TheCalculationMethodsHintOpensTheInformation)
{
    // Kept outside the steps, since the window is closed by the time its caption is compared.
    QString caption;
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageInvoices>();
        ASSERT_NE(page, nullptr);
        shown.SelectPage(page);
        ASSERT_TRUE(GuiTest::ActivateWindow(shown));
        // The method frame holds the page's only hint button.
        auto* hint = Child<QToolButton>(*page, "SBHint");
        ASSERT_NE(hint, nullptr);
        GuiTest::AnswerModals({[&](QWidget& info) {
            caption = info.windowTitle();
            QTest::keyClick(&info, Qt::Key_Escape);
        }});
        // The focus is given directly because the test is about the Space key on the button and
        // not about how Tab reaches it.
        hint->setFocus();
        QTest::keyClick(hint, Qt::Key_Space);
        EXPECT_TRUE(GuiTest::AllModalsAnswered()) << "no window opened";
        QTest::mouseClick(shown.BCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(stored);
    // Compared by its full title, so another window opened by the same button would not pass.
    EXPECT_EQ(caption, QStringLiteral("Metoda obliczeń na fakturach - informacja"));
}

// Follows a standard user's own value to the server and back, and checks that the company's
// template does not take it over.
TEST_F(SettingsDialogOverKvserver, AUserOfSellerAndSalesScopeSeesExactlyThoseAndSavesHisOwn)
{
    TUserClient user;
    // 0x0081 is Seller's bit 0x0080 together with Sales' bit 0x0001.
    LogInUser(user, "janek", 0x0081);
    const bool stored = Run(user.dialog, TSettingsScope::User, user.live, user.homes, [&](TAppSettingsWnd& shown) {
        EXPECT_EQ(shown.windowTitle(), "Ustawienia użytkownika");
        // The pages follow the order of the table and not the size of the bits, so the seller
        // comes before the sales although its bit is the higher one.
        EXPECT_EQ(Captions(shown), (QStringList{QStringLiteral("Sprzedawca"), QStringLiteral("Sprzedaż")}));
        Screenshots(shown, QStringLiteral("AppSettingsWnd_User_"));
        Click(shown, "CBDelayedOwnership");
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    // The live settings take the copy only after the server has accepted it, so this also holds
    // only when the storing worked.
    EXPECT_TRUE(user.live.DelayedOwnership);
    // His own value comes back with his settings, and the company's template keeps its own.
    TMySettings again;
    // A fresh settings object with its own exchange, so the value must come from the server;
    // user.live already holds it from the dialog.
    Velmocommons::TSettingsExchange againExchange(user.connection, again);
    std::string error;
    ASSERT_TRUE(againExchange.LoadGlobalSettings(error)) << error;
    EXPECT_TRUE(again.DelayedOwnership);
    // The user and the company may differ in this value: here the user's is on and the template's
    // is still off.
    EXPECT_FALSE(StoredTemplate()->DelayedOwnership);
}

TEST_F(SettingsDialogOverKvserver, AUsersNewInterfaceLanguageRetextsTheOpenWindows)
{
    TUserClient user;
    // 0x0010 is the localization page's bit, so that page is the only one listed.
    LogInUser(user, "marek", 0x0010);
    // A window that has nothing to do with the dialog stays open throughout. Its title is checked
    // in Polish first, so that the later English one proves a change.
    Clientnumbering::TAccountWnd open;
    Velmocommons::GTL_UpdateMe(open);
    open.show();
    ASSERT_EQ(open.windowTitle(), "Numer rachunku bankowego");
    const bool stored = Run(user.dialog, TSettingsScope::User, user.live, user.homes, [&](TAppSettingsWnd& shown) {
        EXPECT_EQ(Captions(shown), QStringList{QStringLiteral("Lokalizacja")});
        auto* page = shown.Page<Clientsettings::TSettingsPageLocalization>();
        ASSERT_NE(page, nullptr);
        // By keys: the group's letter reaches its lone combo, Down picks English, Enter saves.
        const GuiTest::TClosedAtEnd closer(shown);
        ASSERT_TRUE(GuiTest::ActivateWindow(shown));
        // The letter is taken from the group's own title instead of being fixed here, so the test
        // goes on working when the translation moves it.
        const QChar letter = GuiTest::MnemonicOf(GuiTest::Child<QGroupBox>(*page, "GBGUILanguage").title());
        ASSERT_TRUE(letter >= QLatin1Char('a') && letter <= QLatin1Char('z')) << "the language has no letter";
        // The check above limits the letter to a to z, so its distance from a can be added to
        // Key_A: j is 9 further and gives Key_J.
        QTest::keyClick(&shown, static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a')), Qt::AltModifier);
        QWidget* combo = QApplication::focusWidget();
        // The letter belongs to the group, so the focus may land on a control inside the frame; it
        // has to be one of the frame's own for the Down key to change the language.
        ASSERT_TRUE(combo != nullptr && page->GUILanguageFrame->isAncestorOf(combo))
            << GuiTest::WidgetPath(combo).toStdString();
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Return);
    });
    ASSERT_TRUE(stored);
    EXPECT_EQ(user.live.GUILanguage, 1);
    // EditSettings found that the language differs from the one before and changed it for the
    // whole program, which gave the open window its new title without being shown again.
    EXPECT_EQ(open.windowTitle(), "Bank account number");
    // The language applies to the whole process, so it is put back for the tests that follow and
    // expect Polish texts.
    GuiTest::UseClientLanguages(0);
}

TEST_F(SettingsDialogOverKvserver, AUserWithoutAScopeGetsTheErrorAndNoDialog)
{
    TUserClient user;
    LogInUser(user, "ewka", 0);
    QString message;
    GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
    // Called directly and not through Run, because no dialog is expected here; the only window to
    // answer is the error message.
    EXPECT_FALSE(EditSettings(user.dialog, TSettingsScope::User, user.live, user.homes));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, "Aktualnie zalogowany użytkownik nie ma dostępnych żadnych własnych ustawień.");
    EXPECT_FALSE(user.dialog.isVisible());
    // Pages are made in showEvent, so a count of zero confirms that the dialog was not shown even
    // for a moment.
    EXPECT_EQ(user.dialog.GetPageCount(), 0);
}

TEST_F(SettingsDialogOverKvserver, ComputerSettingsListOnlyTheFiscalDeviceAndWriteTheLocalFile)
{
    // The fiscal device is shared by the whole process, so the test starts with a new one and
    // makes another at its end, to leave no handler behind.
    Companysettings::RecreateFiscalDevice();
    // Registered before the dialog is shown, so that the page finds one device to offer.
    Companysettings::FiscalDevice().RegisterHandler(
        std::make_unique<Companysettings::TFiscalDeviceHandler>("DavIrizod", "EMULATOR"));
    const bool stored = Run(dialog, TSettingsScope::Computer, live, homes, [&](TAppSettingsWnd& shown) {
        EXPECT_EQ(shown.windowTitle(), "Ustawienia komputera");
        EXPECT_EQ(Captions(shown), QStringList{QStringLiteral("Urządzenie fiskalne")});
        auto* page = shown.Page<Clientsettings::TSettingsPageFiscalDevices>();
        ASSERT_NE(page, nullptr);
        // Without a chosen device the list stands on its first entry and there is nothing to set
        // up, so the button is disabled.
        EXPECT_EQ(page->ProtocolsFrame->currentIndex(), 0);
        EXPECT_FALSE(page->BSettings->isEnabled());
        page->ProtocolsFrame->setCurrentIndex(1);
        // Qt sends activated only when the user picks an entry and not for setCurrentIndex, so the
        // test sends it itself to make the page react as to a real choice.
        page->ProtocolsFrame->activated(1);
        EXPECT_TRUE(page->BSettings->isEnabled());
        Screenshots(shown, QStringLiteral("AppSettingsWnd_Computer_"));
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    EXPECT_EQ(Companysettings::FiscalDevice().ActiveHandlerName(), "DavIrizod");
    // The chosen device is known by its name in the registry and by the number 2 in the settings;
    // the same number is expected in the file below.
    EXPECT_EQ(live.FiscalHandler, 2U);
    // The file did not exist before the run, so both texts searched for here were written by it.
    const std::string ini = ReadText(folder / "kvclient.ini");
    EXPECT_NE(ini.find("[FISCAL_DEVICES]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Handler=2"), std::string::npos) << ini;
    Companysettings::RecreateFiscalDevice();
}

// The vendor printer's setup opened from the computer's settings through the registry: the header
// and information buttons reached with Tab and pressed with Space; what they send lands on the fake
// printer, its refusals and the unreadable bitmap come back in the window's texts, and the edited
// printout header stays with the handler once programmed, though the setup is cancelled.
TEST_F(SettingsDialogOverKvserver, TheNovitusSetupProgramsTheHeadersAndReadsTheExtendedInfoByKeys)
{
    // Plays the printer over TCP and keeps the commands it is sent, so the test can compare what
    // really went out.
    ClientfiscalTest::TFakeNovitusPrinter printer{ClientfiscalTest::TFakeNovitusPrinter::TKind::Tcp};
    Clientfiscal::StartFiscalDevices(folder / "emulator");
    // The handler is fetched by name from the registry, so the test prepares the same object that
    // the settings window will work on.
    auto* handler = dynamic_cast<Clientfiscal::TNovitusHandler*>(
        Companysettings::FiscalDevice().FindHandlerByName(Clientfiscal::TNovitusHandler::HandlerName));
    ASSERT_NE(handler, nullptr);
    handler->SetPortConfigString(printer.PortString());
    Clientfiscal::TPrintoutHeader header;
    // Two header lines: the first is deleted in the window and the second, with two fields, is the
    // one that should reach the printer.
    header.Lines = {{1, 0x02, {{1, "Sklep Żuraw"}}}, {0, 0, {{3, "Łódź"}, {2, "90-001"}}}};
    handler->SetPrintoutHeader(header);
    const std::filesystem::path bitmap = folder / "logo.bmp";
    // Only needs to be a readable file with known content; the printer's expected command below
    // carries these bytes.
    TestSupport::WriteFile(bitmap, "BMobraz");
    // Names a file in the test's folder that is not created, so reading it has to fail.
    const QString missing = QString::fromStdString((folder / "brak.bmp").string());

    QStringList infoLines;
    std::vector<QString> told;
    // Makes an answer for a message box: it notes the box's text and presses the given button by
    // key. The button is taken by value, since the inner function runs after this call has
    // returned; the list of texts is shared by all answers.
    const auto keep = [&told](QMessageBox::StandardButton button) {
        return [&told, button](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            told.push_back(box.text());
            box.button(button)->setFocus();
            QTest::keyClick(box.button(button), Qt::Key_Space);
        };
    };
    // Presses a button as a keyboard user would: it has to be enabled and reachable by Tab. The
    // checks inside leave only this helper when they fail, and the steps after it still run.
    const auto press = [](QWidget& window, const char* name) {
        auto* button = Child<QAbstractButton>(window, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name;
        // The message boxes before took the activation away.
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_TRUE(GuiTest::TabTo(*button));
        QTest::keyClick(button, Qt::Key_Space);
    };
    // Starts as true, so that the final check fails when the step that should set it was not
    // reached.
    bool bitmapEnabledWhileBlank = true;
    const auto steps = [&](QWidget& window) {
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // The lines are copied out while the window is open and compared after everything is
        // closed.
        GuiTest::AnswerModals({[&](QWidget& info) {
            infoLines = Child<QPlainTextEdit>(info, "MLines")->toPlainText().split(QLatin1Char('\n'));
            QTest::keyClick(&info, Qt::Key_Escape);
        }});
        press(window, "BExtendedPrinterInfo");
        // Reading the information opens a connection for the request; it must be closed again
        // afterwards.
        EXPECT_FALSE(handler->GetConnected());

        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        // Ctrl+Tab moves on to the next tab of the window, where the printout header is edited.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        auto* list = Child<QTreeWidget>(window, "ListView");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(GuiTest::TabTo(*list));
        QTest::keyClick(list, Qt::Key_Home);
        // Moving to the first line may give it the focus without selecting it; Space then selects
        // it, since the delete button works on the selected line.
        if (list->selectedItems().isEmpty())
            QTest::keyClick(list, Qt::Key_Space);
        press(window, "BDeleteLine");
        ASSERT_EQ(list->topLevelItemCount(), 1);
        // Declined: nothing goes out.
        GuiTest::AnswerModals({keep(QMessageBox::No)});
        press(window, "BProgramPrintoutHeader");
        // Two boxes follow each other here: the question, and after Yes the report of the result.
        // Both answers are queued in that order.
        GuiTest::AnswerModals({keep(QMessageBox::Yes), keep(QMessageBox::Ok)});
        press(window, "BProgramPrintoutHeader");

        auto* path = Child<QLineEdit>(window, "EBitmapHeaderPath");
        ASSERT_NE(path, nullptr);
        ASSERT_TRUE(GuiTest::ActivateWindow(window));
        ASSERT_TRUE(GuiTest::TabTo(*path));
        // Blanks alone do not name a file, so the program button is expected to be disabled at
        // this point.
        GuiTest::TypeText(path, QStringLiteral("   "));
        bitmapEnabledWhileBlank = Child<QPushButton>(window, "BProgramBitmapHeader")->isEnabled();
        path->selectAll();
        GuiTest::TypeText(path, missing);
        // The question comes before the file is read, so the unreadable path still needs a Yes,
        // and the second box then tells the reason.
        GuiTest::AnswerModals({keep(QMessageBox::Yes), keep(QMessageBox::Ok)});
        press(window, "BProgramBitmapHeader");
        // Answers the file window opened by the button beside the path, and the chosen file has to
        // replace the path typed before.
        GuiTest::AnswerModals({GuiTest::ChooseFile(QString::fromStdString(bitmap.string()))});
        press(window, "SBBitmapHeaderPath");
        EXPECT_EQ(path->text().toStdString(), bitmap.string());
        GuiTest::AnswerModals({keep(QMessageBox::Yes), keep(QMessageBox::Ok)});
        press(window, "BProgramBitmapHeader");
        // Makes the fake printer refuse the delete command with error 62, to see the refusal reach
        // the user in words.
        printer.FailOn("<graphic action=\"delete\"", 62);
        GuiTest::AnswerModals({keep(QMessageBox::Yes), keep(QMessageBox::Ok)});
        press(window, "BDeleteBitmapHeader");
        // An empty text with 0 ends the refusals, so the same button succeeds the second time.
        printer.FailOn("", 0);
        GuiTest::AnswerModals({keep(QMessageBox::Yes), keep(QMessageBox::Ok)});
        press(window, "BDeleteBitmapHeader");
    };
    // Cancelled also when a step failed, so that the test ends.
    const auto setup = [&](QWidget& window) {
        steps(window);
        QTest::keyClick(&window, Qt::Key_Escape);
    };
    bool configured = true;
    const bool stored = Run(dialog, TSettingsScope::Computer, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageFiscalDevices>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(GuiTest::ActivateWindow(shown));
        ASSERT_TRUE(GuiTest::TabTo(*page->ProtocolsFrame));
        QTest::keyClick(page->ProtocolsFrame, Qt::Key_Down);
        ASSERT_EQ(page->ProtocolsFrame->currentText(), QStringLiteral("Novitus"));
        // Queued before the settings button is pressed; all the steps above run while that key
        // press waits for the setup window to close.
        GuiTest::AnswerModals({setup});
        ASSERT_TRUE(GuiTest::TabTo(*page->BSettings));
        QTest::keyClick(page->BSettings, Qt::Key_Space);
        // Read straight after the setup, while still inside the dialog's own step, because Run
        // looks at the queue only after the dialog has closed.
        configured = GuiTest::AllModalsAnswered();
        // The computer's settings are cancelled as well, hence the false result below. What the
        // setup programmed has gone to the printer before that.
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_FALSE(stored);
    EXPECT_TRUE(configured);
    EXPECT_FALSE(bitmapEnabledWhileBlank);
    ASSERT_GE(infoLines.size(), 17 + 2);
    EXPECT_TRUE(infoLines.contains(QStringLiteral("General information:"))) << infoLines.join('|').toStdString();
    EXPECT_TRUE(infoLines.contains(QStringLiteral("Fiscal memory information:")));
    EXPECT_EQ(infoLines.last(), QStringLiteral("      CurrencyChangeCount: 0"));
    const QString unreadable = QString::fromUtf8("Nie można zaprogramować nagłówka. Komunikat błędu: Nie można odczytać "
                                                 "pliku \"") + missing + QStringLiteral("\".");
    // Eleven texts in the order they appeared: the declined question once, and then five pairs of
    // question and outcome for the header, the unreadable bitmap, the good bitmap, the refused
    // deletion and the successful one.
    EXPECT_EQ(told, (std::vector<QString>{
                        QString::fromUtf8("Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych zgodnie z "
                                          "ustawieniami powyżej. Warunkiem powodzenia operacji jest to, aby od "
                                          "ostatniego raportu dobowego nie było sprzedaży. Kontynuować?"),
                        QString::fromUtf8("Nastąpi zaprogramowanie nagłówka drukowanych paragonów fiskalnych zgodnie z "
                                          "ustawieniami powyżej. Warunkiem powodzenia operacji jest to, aby od "
                                          "ostatniego raportu dobowego nie było sprzedaży. Kontynuować?"),
                        QString::fromUtf8("Nagłówek został zaprogramowany pomyślnie."),
                        QString::fromUtf8("Nastąpi zaprogramowanie graficznego nagłówka paragonów fiskalnych ze "
                                          "wskazanego pliku źródłowego. Kontynuować?"),
                        unreadable,
                        QString::fromUtf8("Nastąpi zaprogramowanie graficznego nagłówka paragonów fiskalnych ze "
                                          "wskazanego pliku źródłowego. Kontynuować?"),
                        QString::fromUtf8("Nagłówek został zaprogramowany pomyślnie."),
                        QString::fromUtf8("Jeżeli w urządzeniu fiskalnym zapisany jest obecnie nagłówek graficzny "
                                          "paragonów, zostanie on usunięty. Kontynuować?"),
                        QString::fromUtf8("Nie można usunąć aktualnego nagłówka graficznego paragonów zapisanego w "
                                          "urządzeniu fiskalnym. Komunikat błędu: Błąd drukarki fiskalnej nr 62."),
                        QString::fromUtf8("Jeżeli w urządzeniu fiskalnym zapisany jest obecnie nagłówek graficzny "
                                          "paragonów, zostanie on usunięty. Kontynuować?"),
                        QString::fromUtf8("Zapisany w urządzeniu fiskalnym aktualny nagłówek graficzny paragonów "
                                          "został pomyślnie usunięty."),
                    }));
    // The declined question and the unreadable file sent nothing, so the header and the bitmap
    // appear once each. The deletion appears twice, because the refused one did reach the printer.
    EXPECT_EQ(printer.Commands(),
              (std::vector<std::string>{
                  R"(<printoutheader action="set"><line align="0"><field kind="3">Łódź</field>)"
                  R"(<field kind="2">90-001</field></line></printoutheader>)",
                  R"(<graphic action="set" type="1" id="0" attributes="0">Qk1vYnJheg==</graphic>)",
                  R"(<graphic action="delete" type="1" id="0"/>)", R"(<graphic action="delete" type="1" id="0"/>)"}));
    // The second deletion was accepted, so the printer no longer holds the bitmap it was given.
    EXPECT_EQ(printer.StoredGraphic(), "");
    // Programmed, the edited header stays; the cancelled setup keeps the bitmap's path as it was.
    ASSERT_EQ(handler->PrintoutHeader().Lines.size(), 1u);
    // The line that was left is the second one from the start of the test, and its first field
    // keeps its place.
    EXPECT_EQ(handler->PrintoutHeader().Lines.front().Fields.front().Text, "Łódź");
    // The path was typed in the setup only; unlike the programmed header it is not kept when the
    // setup is cancelled.
    EXPECT_EQ(handler->BitmapHeaderPath(), "");
    EXPECT_FALSE(handler->GetConnected());
    Companysettings::RecreateFiscalDevice();
}

// Covers the two scopes that edit a copy of the live settings, one after the other, each with a
// change made before the cancel.
TEST_F(SettingsDialogOverKvserver, CancelOfTheOwnAndTheComputersSettingsChangesNothing)
{
    Companysettings::RecreateFiscalDevice();
    Companysettings::FiscalDevice().RegisterHandler(
        std::make_unique<Companysettings::TFiscalDeviceHandler>("DavIrizod", "EMULATOR"));
    const std::string before = live.AsString();
    EXPECT_FALSE(Run(dialog, TSettingsScope::Computer, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageFiscalDevices>();
        ASSERT_NE(page, nullptr);
        page->ProtocolsFrame->setCurrentIndex(1);
        QTest::keyClick(&shown, Qt::Key_Escape);
    }));
    // No handler may have become active: the choice was made in the dialog and left with Escape.
    EXPECT_EQ(Companysettings::FiscalDevice().ActiveHandler(), nullptr);
    // The local file did not exist before, so its absence shows that the local storing was not
    // reached.
    EXPECT_FALSE(std::filesystem::exists(folder / "kvclient.ini"));
    TUserClient user;
    LogInUser(user, "zosia", 0x0081);
    // Taken after the login, which loads the user's settings; an earlier text would differ for
    // that reason alone.
    const std::string userBefore = user.live.AsString();
    server.recorder.requests.clear();
    EXPECT_FALSE(Run(user.dialog, TSettingsScope::User, user.live, user.homes, [&](TAppSettingsWnd& shown) {
        Click(shown, "CBDelayedOwnership");
        QTest::mouseClick(shown.BCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(user.live.AsString(), userBefore);
    // The administrator's settings are compared at the very end, so that both runs are covered by
    // one check.
    EXPECT_EQ(live.AsString(), before);
    Companysettings::RecreateFiscalDevice();
}

TEST_F(SettingsDialogOverKvserver, AnIncompleteMailAccountKeepsTheDialogOpenOnItsPage)
{
    QString message;
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageEmail>();
        ASSERT_NE(page, nullptr);
        // Turns the account on, and with it the rule that login, sender and server have to be
        // filled in.
        page->CBConfigureSMTP->click();
        Retype(*page, "ELogin", QStringLiteral("jan"));
        Retype(*page, "EHost", QStringLiteral("smtp.example.pl"));
        // The password is kept as typed, blanks and all.
        Retype(*page, "EPassword", QStringLiteral(" tajne hasło "));
        page->CBSecurityOption->setCurrentIndex(0);
        // The signal is sent by hand, as setCurrentIndex alone does not send it; the port checked
        // next depends on the page hearing of the choice.
        page->CBSecurityOption->activated(0);
        EXPECT_EQ(page->CBPort->currentText(), "25");
        // Queued before OK is pressed, because the page's complaint is a window of its own that
        // waits for an answer within that click.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
        // The sender's address was left out, so the first OK must not end the dialog: it stays
        // open on the page at fault, where the address can be added.
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(shown.GetSelectedPage(), page);
        Retype(*page, "EFrom", QStringLiteral("jan@example.pl"));
        // The second OK finds all three fields filled and ends the dialog, so the result is true
        // despite the refused first try.
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    // The text is compared outside the steps and is the one from the first OK.
    EXPECT_EQ(message, "Aby skonfigurować dostęp do konta pocztowego należy wpisać co najmniej login, adres nadawcy "
                       "oraz adres serwera.");
    const std::unique_ptr<TMySettings> template_ = StoredTemplate();
    EXPECT_TRUE(template_->ConfigureSMTP);
    // The blanks at both ends belong to the password and must arrive on the server with it, unlike
    // those of the KSeF footer, which are trimmed.
    EXPECT_EQ(template_->EmailPassword, " tajne hasło ");
    EXPECT_EQ(template_->EmailFrom, "jan@example.pl");
    EXPECT_FALSE(template_->EmailUseSSL);
    EXPECT_EQ(template_->EmailPort, 25);
}

// The e-mail page's "Szablony..." opens the message templates window; a template added there with
// keys, its subject and its bold body saved and made the default, reaches the company's settings on
// the server once the dialog's OK stores the page, after the templates from before.
TEST_F(SettingsDialogOverKvserver, AMessageTemplateAddedFromTheEmailPageReachesTheServer)
{
    const bool stored = Run(dialog, TSettingsScope::Global, live, homes, [&](TAppSettingsWnd& shown) {
        auto* page = shown.Page<Clientsettings::TSettingsPageEmail>();
        ASSERT_NE(page, nullptr);
        // The button can be seen only while its page is selected, and it is pressed with the mouse
        // below.
        shown.SelectPage(page);
        ASSERT_TRUE(page->BTemplates->isVisible());
        GuiTest::AnswerModals({[&](QWidget& templates) {
            ASSERT_TRUE(GuiTest::ActivateWindow(templates));
            // A window within a window: this answers the prompt for the name that opens from the
            // templates window while that one is being answered.
            GuiTest::AnswerModals({[](QWidget& prompt) {
                ASSERT_TRUE(GuiTest::ActivateWindow(prompt));
                auto& name = GuiTest::Child<QLineEdit>(prompt, "EValue");
                GuiTest::TypeText(&name, QStringLiteral("Oferta źródłowa"));
                QTest::keyClick(&name, Qt::Key_Return);
            }});
            QTest::mouseClick(&GuiTest::Child<QToolButton>(templates, "SBAdd"), Qt::LeftButton);
            ASSERT_TRUE(GuiTest::AllModalsAnswered());
            // The prompt took the activation when it opened, and the key presses that follow need
            // the templates window to have it again.
            ASSERT_TRUE(GuiTest::ActivateWindow(templates));
            auto& title = GuiTest::Child<QLineEdit>(templates, "ETitle");
            GuiTest::TypeText(&title, QStringLiteral("Oferta handlowa"));
            QTest::keyClick(&title, Qt::Key_Tab);
            auto& body = GuiTest::Child<QPlainTextEdit>(templates, "MMessage");
            EXPECT_TRUE(body.hasFocus()) << "Tab leads from the subject to the body";
            GuiTest::TypeText(&body, QStringLiteral("Dzień dobry"));
            // The whole body is selected before it is made bold, so the mark-up encloses all of
            // the text in the stored content.
            QTest::keyClick(&body, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&body, Qt::Key_B, Qt::ControlModifier);
            // The template is saved first, then made the default, and the window is confirmed
            // last; the list reaches the dialog's copy with that confirmation.
            QTest::mouseClick(&GuiTest::Child<QToolButton>(templates, "SBSave"), Qt::LeftButton);
            QTest::mouseClick(&GuiTest::Child<QPushButton>(templates, "BDefault"), Qt::LeftButton);
            QTest::mouseClick(&GuiTest::Child<QPushButton>(templates, "BOK"), Qt::LeftButton);
        }});
        QTest::mouseClick(page->BTemplates, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        QTest::mouseClick(shown.BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(stored);
    const std::unique_ptr<TMySettings> onServer = StoredTemplate();
    const Companysettings::TMessageTemplates& templates = onServer->EmailTemplates();
    // Two templates were there before, and the added one makes three.
    ASSERT_EQ(templates.getCount(), 3);
    EXPECT_EQ(templates.First()->Description, "Podstawowy");
    const Companysettings::TMessageTemplate* added = templates.GetDefault();
    // The default is compared with the last item as a pointer, which shows that the new template
    // is the default and was also added at the end.
    ASSERT_EQ(added, templates.Last());
    EXPECT_EQ(added->Description, "Oferta źródłowa");
    EXPECT_EQ(added->Title, "Oferta handlowa");
    // The bold text is stored with marks around it, so the format set with the keys survives the
    // way to the server as part of the text.
    EXPECT_EQ(added->Content, "[B]Dzień dobry[/B]");
}

} // namespace
