// The customer frame's registers menu bound to the look-ups, against a real kvserver whose register
// clients ask one fake register on 127.0.0.1: REGON fills the frame's edits, VIES keeps a name the
// service does not know, and the VAT payer register is asked for the digits of the frame's NIP.
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/forms/BaseForm.h"
#include "client/lookups/customers/CustomerLookups.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// Wraps a result in the SOAP reply of the named operation: "Zaloguj" gives ZalogujResponse around
// ZalogujResult. The result is pasted in as it stands, so one that holds markup has to be prepared
// by the caller, as Company is with FilterEntitiesIn.
std::string RegonSoap(const std::string& operation, const std::string& result)
{
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><" + operation +
           "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + operation + "Result>" + result + "</" + operation +
           "Result></" + operation + "Response></s:Body></s:Envelope>";
}

const std::string Company = Velmocommons::FilterEntitiesIn(
    "<root><dane><Regon>012100784</Regon><Nip>5260250995</Nip><Nazwa>ŁĄKA SP. Z O.O.</Nazwa>"
    "<Miejscowosc>Kraków</Miejscowosc><KodPocztowy>30-001</KodPocztowy><Ulica>ul. Długa</Ulica>"
    "<NrNieruchomosci>5</NrNieruchomosci><NrLokalu /><MiejscowoscPoczty>Kraków</MiejscowoscPoczty></dane></root>");

// A valid number whose name and address come back as "---", the case in which the frame's own name
// has to survive.
const std::string ViesUnknownTrader =
    "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
    "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
    "<ns2:countryCode>EL</ns2:countryCode><ns2:vatNumber>123456789</ns2:vatNumber>"
    "<ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>true</ns2:valid><ns2:name>---</ns2:name>"
    "<ns2:address>---</ns2:address></ns2:checkVatResponse></env:Body></env:Envelope>";

// Each test drives a real frame, look-ups and kvserver, and only the registers behind the server
// are faked. The order of the members matters: registers comes first because the server's settings
// need its address, and lookups follows the server because it is built on the server's recorder.
class CustomerLookupsOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A server that failed to start ends the set-up here, with its output in the failure
        // message, instead of failing later in each look-up.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        frame = new Clientdictionaries::TCustomerFrame(&host);
        (new QVBoxLayout(&host))->addWidget(frame);
        // The customer has to be set before a command runs, because the look-ups return at once
        // when FCustomer is null.
        frame->FCustomer = &customer;
        lookups.Bind(*frame);
        frame->ObjectToControls();
        host.show();
        server.recorder.requests.clear();
    }

    // Plays all the registers, told apart by the path: /wsBIR/ is REGON, /taxation_customs/ is
    // VIES, and everything else counts as the VAT payer register. It runs on a thread of the HTTP
    // server, not on the test's.
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        if (request.path.starts_with("/wsBIR/")) {
            // The REGON operations share one address, so the element in the body decides. A body
            // with neither the login nor the logout element is taken for the company search and
            // gets Company.
            const char* operation = request.body.find("<ns:Zaloguj>") != std::string::npos   ? "Zaloguj"
                                    : request.body.find("<ns:Wyloguj>") != std::string::npos ? "Wyloguj"
                                                                                              : "DaneSzukajPodmioty";
            const std::string result = std::string(operation) == "Zaloguj"   ? "x5f8kqtwvn3sf2bv4bh0"
                                       : std::string(operation) == "Wyloguj" ? "true"
                                                                             : Company;
            response.set_content(RegonSoap(operation, result), "application/soap+xml");
        } else if (request.path.starts_with("/taxation_customs/")) {
            response.set_content(ViesUnknownTrader, "text/xml;charset=UTF-8");
        } else {
            // The test reads vatTargets from its own thread, so both sides take the mutex.
            const std::lock_guard lock(mutex);
            vatTargets.push_back(request.target);
            // An error reply is enough here, since the test looks at the request that arrived and
            // at the message box that follows.
            response.status = 400;
            response.set_content(R"({"code":"WL-113","message":"Brak"})", "application/json");
        }
    }

    RegisterTest::TFakeHttpServer registers{
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};
    // The settings point each register at the same fake server under its own path, which is what
    // lets Answer tell them apart. The address already ends with a slash, so the paths are added
    // without one, and the VAT payer register gets the bare address and falls into Answer's last
    // branch.
    TLoggedInKvServer server{"[REGON]\nServiceUrl=" + registers.BaseUrl() +
                             "wsBIR/UslugaBIRzewnPubl.svc\nUserKey=abcde12345abcde12345\n[VIES]\nServiceUrl=" +
                             registers.BaseUrl() + "taxation_customs/vies/services/checkVatService\n[VATREGISTER]\nApiUrl=" +
                             registers.BaseUrl() + "\n"};
    TCustomerLookups lookups{server.recorder};
    Velmocommons::TBaseForm host{"CustomerWnd"};
    // Owned by host as its Qt child, so the fixture does not delete it.
    Clientdictionaries::TCustomerFrame* frame = nullptr;
    Gxdataspace::TCustomer customer;
    std::mutex mutex;
    std::vector<std::string> vatTargets;
};

// Answers the REGON search of the company's NIP, takes its preview, and saves what came in the
// customer editor.
void AnswerAddFromRegon(TCustomerLookups& lookups, Clientdictionaries::TCustomerWnd& editor, const char* shot)
{
    // The handlers answer the modal windows in the order in which they open: search, preview,
    // editor. They run after this function has returned, when the caller triggers the command, so
    // shot is captured by value, while lookups and editor refer to objects that the test keeps
    // alive.
    GuiTest::AnswerModals({[&](QWidget&) {
                GuiTest::TypeText(lookups.RegonLookup.SearchWnd.ENip, QStringLiteral("5260250995"));
                lookups.RegonLookup.SearchWnd.BSearch->click();
            },
            [&](QWidget&) { lookups.RegonLookup.CompanyInfoWnd.BSelect->click(); },
            [&editor, shot](QWidget& modal) {
                // A failed ASSERT leaves only this handler, not the test, so the callers check the
                // outcome again through AllModalsAnswered and the editor's FObjectId.
                ASSERT_EQ(&modal, &editor);
                EXPECT_EQ(GuiTest::Child<QLineEdit>(*editor.CustomerFrame, "EName").text(), QStringLiteral("ŁĄKA SP. Z O.O."));
                if (shot != nullptr) {
                    EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QString::fromLatin1(shot)));
                }
                editor.BSave->click();
            }});
}

// Follows one customer from the list's command through REGON and the editor into the store, and
// back into the list as the selected row.
TEST_F(CustomerLookupsOverKvserver, TheCustomersListAddsACustomerFoundInRegon)
{
    Clientdictionaries::TCustomerWnd editor{server.connection};
    Clientdictionaries::TCustomersListViewWnd view;
    Clientdictionaries::TCustomersListWnd list(server.recorder, editor, view);
    // The command stays hidden until SetRegonSource gives the list something to call.
    EXPECT_FALSE(list.Action("ARegon")->isVisible()) << "no source, no command";
    list.SetRegonSource(lookups.NewCustomerSource());
    EXPECT_TRUE(list.Action("ARegon")->isVisible());
    EXPECT_EQ(list.Action("ARegon")->text(), QStringLiteral("Dodaj z REGON..."));
    list.resize(900, 400);
    list.show();
    list.PrepareQuery();
    list.RunQuery();
    // The list starts empty, so the single row counted later can only be the customer added here.
    ASSERT_EQ(list.Frame().GetRecordCount(), 0);

    // The answers are queued first, because trigger() opens the modal windows and does not return
    // until they are closed.
    AnswerAddFromRegon(lookups, editor, nullptr);
    list.Action("ARegon")->trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // A nonzero id shows that the editor really saved the customer, and it is the key the list
    // must have selected.
    ASSERT_NE(editor.FObjectId, 0U);
    ASSERT_EQ(list.Frame().GetRecordCount(), 1);
    EXPECT_EQ(list.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.FObjectId});
    // Loads the record afresh by its id, so the check covers what was stored and not what the
    // editor still holds.
    Gxdataspace::TCustomer stored;
    stored.SetId(editor.FObjectId);
    ConnectionTest::Seed().Load(stored);
    EXPECT_EQ(stored.Prop<"name">().GetValue(), "ŁĄKA SP. Z O.O.");
    EXPECT_EQ(stored.Prop<"nip">().GetValue(), "5260250995");
}

// The pick window must end with the new customer selected, so that the user can take it without
// searching for it again.
TEST_F(CustomerLookupsOverKvserver, TheCustomersPickWindowAddsOneFromRegonToPickAtOnce)
{
    Clientdictionaries::TCustomerWnd editor{server.connection};
    Clientdictionaries::TCustomersListViewWnd view;
    Clientdictionaries::TCustomersPickWnd pick(server.recorder, editor, view);
    pick.SetRegonSource(lookups.NewCustomerSource());
    pick.SearchColumn = 422;
    pick.RelationRange = 3;
    pick.resize(760, 420);
    pick.PrepareQuery();
    pick.RunQuery();
    pick.show();
    EXPECT_TRUE(pick.findChild<QPushButton*>(QStringLiteral("BRegon"))->isVisible());
    EXPECT_TRUE(GuiTest::SaveScreenshots(pick, QStringLiteral("CustomersPickWndRegon")));

    AnswerAddFromRegon(lookups, editor, "CustomerWndFromRegon");
    pick.findChild<QPushButton*>(QStringLiteral("BRegon"))->click();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(editor.FObjectId, 0U);
    EXPECT_EQ(pick.Frame().SelectedKeys(), std::vector<std::int64_t>{editor.FObjectId}) << "ready to be picked";
}

// Starts from the frame's own menu action, so it also covers the handlers set by Bind. The search
// and preview windows are answered, then the edits are compared with the fields of Company.
TEST_F(CustomerLookupsOverKvserver, RegonFillsTheFramesEdits)
{
    // isHidden tells whether the button itself was hidden, which is what Bind changes through
    // SetLookupsShown.
    EXPECT_FALSE(GuiTest::Child<QPushButton>(*frame, "BRegisters").isHidden());
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookups.RegonLookup.SearchWnd);
                               GuiTest::TypeText(lookups.RegonLookup.SearchWnd.ENip, QStringLiteral("5260250995"));
                               lookups.RegonLookup.SearchWnd.BSearch->click();
                           },
                           [&](QWidget&) { lookups.RegonLookup.CompanyInfoWnd.BSelect->click(); }});
    GuiTest::Child<QAction>(*frame, "popRegon").trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*frame, "EName").text(), QStringLiteral("ŁĄKA SP. Z O.O."));
    // The street and the house number arrive as separate fields, "ul. Długa" and "5", and the
    // address has to begin with the two joined. The empty flat number adds nothing before that
    // point.
    EXPECT_TRUE(GuiTest::Child<QPlainTextEdit>(*frame, "MAddress").toPlainText().startsWith(QStringLiteral("ul. Długa 5"))) << GuiTest::Child<QPlainTextEdit>(*frame, "MAddress").toPlainText().toStdString();
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*frame, "ENIP").text(), QStringLiteral("5260250995"));
    // Read from the customer and not from an edit: the plain ten-digit number gives type 1, while
    // the EL number in the VIES test gives 2.
    EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), 1u);
}

// The name and number are typed into the edits only, so the test also depends on Vies copying them
// to the customer before it opens the request window.
TEST_F(CustomerLookupsOverKvserver, ViesKeepsANameTheServiceDoesNotKnow)
{
    GuiTest::Child<QLineEdit>(*frame, "EName").setText(QStringLiteral("Grecka firma"));
    GuiTest::Child<QLineEdit>(*frame, "ENIP").setText(QStringLiteral("EL123456789"));
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookups.ViesLookup.RequestWnd);
                               // The prefix of "EL123456789" has become the country code of the
                               // request.
                               EXPECT_EQ(lookups.ViesLookup.RequestWnd.GetInput().countrycode, "EL");
                               lookups.ViesLookup.RequestWnd.BCheck->click();
                           },
                           [&](QWidget&) { lookups.ViesLookup.ReportWnd.BSelect->click(); }});
    GuiTest::Child<QAction>(*frame, "popVies").trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // The service answered "---" for the name, and taking the report must not write that over the
    // typed one.
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*frame, "EName").text(), QStringLiteral("Grecka firma"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(*frame, "ENIP").text(), QStringLiteral("EL123456789"));
    EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), 2u);
}

// The typed "PL 526-025-09-95" must lose its prefix, space and dashes and reach the register as
// 5260250995.
TEST_F(CustomerLookupsOverKvserver, TheVatRegisterIsAskedForTheNipsDigits)
{
    GuiTest::Child<QLineEdit>(*frame, "ENIP").setText(QStringLiteral("PL 526-025-09-95"));
    QString message;
    // Three windows in turn: the request, the message box raised by the error reply, and the
    // request window again, which stays open after a failure and has to be cancelled for trigger()
    // to return.
    GuiTest::AnswerModals({[&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookups.VatRegisterLookup.RequestWnd);
                               lookups.VatRegisterLookup.RequestWnd.BCheck->click();
                           },
                           GuiTest::PressAndKeep(QMessageBox::Ok, message),
                           [&](QWidget&) { lookups.VatRegisterLookup.RequestWnd.BCancel->click(); }});
    GuiTest::Child<QAction>(*frame, "popVatRegister").trigger();
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(message.isEmpty());
    const std::lock_guard lock(mutex);
    // Exactly one request may go out. The size is asserted before front() is read, as front() on
    // an empty vector is undefined.
    ASSERT_EQ(vatTargets.size(), 1u);
    // Only the beginning is compared, so the date sent with the request does not matter.
    EXPECT_TRUE(vatTargets.front().starts_with("/api/search/nip/5260250995?date=")) << vatTargets.front();
}

} // namespace
