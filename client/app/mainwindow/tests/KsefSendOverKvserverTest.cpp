// KSeF from the windows against a real kvserver on 127.0.0.1 holding the company's KSeF
// certificates and the fake KSeF over HTTPS: a new authorisation made in its window with keys and
// kept in the settings, then a VAT invoice typed into the invoice window and sent from its KSeF
// button (saved first, preview, demo prompt, status, UPO); the server then holds its KSeF number,
// status and receipt, and the caption shows the status. A kept authorisation is restored by a later
// session, revoked at KSeF with its refresh token, or wiped without a word to KSeF. The sent
// invoice's status window shows its texts and link, and its receipt is saved as XML and PDF from
// the UPO window; an invoice made offline is reset from its status window, which stores only the
// reset columns. A VAT RR invoice typed into its own window goes from its KSeF button as FA_RR(1).
#include "testsupport/client/KsefModals.h"

#include "client/app/mainwindow/MainKsef.h"
#include "client/commons/factories/DocumentEditor.h"
#include "client/commons/factories/InvoiceFactory.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/products/ProductWnd.h"
#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/framework/frames/HtmlFrame.h"
#include "client/framework/frames/choices/MonthsListFrame.h"
#include "client/ksef/windows/KsefSession.h"
#include "client/render/printing/Printing.h"
#include "client/sales/editor/RRInvoiceWnd.h"
#include "client/sales/editor/RegularInvoiceWnd.h"
#include "client/sales/itemsgrid/ProductsGridFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/dictionaries/Dictionary.h"
#include "shared/datacore/dictionaries/DictionaryItem.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/InvoiceWindowHost.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/NetPricedProduct.h"
#include "testsupport/client/PartyKeys.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/files/TestFiles.h"
#include "testsupport/ksef/FakeKsef.h"
#include "testsupport/ksef/TestCa.h"
#include "testsupport/ksef/TestZip.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace KsefWindowsTest;
using Velmocommons::Currency;
using GuiTest::TypeInto;

// The spaces at both ends and the letter outside ASCII are deliberate. The same bytes encrypt the
// key files in TKsefCertificates and are typed into the password windows through
// QString::fromUtf8, so a window that trimmed the text or recoded it on the way would fail to open
// the key.
constexpr const char* KeyPassword = "  tajne hasło ";
// The digits of settings.SellerNIP with the dashes left out. The settings are given the dashed
// form in SetUp and the tests expect this plain one in the identifier edit, the stored context and
// the status window, so the conversion between the two is checked as well.
constexpr const char* SellerNip = "5265877635";

// The company's demo certificates in a folder of the test and the server's KSeF section naming them.
struct TKsefCertificates
{
    // Writes two pairs of different key kinds, an EC P-256 one for access and an RSA 2048 one for
    // offline invoices, so both kinds are read from disk in these tests. Both keys are encrypted
    // under KeyPassword. The files have to exist before the server starts with the section that
    // names them.
    TKsefCertificates()
    {
        const KsefTest::TTestCa& ca = KsefTest::SharedTestCa();
        const KsefTest::TIssued access = ca.IssueClient(KsefTest::TKeyKind::EcP256, "Jan Kowalski", 3001);
        const KsefTest::TIssued offline = ca.IssueClient(KsefTest::TKeyKind::Rsa2048, "Offline RSA", 3002);
        TestSupport::WriteFile(folder / "demoaccess.cer", access.CertificatePem());
        TestSupport::WriteFile(folder / "demoaccess.key", access.KeyPem(KeyPassword));
        TestSupport::WriteFile(folder / "demooffline.cer", offline.CertificatePem());
        TestSupport::WriteFile(folder / "demooffline.key", offline.KeyPem(KeyPassword));
    }
    // Gives the four paths as they stand in the folder, so the text is of use only while this
    // object's folder remains. The KsefMode of 2 written here is the value the tests expect back
    // in KsefStoredMode and in an invoice's ksef_mode.
    std::string ServerSection() const
    {
        return "[KSEF]\nKsefConfigure=1\nKsefMode=2\nKsefDemoAccessCerFilePath=" + (folder / "demoaccess.cer").string() +
               "\nKsefDemoAccessKeyFilePath=" + (folder / "demoaccess.key").string() +
               "\nKsefDemoOfflineCerFilePath=" + (folder / "demooffline.cer").string() +
               "\nKsefDemoOfflineKeyFilePath=" + (folder / "demooffline.key").string() + "\n";
    }
    // Its initializer runs before the constructor's body, which writes into it at once. The
    // fixture also keeps its ini file here, and the tests save their XML, PDF, ZIP and report
    // files in it.
    std::filesystem::path folder = TestSupport::FreshTestFolder("ksefwindows");
};

using TWindowHost = SalesEditorTest::TWindowHostEditor;

// One invoice window, one KSeF session and one logged-in server for each test. A test queues its
// answers in modals, starts the command that opens the windows, and then compares three sides:
// what the window shows, what the server stored and what the fake KSeF received.
class KsefSendOverKvserver : public testing::Test
{
protected:
    // GoogleTest runs this before it constructs the first fixture object, so the data model is
    // registered by the time the members log in to the server and SetUp reads the countries'
    // dictionary.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps GoogleTest from running the test's body, so a server that
        // did not start is reported with its own output and not as a chain of failed windows.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        // Points the KSeF client at the fake's address and at the file of certificates to trust
        // for its HTTPS. It has to be on disk before the first KSeF command, since TMainKsef is
        // handed only a function that returns the path.
        TestSupport::WriteFile(iniFile, "[KSEF2API]\r\nDemoApiUrl=" + fake.BaseUrl() +
                                            "\r\nTrustedCertificatesFile=" + fake.TrustedCertificatesFile() + "\r\n");
        // TypeInvoice takes whatever the product list shows, so the products saved here decide the
        // items of the typed invoice. Saving comes before the pick window is made.
        ClientTest::SaveNetPricedProduct("Kawa ziarnista", 23.0, Currency::FromDouble(100));
        settings.SellerName = "Przedsiębiorstwo Źdźbło Sp. z o.o.";
        settings.SellerAddress = "ul. Ślusarska 5, 90-001 Łódź";
        settings.SellerNIP = "526-587-76-35";
        // The country's id is looked up by its text because the settings hold the id and not the
        // letters. Empty slots of the dictionary are skipped. Should no entry read PL, the loop
        // leaves the setting alone and the check for 0 below stops the test.
        const Datacore::TDictionary& countries = *Gxdataspace::CountriesDictionary();
        for (int i = 0; i < countries.GetItemCount(); ++i)
            if (countries.ItemAt(i) != nullptr && countries.ItemAt(i)->text == "PL")
                settings.SellerCountry = static_cast<std::int32_t>(countries.ItemAt(i)->GetId());
        ASSERT_NE(settings.SellerCountry, 0);
        settings.SeqNoMode = 2;
        // The order follows the arguments: the invoice window takes the pick window by reference,
        // so the pick window is made first. Both work through the logged-in server's recorder.
        pick = std::make_unique<Clientdictionaries::TProductsPickWnd>(server.recorder, productEditor);
        window = std::make_unique<Clientsales::TRegularInvoiceWnd>(server.recorder, settings, *pick, nullptr, nullptr);
        // The ini path and the two callbacks are lambdas that capture the fixture, so this session
        // must not outlive it. The settings object is shared with the invoice window, which lets a
        // test read what the session kept directly from settings.
        ksef = std::make_unique<Velmocommons::TMainKsef>(
            server.recorder, settings, [this] { return iniFile; },
            [this](std::string&) {
                // Reports success and writes nothing: the settings object in memory stands for the
                // stored settings, which is also what NextStart begins from. The counter lets a
                // test tell that a save was asked for.
                ++settingsSaves;
                return true;
            },
            [this] { ++stateChanges; });
        // The waits the KSeF client makes between its attempts return at once, so a test's length
        // does not depend on them.
        ksef->Session().Client().Timing.Sleep = [](int) {};
        // A plain pointer, with the ownership left in the fixture. The VAT RR test does the same
        // for its own window, so both windows share one authorised session.
        window->KsefCommands = ksef.get();
    }

    // Finds a child of the fixture's invoice window by its object name. For a modal or for the VAT
    // RR window, GuiTest::Child is called directly with that window.
    template <typename TChild> TChild& Part(const char* name) const { return GuiTest::Child<TChild>(*window, name); }

    // The new authorisation's window: demo, the identifier typed anew, kept; Yes; the key's password.
    void Authenticate()
    {
        // Four windows come up inside the one NewAuth call below, so their answers are queued
        // first and in the order of opening: the authorisation window, a question, the password
        // and the notice. A failed ASSERT in an answer leaves only that lambda, which is why
        // callers check modals.AllAnswered() afterwards.
        modals.Answer({
            [](QWidget& modal) {
                auto& identifier = GuiTest::Child<QLineEdit>(modal, "EIdentifier");
                // The edit is already filled when the window opens, from the dashed number in the
                // settings, and has to show the digits alone. It is then typed anew to prove that
                // typing works too.
                EXPECT_EQ(identifier.text(), QString::fromLatin1(SellerNip));
                EXPECT_TRUE(GuiTest::Child<QRadioButton>(modal, "RBDemo").isChecked());
                TypeInto(&identifier, QString::fromLatin1(SellerNip));
                auto& keep = GuiTest::Child<QCheckBox>(modal, "CBStoreSession");
                EXPECT_FALSE(keep.isChecked());
                // Two Tabs lead from the identifier to the check box. The second one goes to
                // whatever widget the first one reached, so the check holds the window's tab order
                // and not just that the box can take focus.
                QTest::keyClick(&identifier, Qt::Key_Tab);
                ASSERT_NE(modal.focusWidget(), nullptr);
                QTest::keyClick(modal.focusWidget(), Qt::Key_Tab);
                EXPECT_EQ(modal.focusWidget(), &keep);
                // Space ticks the box, then Return is pressed with the focus still on it. Without
                // the tick the session would not be kept, and the tests that start again from the
                // settings would have nothing to restore.
                QTest::keyClick(&keep, Qt::Key_Space);
                QTest::keyClick(&keep, Qt::Key_Return);
            },
            Enter(),
            [](QWidget& modal) {
                GuiTest::TypeText(&GuiTest::Child<QLineEdit>(modal, "EValue"), QString::fromUtf8(KeyPassword));
                QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EValue"), Qt::Key_Return);
            },
            Key(QMessageBox::Ok, &notice),
        });
        ksef->NewAuth(*window);
    }

    // The program started again: a KSeF session of its own over the settings as they were stored.
    std::unique_ptr<Velmocommons::TMainKsef> NextStart()
    {
        // Shares the settings, the ini file and the server with the first session but has a client
        // of its own, which begins unauthenticated. Anything it knows of the earlier authorisation
        // therefore came through settings. Its saves add to the same settingsSaves, while its
        // state changes are not counted.
        return std::make_unique<Velmocommons::TMainKsef>(
            server.recorder, settings, [this] { return iniFile; },
            [this](std::string&) {
                ++settingsSaves;
                return true;
            },
            [] {});
    }

    void TypeInvoice()
    {
        // Leaves the window with a purchaser and items but not yet saved; saving is the first
        // question of the command that follows. It needs the window to be shown by its host, so
        // call it from host.drive.
        auto& purchaser = Part<Clientdictionaries::TCustomerFrame>("PurchaserFrame");
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(
            purchaser, QStringLiteral("Hurtownia Świętokrzyska S.A."),
            QStringLiteral("ul. Żeromskiego 12, 25-001 Kielce"), QStringLiteral("6570011469")));
        // The pick window opens inside the click on BAddFromList, which returns only when that
        // window has closed. The answer has to be in place before the click or nobody would close
        // it.
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // Selects the whole list, so the invoice gets an item for each product shown. The VAT
            // RR test needs one particular product and picks it by name instead.
            pick->Frame().List().selectAll();
            QTest::keyClick(&pick->Frame().List(), Qt::Key_Return);
        }});
        QTest::mouseClick(Part<Clientsales::TProductsGridFrame>("ProductsGridFrame").BAddFromList, Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        // The invoice window is made active again after the pick window has closed, because the
        // next steps set focus in it and press keys.
        ASSERT_TRUE(GuiTest::ActivateWindow(*window));
    }

    // The KSeF button by keys, then the menu's item that many steps down: 1 the visualisation, 2
    // the structure, 3 the XML file, 4 sending online, 5 offline, 7 the status window, 9 the UPO
    // (a step less where the visualisation is not offered). The invoice window, unless another.
    void FromKsefButton(int steps, const char* expected, QWidget* editor = nullptr)
    {
        // The steps count Down presses, beginning with no item chosen: 4 presses pass the
        // visualisation, the structure and the XML file and stop at sending online. Answers for
        // the windows the command opens must be queued before the call, since the Return at the
        // end runs the command.
        auto& button = GuiTest::Child<QPushButton>(editor != nullptr ? *editor : *window, "BKsef");
        ASSERT_TRUE(button.isVisible());
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        // The menu is a popup and not a modal window, so it does not go through modals; it is
        // taken from the application once Space has opened it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        // Without a highlighted item there is no name to compare. A wrong name is reported but the
        // item is still run, so the message about the name is the one to read first when the
        // windows after it do not match.
        ASSERT_NE(menu->activeAction(), nullptr);
        EXPECT_EQ(menu->activeAction()->objectName(), QString::fromLatin1(expected));
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // Sending from the KSeF button: saved first, the preview, the demo prompt, Yes to the status and
    // to the UPO, the UPO's notice.
    void SendFromKsefButton(QWidget* editor = nullptr, int steps = 4)
    {
        // Six windows in their order of opening. With the four of Authenticate they make the ten
        // titles that the first sending test counts. Both the regular and the VAT RR invoice are
        // sent through here, so nothing in these answers may depend on the kind of invoice.
        modals.Answer({
            Key(QMessageBox::Yes),
            [](QWidget& modal) {
                EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Wysyłanie faktury do KSeF"));
                // A disabled BErrors means the preview found no faults in the document; for a
                // faulty file the same button is enabled, as the test of the sent and received
                // window shows.
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BErrors").isEnabled());
                auto& tree = GuiTest::Child<QTreeWidget>(modal, "XsdFrame");
                EXPECT_EQ(tree.topLevelItemCount(), 1);
                EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
                QTest::keyClick(&modal, Qt::Key_Return);
            },
            [](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceSendDemoPrompt"));
                // Return goes to the widget that holds the focus when the prompt opens, so this
                // also checks that the prompt starts on the choice that lets the sending go on.
                ASSERT_NE(modal.focusWidget(), nullptr);
                QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
            },
            Key(QMessageBox::Yes),
            Key(QMessageBox::Yes),
            Key(QMessageBox::Ok, &notice),
        });
        FromKsefButton(steps, "popSendKsefInvoice", editor);
    }

    // Making the invoice offline from the KSeF button: saved first, the preview, the offline window,
    // the key's password, the notice.
    void MakeOfflineFromKsefButton()
    {
        // Five windows, without the demo prompt, the status and the UPO of an online sending. No
        // authorisation is needed beforehand: the key's password is asked for here, and the
        // offline tests never call Authenticate.
        modals.Answer({
            Key(QMessageBox::Yes),
            [](QWidget& modal) {
                EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Tworzenie faktury KSeF offline"));
                QTest::keyClick(&modal, Qt::Key_Return);
            },
            [](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2MakeServerSideOfflineInvoiceWnd"));
                // Return is pressed on the identifier as the window filled it in, so the number
                // that ends up in ksef_context_id comes from the seller's settings and not from
                // typing.
                QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EIdentifier"), Qt::Key_Return);
            },
            [](QWidget& modal) {
                GuiTest::TypeText(&GuiTest::Child<QLineEdit>(modal, "EValue"), QString::fromUtf8(KeyPassword));
                QTest::keyClick(&GuiTest::Child<QLineEdit>(modal, "EValue"), Qt::Key_Return);
            },
            Key(QMessageBox::Ok, &notice),
        });
        FromKsefButton(5, "popMakeOfflineKsefInvoice");
    }

    // Space on one of the window's buttons (or its check box).
    static void Press(QWidget& window, const char* name)
    {
        // QAbstractButton covers push buttons and check boxes alike: Space clicks the one and
        // toggles the other. If the press opens a modal window, the call returns after that window
        // has closed, so its answer must already be queued.
        auto& button = GuiTest::Child<QAbstractButton>(window, name);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
    }

    static QString Text(QWidget& window, const char* name) { return GuiTest::Child<QLabel>(window, name).text(); }

    static std::unique_ptr<Gxdataspace::TRegularInvoice> StoredInvoice(std::uint32_t id)
    {
        // Loads into a new object, so what is compared comes from storage and not from the invoice
        // still open in the window. Compare with Edited(), which gives the one in memory; the
        // reset test relies on the two being different.
        auto stored = std::make_unique<Gxdataspace::TRegularInvoice>();
        stored->SetId(id);
        ConnectionTest::Seed().Load(*stored);
        return stored;
    }

    // The window's own object, with changes that may not be stored yet. It is dereferenced without
    // a check and the cast throws for an object that is not an invoice, so use it from host.drive,
    // while the window is editing one.
    Gxdataspace::TBasicInvoice& Edited() const { return dynamic_cast<Gxdataspace::TBasicInvoice&>(*window->Object()); }

    // The members are built in the order they are declared, and that order matters: the
    // certificates' files come before the server whose section names them, the server before the
    // windows that take its recorder, and the folder before the ini file's path.
    KsefTest::TFakeKsef fake;
    TKsefCertificates certificates;
    // Starts with the KSeF section of the certificates above, so moving this member before them
    // would read an object not yet constructed.
    ClientTest::TLoggedInKvServer server{certificates.ServerSection()};
    std::filesystem::path iniFile = certificates.folder / "kvclient.ini";
    Clientsettings::TMySettings settings;
    Clientdictionaries::TProductWnd productEditor{server.recorder};
    // These three are made in SetUp and not as plain members because they need the settings filled
    // and the product saved first. Being declared after the settings and the server, they are
    // destroyed before them.
    std::unique_ptr<Clientdictionaries::TProductsPickWnd> pick;
    std::unique_ptr<Clientsales::TRegularInvoiceWnd> window;
    std::unique_ptr<Velmocommons::TMainKsef> ksef;
    // A queue of answers, used up one for each window that opens. Windows without an answer are
    // noted in its unexpected list, which tests compare with an empty one at their end, so a
    // surplus window fails them too.
    TKsefModals modals;
    // The text of the latest closing message. Successive commands write over it, so a test has to
    // compare it before it starts the next command that fills it.
    std::string notice;
    int settingsSaves = 0;
    int stateChanges = 0;
};

TEST_F(KsefSendOverKvserver, ANewAuthorisationIsKeptAndATypedInvoiceIsSentWithItsReceipt)
{
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    // The latest time is the one the fake gives its refresh token. It is fixed, so the whole text
    // can be compared.
    EXPECT_EQ(notice, "Utworzono pomyślnie uwierzytelnienie w KSeF w środowisku demo z maksymalnym terminem ważności do "
                      "2099-01-08 00:00:00 UTC.");
    ASSERT_TRUE(ksef->Session().Client().IsAuthenticated());
    EXPECT_EQ(settings.KsefStoredRefreshToken, fake.RefreshToken());
    EXPECT_EQ(settings.KsefStoredMode, 2);
    EXPECT_EQ(settings.KsefStoredContextId, SellerNip);
    EXPECT_GE(settingsSaves, 1);
    // With a session in use and kept, there is nothing to make or restore, only to wipe or revoke.
    // The restoring test shows the other case: kept but not in use, where making and restoring are
    // offered and revoking is not.
    const Velmocommons::TMainKsef::TActionStates states = ksef->ActionStates();
    EXPECT_FALSE(states.NewAuth);
    EXPECT_FALSE(states.RestoreAuth);
    EXPECT_TRUE(states.WipeAuth);
    EXPECT_TRUE(states.RevokeAuth);

    TWindowHost host(*window);
    std::uint32_t id = 0;
    // The host runs this while the invoice is open in the window, inside NewInvoice below, so it
    // has to be set before that call. The id starts at 0 and is captured by reference: if the
    // steps stop early, the later check for a nonzero id fails.
    host.drive = [&] {
        TypeInvoice();
        SendFromKsefButton();
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        // Read before BSave is pressed. That the id is not 0 shows the invoice was saved by the
        // KSeF command itself, after the Yes to its first question.
        id = window->Object()->GetId();
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[KSEF ZAAKCEPTOWANO]")))
            << window->windowTitle().toStdString();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);

    // Four windows from Authenticate and six from SendFromKsefButton. The exact count catches a
    // prompt that appears twice or is skipped.
    EXPECT_EQ(modals.titles.size(), 10u) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(notice, "UPO zostało pomyślnie pobrane.");
    ASSERT_NE(id, 0u);
    Gxdataspace::TRegularInvoice stored;
    stored.SetId(id);
    // Loaded afresh after the editing has ended, so the number, the status and the receipt are
    // checked as stored. The 4 goes with the accepted caption seen above; the offline tests find 2
    // after the document is made and 0 after the reset.
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.InvoiceData<"ksef_status">().GetValue(), 4u);
    EXPECT_EQ(stored.InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);
    EXPECT_EQ(stored.InvoiceData<"ksef_mode">().GetValue(), 2u);
    EXPECT_FALSE(stored.InvoiceData<"ksef_upo">().GetValue().empty());
    // One document reached KSeF, and its readable content carries the typed purchaser's name with
    // the Polish letters intact. The complaints list would hold what the fake found wrong with the
    // requests themselves.
    ASSERT_EQ(fake.Invoices().size(), 1u);
    EXPECT_NE(fake.Invoices()[0].Plain.find("Hurtownia Świętokrzyska S.A."), std::string::npos);
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

// The VAT RR invoice window offers the KSeF button too: a farmer's invoice typed into it goes to
// KSeF as FA_RR(1) from there (saved first, the preview, the demo prompt, status, UPO), and the
// server then holds its KSeF number, status and receipt. The FA(3) visualisation is not offered.
TEST_F(KsefSendOverKvserver, AVatRrInvoiceTypedIntoItsWindowIsSentAsFaRr1WithItsReceipt)
{
    // A product at 7% and a net price of 2, with the unit and the class set as well. It is stored
    // before the pick window is opened from the VAT RR window.
    Gxdataspace::TProduct milk;
    ClientTest::PriceByNet(milk, "Mleko surowe", 7.0, Currency::FromDouble(2));
    milk.Prop<"unit_type">().SetValue("l");
    milk.Prop<"symbol">().SetValue("klasa I");
    ConnectionTest::Seed().Save(milk, {.dictionaryParam = 1});
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    // The window belongs to the test, but it borrows the fixture's pick window and KSeF session.
    // The helpers that act on the regular window by default therefore get this one as an argument.
    Clientsales::TRRInvoiceWnd rrWindow(server.recorder, settings, *pick, nullptr, nullptr);
    rrWindow.KsefCommands = ksef.get();

    TWindowHost host(rrWindow);
    std::uint32_t id = 0;
    // Begins as true, the value the test must not end with, so the later check fails if the steps
    // stop before the menu was looked at.
    bool visualizationOffered = true;
    host.drive = [&] {
        ASSERT_NO_FATAL_FAILURE(GuiTest::TypeDomesticParty(
            GuiTest::Child<Clientdictionaries::TCustomerFrame>(rrWindow, "PurchaserFrame"),
            QStringLiteral("Gospodarstwo Rolne Józef Żurek"), QStringLiteral("Łęczeszyce 14, 05-652 Pniewy"),
            QStringLiteral("6570011469")));
        GuiTest::AnswerModals({[&](QWidget& modal) {
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            QTableView& list = pick->Frame().List();
            // An exact match from row 0 down the first column, limited to one hit. TypeInvoice's
            // way of selecting the whole list could bring other products into the invoice, and the
            // checks on its amounts would no longer hold.
            const QModelIndexList found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole,
                                                               QStringLiteral("Mleko surowe"), 1, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list.setFocus();
            list.setCurrentIndex(found.front());
            list.selectRow(found.front().row());
            QTest::keyClick(&list, Qt::Key_Return);
        }});
        QTest::mouseClick(GuiTest::Child<Clientsales::TProductsGridFrame>(rrWindow, "ProductsGridFrame").BAddFromList,
                          Qt::LeftButton);
        ASSERT_TRUE(GuiTest::AllModalsAnswered());
        ASSERT_TRUE(GuiTest::ActivateWindow(rrWindow));
        // The action is found in the menu even when it is hidden, so a missing action and one that
        // is not offered are told apart: the first stops the steps, the second is what the test
        // expects.
        auto* visualization = GuiTest::Child<QMenu>(rrWindow, "KsefMenu")
                                  .findChild<QAction*>(QStringLiteral("popKsefInvoiceVisualization"));
        ASSERT_NE(visualization, nullptr);
        visualizationOffered = visualization->isVisible();
        EXPECT_TRUE(GuiTest::SaveScreenshots(rrWindow, QStringLiteral("RRInvoiceWnd_ksef")));
        // Three steps and not four: with the visualisation hidden, Down passes the structure and
        // the XML file and reaches sending on the third press.
        SendFromKsefButton(&rrWindow, 3);
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        id = rrWindow.Object()->GetId();
        EXPECT_TRUE(rrWindow.windowTitle().contains(QStringLiteral("[KSEF ZAAKCEPTOWANO]")))
            << rrWindow.windowTitle().toStdString();
        QTest::mouseClick(&GuiTest::Child<QPushButton>(rrWindow, "BSave"), Qt::LeftButton);
    };
    Gxdataspace::TDocumentType kind = Gxdataspace::TRRInvoice::Kind;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);

    EXPECT_FALSE(visualizationOffered);
    EXPECT_EQ(notice, "UPO zostało pomyślnie pobrane.");
    ASSERT_NE(id, 0u);
    Gxdataspace::TRRInvoice stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.InvoiceData<"ksef_status">().GetValue(), 4u);
    EXPECT_EQ(stored.InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);
    // On this invoice the farmer is the seller, although the party is typed into PurchaserFrame.
    // The stored seller's number is thus the farmer's and not SellerNip, the company's own, which
    // is still the one authorised.
    EXPECT_EQ(stored.InvoiceData<"ksef_seller_nip">().GetValue(), "6570011469");
    // The receipt is stored as Base64, so it is decoded before its text is searched.
    const std::string upo = Velmocommons::StrConv_Base64Decode(stored.InvoiceData<"ksef_upo">().GetValue());
    EXPECT_NE(upo.find("<KodFormularza>FA_RR (1)</KodFormularza>"), std::string::npos) << upo;
    // The form is named when the session is opened, before a document is sent, so the request's
    // body is checked as well as the invoice. One opening means that nothing was tried under
    // another form first.
    const auto opened = fake.RequestsTo("POST /sessions/online");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].Body.find("\"FA_RR (1)\""), std::string::npos) << opened[0].Body;
    ASSERT_EQ(fake.Invoices().size(), 1u);
    const std::string sent = fake.Invoices()[0].Plain;
    EXPECT_NE(sent.find("<RodzajFaktury>VAT_RR</RodzajFaktury>"), std::string::npos) << sent;
    EXPECT_NE(sent.find("<Nazwa>Gospodarstwo Rolne Józef Żurek</Nazwa>"), std::string::npos) << sent;
    // The net price of 2.00 with 7% on top: 2.00 x 0.07 = 0.14, which gives 2.14.
    EXPECT_NE(sent.find("<P_12_1>2.14</P_12_1>"), std::string::npos) << sent;
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

TEST_F(KsefSendOverKvserver, AKeptAuthorisationIsRestoredAtTheNextStartAndRevokedWithItsRefreshToken)
{
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    // Copied now because revoking clears the token in the settings, and the copy is still needed
    // to compare with the header of the revoking request.
    const std::string refreshToken = fake.RefreshToken();
    ASSERT_EQ(settings.KsefStoredRefreshToken, refreshToken);
    // The first session stays authorised in ksef, but the new one does not share its client. Its
    // states show that: restoring is offered and revoking is not, since it has no session in use
    // yet.
    std::unique_ptr<Velmocommons::TMainKsef> next = NextStart();
    Velmocommons::TMainKsef::TActionStates states = next->ActionStates();
    EXPECT_TRUE(states.NewAuth && states.RestoreAuth && states.WipeAuth && !states.RevokeAuth);

    modals.Answer({Key(QMessageBox::Yes), Key(QMessageBox::Ok, &notice)});
    next->RunAuthCommand(Velmocommons::TKsefAuthCommand::Restore, *window);
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(notice, "Zapisane w ustawieniach programu dane uwierzytelnienia zostały przywrócone.");
    ASSERT_TRUE(next->Session().Client().IsAuthenticated());
    // After restoring, the states are those that follow a new authorisation, so a restored session
    // can be wiped and revoked just like one made in this run.
    states = next->ActionStates();
    EXPECT_TRUE(!states.NewAuth && !states.RestoreAuth && states.WipeAuth && states.RevokeAuth);

    modals.Answer({Key(QMessageBox::Yes), Key(QMessageBox::Ok, &notice)});
    next->RunAuthCommand(Velmocommons::TKsefAuthCommand::Revoke, *window);
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(notice, "Uwierzytelnienie zostało pomyślnie unieważnione.");
    const std::vector<KsefTest::TReceivedRequest> revoked = fake.RequestsTo("DELETE /auth/sessions/current");
    ASSERT_EQ(revoked.size(), 1u);
    // The token in the header is the one kept in the settings at the first start. It is the proof
    // that the restored session passed its refresh token on to the client, and not merely that the
    // client calls itself authenticated.
    EXPECT_EQ(revoked[0].Header("Authorization"), "Bearer " + refreshToken) << "the restored refresh token";
    EXPECT_FALSE(next->Session().Client().IsAuthenticated());
    EXPECT_TRUE(settings.KsefStoredRefreshToken.empty());
    EXPECT_TRUE(settings.KsefStoredContextId.empty());
    EXPECT_EQ(fake.Complaints(), std::vector<std::string>{});
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

TEST_F(KsefSendOverKvserver, AKeptAuthorisationWipedAtTheNextStartIsForgottenWithoutAWordToKsef)
{
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    std::unique_ptr<Velmocommons::TMainKsef> next = NextStart();
    // The authorisation has sent requests of its own, so the count is taken after it and compared
    // after the wipe. Equal counts mean the wipe sent nothing, which a check for an empty list
    // could not show here.
    const std::size_t sent = fake.Requests().size();
    // Taken as a starting point for the same reason: keeping the authorisation has already saved
    // the settings at least once.
    const int saves = settingsSaves;
    modals.Answer({Key(QMessageBox::Yes), Key(QMessageBox::Ok, &notice)});
    next->RunAuthCommand(Velmocommons::TKsefAuthCommand::Wipe, *window);
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(notice, "Dane uwierzytelnienia KSeF zapisane w programie zostały wyczyszczone.");
    EXPECT_EQ(fake.Requests().size(), sent);
    EXPECT_TRUE(settings.KsefStoredRefreshToken.empty());
    EXPECT_GT(settingsSaves, saves) << "the cleared settings stored";
    // With nothing kept and no session in use, making a new authorisation is all that remains. The
    // wipe has to clear both, or one of the other commands would still be offered.
    const Velmocommons::TMainKsef::TActionStates states = next->ActionStates();
    EXPECT_TRUE(states.NewAuth && !states.RestoreAuth && !states.WipeAuth && !states.RevokeAuth);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

TEST_F(KsefSendOverKvserver, AnInvoiceMadeOfflineKeepsItsOfflineDocumentOnTheServer)
{
    TWindowHost host(*window);
    std::uint32_t id = 0;
    // There is no Authenticate in this test, unlike in the sending ones. The document is made with
    // the offline certificate from the server's section and the password typed in the window.
    host.drive = [&] {
        TypeInvoice();
        MakeOfflineFromKsefButton();
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        id = window->Object()->GetId();
        EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("[KSEF OFFLINE]"))) << window->windowTitle().toStdString();
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);

    EXPECT_EQ(notice, "Faktura KSeF offline została pomyślnie utworzona.");
    ASSERT_NE(id, 0u);
    Gxdataspace::TRegularInvoice stored;
    stored.SetId(id);
    ConnectionTest::Seed().Load(stored);
    // The status, the offline mark and the mode are stored together with the document. The reset
    // test expects each of them back at its empty value, so a column added here is likely to need
    // its counterpart there.
    EXPECT_EQ(stored.InvoiceData<"ksef_status">().GetValue(), 2u);
    EXPECT_TRUE(stored.InvoiceData<"ksef_offline">().GetValue());
    EXPECT_EQ(stored.InvoiceData<"ksef_mode">().GetValue(), 2u);
    EXPECT_EQ(stored.InvoiceData<"ksef_context_id">().GetValue(), SellerNip);
    // The whole document is kept with the invoice, as Base64. It is decoded so that the
    // purchaser's name can be found in it as typed.
    const std::string document = Velmocommons::StrConv_Base64Decode(stored.InvoiceData<"ksef_offline_content">().GetValue());
    EXPECT_NE(document.find("Hurtownia Świętokrzyska S.A."), std::string::npos);
    EXPECT_FALSE(stored.InvoiceData<"ksef_offline_original_hash">().GetValue().empty());
    EXPECT_FALSE(stored.InvoiceData<"ksef_offline_link2_sign">().GetValue().empty());
    // Made offline without KSeF: nothing reached it.
    EXPECT_TRUE(fake.Requests().empty());
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

TEST_F(KsefSendOverKvserver, ASentInvoicesStatusPageAndReceiptAreShownAndTheReceiptSaved)
{
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    // Stands in for the progress display while the PDF is made, so that no progress window takes
    // an answer from the queue. It is a local object handed over by pointer, so it has to be taken
    // back before the test returns.
    GuiTest::TQuietProgress quiet;
    Docoutput::SetJobProgress(&quiet);
    const QString xmlPath = QString::fromStdString((certificates.folder / "UPO 1.xml").string());
    const QString pdfPath = QString::fromStdString((certificates.folder / "UPO 1.pdf").string());
    const QString invoiceXmlPath = QString::fromStdString((certificates.folder / "faktura.xml").string());
    std::string sealedWarning;
    std::string refusal;
    QString copiedLink;
    TWindowHost host(*window);
    std::uint32_t id = 0;
    host.drive = [&] {
        TypeInvoice();
        SendFromKsefButton();
        ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        id = window->Object()->GetId();

        // The first answer runs the whole visit to the status window. The buttons it presses open
        // further windows while it is still running, and those take the next answers in turn: the
        // QR code's window, then the questions and the refusal around editing the number.
        modals.Answer({
            [&](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceStatusWnd"));
                EXPECT_EQ(modal.windowTitle(), QStringLiteral("Status faktury w KSeF"));
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2InvoiceStatusWnd")));
                EXPECT_EQ(Text(modal, "LKsefStatusValue"), QStringLiteral("ZAAKCEPTOWANY"));
                EXPECT_EQ(Text(modal, "LKsefStatusCodeValue"), QStringLiteral("200"));
                EXPECT_EQ(Text(modal, "LKsefModeValue"), QStringLiteral("Demo"));
                EXPECT_EQ(Text(modal, "LContextValue"), QStringLiteral("NIP 5265877635"));
                EXPECT_EQ(Text(modal, "LSellerNipValue"), QString::fromLatin1(SellerNip));
                EXPECT_FALSE(Text(modal, "LSessionRefNoValue").isEmpty());
                EXPECT_TRUE(Text(modal, "LKsefStatusUpdateTimeValue").endsWith(QStringLiteral(" UTC")));
                EXPECT_EQ(GuiTest::Child<QLineEdit>(modal, "EKsefNo").text(),
                          QString::fromLatin1(KsefTest::TFakeKsef::KsefNumber));
                const QString link = GuiTest::Child<QLineEdit>(modal, "ELinkOnline").text();
                EXPECT_TRUE(link.startsWith(QStringLiteral("https://qr-demo.ksef.mf.gov.pl/invoice/5265877635/")))
                    << link.toStdString();
                // The offline link and its buttons are empty or disabled because this invoice went
                // online. The offline invoice in the reset test shows the reverse.
                EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "ELinkOffline1").text().isEmpty());
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BQrOffline1").isEnabled());
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BResetOfflineStatus").isEnabled());
                EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BUpdateOnlineStatus").isEnabled());
                // What is typed into a link's edit is never what is copied.
                GuiTest::TypeText(&GuiTest::Child<QLineEdit>(modal, "ELinkOnline"), QStringLiteral("x"));
                Press(modal, "BCopyOnline");
                copiedLink = QApplication::clipboard()->text();
                EXPECT_EQ(copiedLink, link);
                Press(modal, "BQrOnline");
                // A number not of KSeF's pattern is refused and nothing is stored.
                Press(modal, "BKsefNoEdit");
                auto& number = GuiTest::Child<QLineEdit>(modal, "EKsefNo");
                EXPECT_FALSE(number.isReadOnly());
                // Pressing the edit button must both unlock the number and move the focus to it,
                // so that a user can type at once.
                EXPECT_EQ(modal.focusWidget(), &number);
                number.selectAll();
                GuiTest::TypeText(&number, QStringLiteral(" zły numer "));
                Press(modal, "BKsefNoSave");
                // The save button staying visible shows that the refusal left the window in its
                // editing state. Escape then leaves with the number unsaved, and both the stored
                // and the edited invoice are checked for the old one afterwards.
                EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BKsefNoSave").isVisible());
                QTest::keyClick(&modal, Qt::Key_Escape);
            },
            [&](QWidget& modal) {
                EXPECT_EQ(modal.windowTitle(), QStringLiteral("Kod QR [ONLINE]"));
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("QrCodePreviewWnd")));
                // The code is of the link itself, not of what was typed over its edit.
                QApplication::clipboard()->clear();
                Press(modal, "BCopyText");
                EXPECT_EQ(QApplication::clipboard()->text(), copiedLink);
                QTest::keyClick(&modal, Qt::Key_Return);
            },
            Key(QMessageBox::Yes),
            Key(QMessageBox::Yes),
            Key(QMessageBox::Ok, &refusal),
        });
        FromKsefButton(7, "popKsefInvoiceStatus");
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        EXPECT_EQ(StoredInvoice(id)->InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);
        EXPECT_EQ(Edited().InvoiceData<"ksef_no">().GetValue(), KsefTest::TFakeKsef::KsefNumber);

        // The three presses in the first answer open the windows of the three answers after it, in
        // the same order: the XML preview, the file for the XML and the file for the PDF. Change
        // the order of the presses and the answers have to change with it.
        modals.Answer({
            [](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceUpoWnd"));
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2InvoiceUpoWnd")));
                EXPECT_EQ(Text(modal, "LKsefNumberValue"), QString::fromLatin1(KsefTest::TFakeKsef::KsefNumber));
                EXPECT_EQ(Text(modal, "LContextTypeValue"), QStringLiteral("NIP"));
                EXPECT_EQ(Text(modal, "LContextIdValue"), QString::fromLatin1(SellerNip));
                // The fake's fixed time, shown in UTC. It is compared as a whole, so a conversion
                // to the machine's own time zone would fail here.
                EXPECT_EQ(Text(modal, "LKsefSendingDateTimeValue"), QStringLiteral("2026-03-14 09:00:00 UTC"));
                EXPECT_EQ(Text(modal, "LAcceptingEntityValue"), QStringLiteral("Ministerstwo Finansów"));
                Press(modal, "BShowXml");
                Press(modal, "BSaveXml");
                Press(modal, "BPdf");
                QTest::keyClick(&modal, Qt::Key_Escape);
            },
            [](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("XmlPreviewWnd"));
                EXPECT_TRUE(GuiTest::Child<QPlainTextEdit>(modal, "WebBrowser").toPlainText().contains(
                    QString::fromLatin1(KsefTest::TFakeKsef::KsefNumber)));
                EXPECT_TRUE(GuiTest::Child<QLabel>(modal, "LFileSize").text().endsWith(QStringLiteral("K")))
                    << GuiTest::Child<QLabel>(modal, "LFileSize").text().toStdString();
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("XmlPreviewWnd")));
                QTest::keyClick(&modal, Qt::Key_Escape);
            },
            GuiTest::ChooseFile(xmlPath),
            GuiTest::ChooseFile(pdfPath),
        });
        FromKsefButton(9, "popShowKsefInvoiceUpo");
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);

        // For an invoice already sent, a warning comes before the page. Its start is checked at
        // the end of the test; the page itself must still open and show the purchaser.
        modals.Answer({
            Key(QMessageBox::Ok, &sealedWarning),
            [](QWidget& modal) {
                EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceVisualizerHtmlWnd"));
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BErrors").isEnabled());
                auto& page = GuiTest::Child<QTextBrowser>(modal, "WebBrowser");
                EXPECT_TRUE(page.toPlainText().contains(QStringLiteral("Hurtownia Świętokrzyska S.A.")));
                auto& scale = GuiTest::Child<QComboBox>(modal, "CBScale");
                scale.setFocus();
                // Selecting the old text first makes the typed percentage replace it rather than
                // add to it.
                scale.lineEdit()->selectAll();
                GuiTest::TypeText(scale.lineEdit(), QStringLiteral("150%"));
                QTest::keyClick(scale.lineEdit(), Qt::Key_Return);
                // Return in the scale's edit has to apply the zoom without also closing the
                // window, so the window is checked before the zoom is.
                EXPECT_TRUE(modal.isVisible());
                EXPECT_EQ(GuiTest::Child<Velmocommons::THtmlFrame>(modal, "HtmlFrame").Zoom(), 150);
                EXPECT_EQ(scale.currentText(), QStringLiteral("150%"));
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2InvoiceVisualizerHtmlWnd")));
                QTest::keyClick(&modal, Qt::Key_Escape);
            },
        });
        FromKsefButton(1, "popKsefInvoiceVisualization");
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);

        modals.Answer({
            [](QWidget& modal) {
                EXPECT_EQ(modal.windowTitle(), QStringLiteral("Struktura faktury KSeF"));
                // Opened just to look, the structure window hides its BOK button, and Return
                // closes it all the same.
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BOK").isVisible());
                EXPECT_EQ(GuiTest::Child<QTreeWidget>(modal, "XsdFrame").topLevelItemCount(), 1);
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("KsefInvoiceStructure")));
                QTest::keyClick(&modal, Qt::Key_Return);
            },
        });
        FromKsefButton(2, "popKsefInvoicePreview");
        modals.Answer({GuiTest::ChooseFile(invoiceXmlPath)});
        FromKsefButton(3, "popSaveKsefInvoice");
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    // Takes back the pointer to quiet, which is about to go out of scope. It is done in the test's
    // body and not in the steps, so it happens even if an ASSERT inside them ended them early.
    Docoutput::SetJobProgress(nullptr);

    EXPECT_EQ(refusal, "Numer KSeF musi być pusty albo mieć postać nadawaną przez KSeF (NIP-RRRRMMDD-XXXXXXXXXXXX-XX, "
                       "cyfry i wielkie litery A-F).");
    EXPECT_TRUE(sealedWarning.starts_with("W przypadku faktury, która została wysłana do KSeF")) << sealedWarning;
    ASSERT_NE(id, 0u);
    const std::string upo = Velmocommons::StrConv_Base64Decode(StoredInvoice(id)->InvoiceData<"ksef_upo">().GetValue());
    ASSERT_FALSE(upo.empty());
    // The saved file must be the stored receipt byte for byte. The PDF is a rendering of it, so
    // there the KSeF number is looked for in its text.
    EXPECT_EQ(TestSupport::ReadFile(xmlPath.toStdString()), upo);
    const std::optional<QString> pdf = GuiTest::PdfText(pdfPath);
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->contains(QString::fromLatin1(KsefTest::TFakeKsef::KsefNumber))) << pdf->toStdString();
    // The invoice's XML is the document it was sent as.
    const std::string sent =
        Velmocommons::StrConv_Base64Decode(StoredInvoice(id)->InvoiceData<"ksef_offline_content">().GetValue());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(TestSupport::ReadFile(invoiceXmlPath.toStdString()), sent);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

TEST_F(KsefSendOverKvserver, AnOfflineInvoiceIsResetFromItsStatusWindowStoringOnlyTheResetColumns)
{
    TWindowHost host(*window);
    std::uint32_t id = 0;
    host.drive = [&] {
        TypeInvoice();
        MakeOfflineFromKsefButton();
        ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        id = window->Object()->GetId();
        // One answer for the status window and one for the question that comes with the reset. The
        // checks before and after the press are made in the same window, so they show that its
        // texts and buttons follow the reset without being reopened.
        modals.Answer({
            [](QWidget& modal) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2InvoiceStatusWnd_offline")));
                EXPECT_EQ(Text(modal, "LKsefStatusValue"), QStringLiteral("OFFLINE"));
                EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "ELinkOnline").text().isEmpty());
                EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "ELinkOffline1").text().isEmpty());
                EXPECT_FALSE(GuiTest::Child<QLineEdit>(modal, "ELinkOffline2").text().isEmpty());
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BUpdateOnlineStatus").isEnabled());
                // Unticked in memory only: the reset must not store it.
                Press(modal, "CBRenderQrCodes");
                Press(modal, "BResetOfflineStatus");
                EXPECT_EQ(Text(modal, "LKsefStatusValue"), QString());
                // The context is shown as its type, a space and its number, as in the online test,
                // where the type NIP stands before the digits. With both parts cleared the space
                // is what remains.
                EXPECT_EQ(Text(modal, "LContextValue"), QStringLiteral(" "));
                EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BResetOfflineStatus").isEnabled());
                EXPECT_TRUE(GuiTest::Child<QLineEdit>(modal, "ELinkOffline1").text().isEmpty());
                QTest::keyClick(&modal, Qt::Key_Return);
            },
            Key(QMessageBox::Yes),
        });
        FromKsefButton(7, "popKsefInvoiceStatus");
        EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
        EXPECT_FALSE(window->windowTitle().contains(QStringLiteral("[KSEF"))) << window->windowTitle().toStdString();
        // Loaded before BSave is pressed. Saving the window stores the edited invoice with its
        // unticked box, after which it could no longer be told whether the reset had stored that
        // box as well.
        const std::unique_ptr<Gxdataspace::TRegularInvoice> invoice = StoredInvoice(id);
        const Gxdataspace::TRegularInvoice& stored = *invoice;
        EXPECT_EQ(stored.InvoiceData<"ksef_status">().GetValue(), 0u);
        EXPECT_EQ(stored.InvoiceData<"ksef_mode">().GetValue(), 0u);
        EXPECT_FALSE(stored.InvoiceData<"ksef_offline">().GetValue());
        EXPECT_EQ(stored.InvoiceData<"ksef_offline_content">().GetValue(), "");
        EXPECT_EQ(stored.InvoiceData<"ksef_offline_original_hash">().GetValue(), "");
        EXPECT_EQ(stored.InvoiceData<"ksef_offline_link2_sign">().GetValue(), "");
        EXPECT_EQ(stored.InvoiceData<"ksef_context_id">().GetValue(), "");
        // The pair that proves the narrow save: the server still has the box ticked while the
        // invoice in the window has it unticked. A reset that stored the whole invoice would make
        // both false.
        EXPECT_TRUE(stored.InvoiceData<"ksef_render_qrs">().GetValue());
        EXPECT_FALSE(Edited().InvoiceData<"ksef_render_qrs">().GetValue());
        QTest::mouseClick(&Part<QPushButton>("BSave"), Qt::LeftButton);
    };
    Gxdataspace::TDocumentType kind = 1;
    const Clientcommons::TFactoryContext context{settings,
                                                 host,
                                                 ConnectionTest::Seed().Store(),
                                                 [](Gxdataspace::TCustomer*) {},
                                                 &Gxdataspace::Currencies(),
                                                 0};
    Clientcommons::NewInvoice(kind, false, nullptr, nullptr, context);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

// Two invoices of March 2026 as KSeF lists them: the fake's own and a received one.
std::string MarchPage()
{
    // The rows differ in number, seller and hash, the rest is shared. The amounts agree with each
    // other, 100 + 23 = 123. The invoicing time is 10:00 at +01:00, so the list has to show 09:00
    // UTC.
    const auto invoice = [](const std::string& number, const char* seller, const char* hash) {
        return "{\"ksefNumber\":\"" + number + "\",\"invoiceNumber\":\"FV 12/03/2026\",\"issueDate\":\"2026-03-14\","
               "\"invoicingDate\":\"2026-03-14T10:00:00.000+01:00\",\"seller\":{\"nip\":\"" + seller +
               "\",\"name\":\"Przedsiębiorstwo Źdźbło\"},\"buyer\":{\"identifier\":{\"type\":\"Nip\",\"value\":"
               "\"6570011469\"},\"name\":\"Hurtownia Świętokrzyska S.A.\"},\"netAmount\":100,\"grossAmount\":123,"
               "\"vatAmount\":23,\"currency\":\"PLN\",\"invoicingMode\":\"Online\",\"invoiceType\":\"Vat\","
               "\"invoiceHash\":\"" + hash + "\"}";
    };
    // hasMore is false, so this one page is the whole answer and a single query is expected. The
    // first row's hash has a plus, a slash and padding in it on purpose: the link must come out
    // with each of them dealt with.
    return "{\"hasMore\":false,\"isTruncated\":false,\"invoices\":[" +
           invoice(KsefTest::TFakeKsef::KsefNumber, "5265877635", "a+b/c=") + "," +
           invoice("6570011469-20260314-010000ABCDEF-01", "6570011469", "xyz=") + "]}";
}

TEST_F(KsefSendOverKvserver, TheSentAndReceivedWindowListsAMonthShowsARowOnceDownloadedAndExportsTheMonth)
{
    Authenticate();
    ASSERT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    // Replaces the fake's answer to this request with the page above. It has to be in place before
    // the window is opened and asks for the month.
    fake.Script("POST /invoices/query/metadata", {200, MarchPage()});
    // The fake hands the month's export over in two parts, while the user chooses one file. The
    // saved ZIP must nevertheless open as a single archive with both invoices in it.
    fake.SetExportParts(2);
    const QString zipPath = QString::fromStdString((certificates.folder / "marzec.zip").string());
    const QString selectedPath = QString::fromStdString((certificates.folder / "wybrana.xml").string());
    const QString brokenPath = QString::fromStdString((certificates.folder / "zepsuta.xml").string());
    const QString notXmlPath = QString::fromStdString((certificates.folder / "tekst.xml").string());
    TestSupport::WriteFile(notXmlPath.toStdString(), "to nie jest XML");
    std::string notXml;
    QStringList fileErrors;
    const auto reportPath = [&](const char* name) { return QString::fromStdString((certificates.folder / name).string()); };
    GuiTest::TQuietProgress quiet;
    Docoutput::SetJobProgress(&quiet);
    QString copiedLink;
    std::size_t rows = 0;
    // The popup counterpart of Press: opens the button's menu and takes the item that many Down
    // presses in. It compares no names, so the step numbers below depend directly on the order of
    // items in each menu.
    const auto pressMenuItem = [](QWidget& modal, const char* button, int steps) {
        Press(modal, button);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    };
    // Used twice in the queue, because the same invoice is visualised twice.
    const auto closePage = [](QWidget& modal) {
        EXPECT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceVisualizerHtmlWnd"));
        EXPECT_TRUE(GuiTest::Child<QTextBrowser>(modal, "WebBrowser")
                        .toPlainText()
                        .contains(QString::fromLatin1(KsefTest::TFakeKsef::KsefNumber)));
        QTest::keyClick(&modal, Qt::Key_Escape);
    };
    // The first answer works the window from beginning to end, and the others serve what its
    // presses open. In order: two pages, the structure, the file to save, the broken file with its
    // faults and page, the broken file with its structure, the file that is not XML with its
    // message, the ZIP and three reports. Copying the link opens no window.
    modals.Answer({
        [&](QWidget& modal) {
            EXPECT_EQ(modal.windowTitle(), QString::fromUtf8("Wysłane i otrzymane faktury KSeF"));
            auto& months = GuiTest::Child<Velmocommons::TMonthsListFrame>(modal, "MonthsListFrame").CBDictionary();
            months.setFocus();
            // Home goes to January and two Downs lead on to March, whatever month the window
            // started with.
            QTest::keyClick(&months, Qt::Key_Home);
            QTest::keyClick(&months, Qt::Key_Down);
            QTest::keyClick(&months, Qt::Key_Down);
            auto& year = GuiTest::Child<QSpinBox>(modal, "EYear");
            year.setFocus();
            year.selectAll();
            GuiTest::TypeText(&year, QStringLiteral("2026"));
            // Return in the year starts the listing, and the rows are read straight afterwards, so
            // the query has finished by the time the key press returns.
            QTest::keyClick(&year, Qt::Key_Return);
            auto& list = GuiTest::Child<QTableView>(modal, "InvoicesFrame");
            rows = static_cast<std::size_t>(list.model()->rowCount());
            EXPECT_EQ(list.model()->index(0, 0).data().toString(), QStringLiteral("FV 12/03/2026"));
            EXPECT_EQ(list.model()->index(0, 2).data().toString(), QStringLiteral("2026-03-14 09:00:00 UTC"));
            EXPECT_EQ(list.model()->index(1, 5).data().toString(), QStringLiteral("Hurtownia Świętokrzyska S.A."));
            // Commands on one invoice are disabled until a row is selected, even though the list
            // is filled.
            EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BVisualize").isEnabled());
            list.setFocus();
            // Down may move the current row without selecting it, in which case Space selects it.
            // After either way one row must be selected, since the following presses act on it.
            QTest::keyClick(&list, Qt::Key_Down);
            if (list.selectionModel()->selectedRows().isEmpty())
                QTest::keyClick(&list, Qt::Key_Space);
            ASSERT_EQ(list.selectionModel()->selectedRows().size(), 1);
            EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("Ksef2InvoicesMetadataWnd")));
            // The second visualisation, the structure and the saved file have to be served from
            // the copy fetched for the first. The count of downloads at the end of the test is
            // what checks this.
            Press(modal, "BVisualize");
            Press(modal, "BVisualize");
            Press(modal, "BStructure");
            pressMenuItem(modal, "BLink", 1);
            copiedLink = QApplication::clipboard()->text();
            // Saves the selected invoice to selectedPath, which the next step reads to make the
            // broken file. It therefore has to stay before it.
            pressMenuItem(modal, "BExport", 1);
            // The saved document with an unknown currency and without its issue date, opened as a file.
            std::string broken = TestSupport::ReadFile(selectedPath.toStdString());
            // Changes the first place where the text is found and fails if there is none, so a
            // change in the fake's sample shows up here and not as a missing fault in the errors'
            // list later.
            const auto replace = [&broken](const std::string& from, const std::string& to) {
                const std::size_t at = broken.find(from);
                ASSERT_NE(at, std::string::npos) << from;
                broken.replace(at, from.size(), to);
            };
            replace("<KodWaluty>PLN</KodWaluty>", "<KodWaluty>XYZ</KodWaluty>");
            replace("<P_1>2025-10-31</P_1>", "");
            TestSupport::WriteFile(brokenPath.toStdString(), broken);
            // Item 1 of BTools visualises a file and item 2 shows its structure. The broken file
            // goes through both; the last press goes back to item 1 with the file that is not XML,
            // which ends in a message and no page.
            pressMenuItem(modal, "BTools", 1);
            pressMenuItem(modal, "BTools", 2);
            pressMenuItem(modal, "BTools", 1);
            pressMenuItem(modal, "BExport", 2);
            // Items 1, 2 and 3 save the PDF, HTML and XLS reports, matching the last three file
            // choices in the queue.
            for (int report = 1; report <= 3; ++report)
                pressMenuItem(modal, "BSaveReport", report);
            QTest::keyClick(&modal, Qt::Key_Escape);
        },
        closePage,
        closePage,
        [](QWidget& modal) {
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Struktura faktury KSeF"));
            EXPECT_EQ(GuiTest::Child<QTreeWidget>(modal, "XsdFrame").topLevelItemCount(), 1);
            EXPECT_FALSE(GuiTest::Child<QPushButton>(modal, "BErrors").isEnabled());
            QTest::keyClick(&modal, Qt::Key_Return);
        },
        GuiTest::ChooseFile(selectedPath),
        GuiTest::ChooseFile(brokenPath),
        // The file's faults come first, then its page.
        [&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("KsefInvoiceErrorsWnd"));
            auto& list = GuiTest::Child<QListWidget>(modal, "LBErrors");
            // The texts are only gathered here and compared at the end as a whole list, so their
            // number and order count too.
            for (int row = 0; row < list.count(); ++row)
                fileErrors << list.item(row)->text();
            QTest::keyClick(&modal, Qt::Key_Escape);
        },
        [&](QWidget& modal) {
            ASSERT_EQ(modal.objectName(), QStringLiteral("Ksef2InvoiceVisualizerHtmlWnd"));
            // Faults do not keep the page from being shown: the invoice's number is still on it,
            // and the enabled button leads back to the errors.
            EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BErrors").isEnabled());
            EXPECT_TRUE(GuiTest::Child<QTextBrowser>(modal, "WebBrowser").toPlainText().contains(
                QStringLiteral("FA/YUCFO-4342344706/03/2026")));
            QTest::keyClick(&modal, Qt::Key_Escape);
        },
        GuiTest::ChooseFile(brokenPath),
        [](QWidget& modal) {
            EXPECT_EQ(modal.windowTitle(), QStringLiteral("Struktura faktury KSeF"));
            EXPECT_TRUE(GuiTest::Child<QPushButton>(modal, "BErrors").isEnabled());
            QTest::keyClick(&modal, Qt::Key_Return);
        },
        GuiTest::ChooseFile(notXmlPath),
        Key(QMessageBox::Ok, &notXml),
        GuiTest::ChooseFile(zipPath),
        GuiTest::ChooseFile(reportPath("raport.pdf")),
        GuiTest::ChooseFile(reportPath("raport.html")),
        GuiTest::ChooseFile(reportPath("raport.xls")),
    });
    ksef->ShowInvoicesMetadata(*window);
    EXPECT_TRUE(modals.AllAnswered()) << ::testing::PrintToString(modals.titles);
    EXPECT_EQ(rows, 2u);
    const auto queries = fake.RequestsTo("POST /invoices/query/metadata");
    ASSERT_EQ(queries.size(), 1u);
    // The period ends on the month's last day, the 31st for March, so the chosen month and year
    // both reached the query.
    EXPECT_NE(queries[0].Body.find("\"to\": \"2026-03-31T"), std::string::npos) << queries[0].Body;
    EXPECT_NE(queries[0].Body.find("\"dateType\": \"Invoicing\""), std::string::npos) << queries[0].Body;
    // Shown three times and saved, downloaded once; saved as KSeF gave it.
    EXPECT_EQ(fake.RequestsTo("GET /invoices/ksef/{ksefNumber}").size(), 1u);
    // Compared with the fake's sample to the byte: the file is neither reformatted nor recoded on
    // its way to the disk.
    EXPECT_EQ(TestSupport::ReadFile(selectedPath.toStdString()), KsefTest::TFakeKsef::SampleInvoice());
    // One fault for each of the two changes: the unknown currency is a value not allowed, and the
    // removed issue date is a required element that is missing. Both name the full path of the
    // field.
    EXPECT_EQ(fileErrors, QStringList({QString::fromUtf8("Nieprawidłowa lub niedopuszczalna wartość (\"XYZ\") pola "
                                                         "\"Faktura::Fa::KodWaluty\" struktury KSeF."),
                                       QString::fromUtf8("Niezdefiniowany wymagany element \"Faktura::Fa::P_1\" "
                                                         "struktury KSeF.")}));
    EXPECT_EQ(notXml, "Wskazany plik nie jest dokumentem XML.");
    // Made from the row's seller, its issue date with the day first, and its hash in the URL form
    // of Base64: the plus becomes a minus, the slash an underscore, and the padding is dropped, so
    // a+b/c= ends the link as a-b_c.
    EXPECT_EQ(copiedLink, QStringLiteral("https://qr-demo.ksef.mf.gov.pl/invoice/5265877635/14-03-2026/a-b_c"));
    const auto files = KsefTest::UnzipAll(TestSupport::ReadFile(zipPath.toStdString()));
    // Two invoices from two parts. The first entry is named after its KSeF number, so the order
    // within the archive is checked along with the name.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].first, std::string(KsefTest::TFakeKsef::KsefNumber) + ".xml");
    Docoutput::SetJobProgress(nullptr);
    const std::optional<QString> pdf = GuiTest::PdfText(reportPath("raport.pdf"));
    ASSERT_TRUE(pdf.has_value());
    EXPECT_TRUE(pdf->contains(QStringLiteral("Faktury wysłane do KSeF - Podmiot1 - 03.2026"))) << pdf->toStdString();
    // Each row shows its invoicing mode once, so two occurrences stand for two rows in the PDF.
    EXPECT_EQ(pdf->count(QStringLiteral("Online")), 2) << pdf->toStdString();
    EXPECT_TRUE(pdf->contains(QStringLiteral("Hurtownia"))) << pdf->toStdString();
    const std::string html = TestSupport::ReadFile(reportPath("raport.html").toStdString());
    EXPECT_NE(html.find("<title>Faktury wysłane do KSeF - Podmiot1 - 03.2026</title>"), std::string::npos);
    std::size_t tableRows = 0;
    // Each search starts one character past the last hit, so every opening row tag is counted
    // once: one for the heading and two for the invoices make 3.
    for (std::size_t at = html.find("<tr"); at != std::string::npos; at = html.find("<tr", at + 1))
        ++tableRows;
    EXPECT_EQ(tableRows, 3u) << "the heading and both rows";
    const std::string workbook = TestSupport::ReadFile(reportPath("raport.xls").toStdString());
    // The report with the xls extension is XML text that begins with the UTF-8 byte order mark.
    // The seller's name is then found in it as UTF-8.
    EXPECT_TRUE(workbook.starts_with("\xEF\xBB\xBF<?xml")) << workbook.substr(0, 40);
    EXPECT_NE(workbook.find("Przedsiębiorstwo Źdźbło"), std::string::npos);
    EXPECT_EQ(modals.unexpected, std::vector<std::string>{});
}

} // namespace
