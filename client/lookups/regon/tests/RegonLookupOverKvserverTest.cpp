// The REGON look-up against a real kvserver whose REGON client asks a fake register on 127.0.0.1:
// a search by NIP fills the customer, the customers already in the dictionary are offered only
// when there are some, and what goes wrong comes back to the search window.
#include "client/framework/results/SelectResultFrame.h"
#include "client/lookups/regon/RegonLookup.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// Typed by SearchNip and expected back in the filled customer. SaveDictionaryCustomer stores the
// same number with dashes.
const std::string Nip = "5260250995";

// Builds the element names from the operation: "Wyloguj" with "true" gives a WylogujResponse
// holding a WylogujResult of true. The result goes in as it is, so markup in it must be escaped
// beforehand.
std::string Soap(const std::string& operation, const std::string& result)
{
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><" + operation +
           "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + operation + "Result>" + result + "</" + operation +
           "Result></" + operation + "Response></s:Body></s:Envelope>";
}

// The register's record is XML carried as text inside the SOAP result, so its markup goes through
// FilterEntitiesIn before Soap embeds it.
std::string Found(const std::string& dane)
{
    return Velmocommons::FilterEntitiesIn("<root><dane>" + dane + "</dane></root>");
}

// The empty NrLokalu must leave no trace in the address: street and number make "ul. Świętokrzyska
// 12", postcode and town the second line. The entities in the name let a test see that quotes and
// the ampersand arrive as plain characters.
const std::string CompanyDane = "<Regon>012100784</Regon><Nip>5260250995</Nip>"
                                "<Nazwa>ZAKŁAD &quot;ŁĄKA&quot; &amp; SYN</Nazwa>"
                                "<Miejscowosc>Warszawa</Miejscowosc><KodPocztowy>00-916</KodPocztowy>"
                                "<Ulica>ul. Świętokrzyska</Ulica><NrNieruchomosci>12</NrNieruchomosci><NrLokalu />"
                                "<MiejscowoscPoczty>Warszawa</MiejscowoscPoczty>";

class RegonLookupOverKvserver : public testing::Test
{
protected:
    // The data model is registered once for the suite, before a test creates its first TCustomer.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running against a server that did not
        // start, and prints what the server wrote.
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        // Drops whatever was recorded before the test body, so that Exactions lists just the
        // requests the test itself causes.
        server.recorder.requests.clear();
    }

    // Plays the register: the operation is recognised by its element in the request body, and a
    // body that is neither a login nor a logout is taken for a search. The flag found is read at
    // each search, so a test sets it before it opens the window.
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const auto type = "application/soap+xml";
        if (request.body.find("<ns:Zaloguj>") != std::string::npos) {
            response.set_content(Soap("Zaloguj", "x5f8kqtwvn3sf2bv4bh0"), type);
        } else if (request.body.find("<ns:Wyloguj>") != std::string::npos) {
            response.set_content(Soap("Wyloguj", "true"), type);
        } else {
            // A miss is still a normal HTTP reply with a record in it, one that carries an error
            // code instead of a company. The look-up has to turn it into the message for the user.
            response.set_content(
                Soap("DaneSzukajPodmioty",
                     Found(found ? CompanyDane : "<ErrorCode>4</ErrorCode><ErrorMessagePl>Nie znaleziono</ErrorMessagePl>")),
                type);
        }
    }

    // Types the NIP into the search window and presses Enter.
    GuiTest::TModalAction SearchNip(const QString& screenshot = {})
    {
        // The action runs later, when the window opens, so the screenshot name is copied into it
        // while the fixture is reached through this.
        return [this, screenshot](QWidget& modal) {
            ASSERT_EQ(&modal, &lookup.SearchWnd);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            // The window must open with the cursor in the NIP field, so that the user can type at
            // once.
            ASSERT_EQ(QApplication::focusWidget(), lookup.SearchWnd.ENip);
            // The window object is reused within a test and may still hold the NIP of an earlier
            // search. Clearing it also shows that BSearch goes off for empty fields and comes back
            // on with the typing.
            lookup.SearchWnd.ENip->clear();
            EXPECT_FALSE(lookup.SearchWnd.BSearch->isEnabled());
            GuiTest::TypeText(lookup.SearchWnd.ENip, QString::fromStdString(Nip));
            EXPECT_TRUE(lookup.SearchWnd.BSearch->isEnabled());
            if (!screenshot.isEmpty()) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, screenshot));
            }
            QTest::keyClick(lookup.SearchWnd.ENip, Qt::Key_Return);
        };
    }

    // Lists the recorded requests in sending order as "action/exaction". A request without an
    // extended action ends in the slash, so the dictionary query reads "3/" and the REGON search
    // "51/63".
    std::vector<std::string> Exactions() const
    {
        std::vector<std::string> sent;
        for (const Datacore::TRequest& request : server.recorder.requests) {
            sent.push_back(TLoggedInKvServer::Field(request, "action") + "/" +
                           TLoggedInKvServer::Field(request, "exaction"));
        }
        return sent;
    }

    // Seeds a customer straight into the store and returns its id, to compare with the one the
    // look-up picks. The NIP has dashes while the tests type bare digits, so finding it shows that
    // the comparison ignores the dashes.
    std::uint32_t SaveDictionaryCustomer(const std::string& name)
    {
        Gxdataspace::TCustomer customer;
        customer.Prop<"name">().SetValue(name);
        customer.Prop<"nip">().SetValue("526-025-09-95");
        return ConnectionTest::Seed().Save(customer, {.dictionaryParam = 1});
    }

    // The order of these members matters: server takes the address of regon for its configuration,
    // and lookup takes the recorder of server. Members are built from top to bottom and destroyed
    // in reverse, so each one outlives those that use it.
    RegisterTest::TFakeHttpServer regon{
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};
    TLoggedInKvServer server{"[REGON]\nServiceUrl=" + regon.BaseUrl() +
                             "wsBIR/UslugaBIRzewnPubl.svc\nUserKey=abcde12345abcde12345\n"};
    TRegonLookup lookup{server.recorder};
    QWidget parent;
    bool found = true;
};

TEST_F(RegonLookupOverKvserver, ASearchByNipFillsTheCustomer)
{
    Gxdataspace::TCustomer customer;
    // A value the company document does not contain, to show that filling leaves the customer's
    // own REGON alone.
    customer.Prop<"regon">().SetValue("kept");
    // The actions are used up in the order the windows open: first the search, then the company
    // found. AllModalsAnswered afterwards shows that none was left over.
    GuiTest::AnswerModals({SearchNip(QStringLiteral("RegonClientWnd")), [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.CompanyInfoWnd);
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("RegonClientCompanyInfoWnd")));
                               EXPECT_EQ(lookup.CompanyInfoWnd.ERegon->text(), QStringLiteral("012100784"));
                               // The identifier is shown but cannot be edited, unlike the name,
                               // which is corrected below.
                               EXPECT_FALSE(lookup.CompanyInfoWnd.ERegon->isEnabled());
                               EXPECT_EQ(lookup.CompanyInfoWnd.MAddress->toPlainText(),
                                         QStringLiteral("ul. Świętokrzyska 12\n00-916 Warszawa"));
                               // The user corrects the name before taking it.
                               lookup.CompanyInfoWnd.EName->selectAll();
                               // The two trailing blanks are deliberate: the customer must get the
                               // name without them.
                               GuiTest::TypeText(lookup.CompanyInfoWnd.EName, QStringLiteral("Zakład Łąka  "));
                               QTest::keyClick(lookup.CompanyInfoWnd.EName, Qt::Key_Return);
                           }});
    const TRegonLookup::TFillOutcome outcome = lookup.FillCustomer(customer, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(outcome.filled);
    EXPECT_EQ(outcome.picked, nullptr);
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "Zakład Łąka");
    // The text box gave the line break as a bare \n; the customer gets it as \r\n.
    EXPECT_EQ(customer.Prop<"address">().GetValue(), "ul. Świętokrzyska 12\r\n00-916 Warszawa");
    EXPECT_EQ(customer.Prop<"nip">().GetValue(), Nip);
    EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), 1u);
    EXPECT_EQ(customer.Prop<"regon">().GetValue(), "kept");
    // No customer has the NIP: the dictionary window's query (sent through the connection too)
    // found none, so it never showed, and the server was not asked whether the NIP is known.
    EXPECT_EQ(Exactions(), (std::vector<std::string>{"3/", "51/63"}));
    // The search is the last request recorded, so back() is the one that carried the NIP.
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.back(), "nip"), Nip);
}

TEST_F(RegonLookupOverKvserver, CustomersAlreadyInTheDictionaryAreOfferedFirst)
{
    const std::uint32_t existing = SaveDictionaryCustomer("Łąka w słowniku");
    // Pick: the customer of the dictionary, loaded; nothing searched in REGON.
    GuiTest::AnswerModals({SearchNip(), [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.DictionaryHost);
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               // The columns are fitted some time after the window shows, so the
                               // test lets events run until then; otherwise the screenshot could
                               // catch an unfinished grid.
                               EXPECT_TRUE(QTest::qWaitFor([&] { return lookup.DictionaryWnd->Frame().ColumnsFitted(); }));
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("RegonClientCompaniesFromDictionaryWnd")));
                               EXPECT_EQ(lookup.DictionaryWnd->Frame().GetRecordCount(), 1);
                               // Focus starts on BPick, so Enter alone takes the offered customer.
                               EXPECT_EQ(QApplication::focusWidget(), lookup.DictionaryWnd->Part("BPick"));
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                           }});
    Gxdataspace::TCustomer customer;
    TRegonLookup::TFillOutcome outcome = lookup.FillCustomer(customer, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Picking is a separate outcome from filling: the loaded customer comes back in picked, filled
    // stays false and the customer passed in keeps its empty name.
    EXPECT_FALSE(outcome.filled);
    ASSERT_NE(outcome.picked, nullptr);
    EXPECT_EQ(outcome.picked->GetId(), existing);
    EXPECT_EQ(outcome.picked->Prop<"name">().GetValue(), "Łąka w słowniku");
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "");

    // Continue goes on to REGON; Cancel there returns to the search window, kept as typed.
    server.recorder.requests.clear();
    // Four windows in a row: search, dictionary, company, search again. The last one is the same
    // window reopened by the look-up after Cancel, not a second call of FillCustomer.
    GuiTest::AnswerModals({SearchNip(),
                           [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               lookup.DictionaryWnd->findChild<QPushButton*>(QStringLiteral("BIgnore"))->click();
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.CompanyInfoWnd);
                               lookup.CompanyInfoWnd.BCancel->click();
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.SearchWnd);
                               EXPECT_EQ(lookup.SearchWnd.ENip->text(), QString::fromStdString(Nip));
                               // Escape in the search window ends the whole look-up, with nothing
                               // filled and nothing picked.
                               QTest::keyClick(&modal, Qt::Key_Escape);
                           }});
    outcome = lookup.FillCustomer(customer, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_FALSE(outcome.filled);
    EXPECT_EQ(outcome.picked, nullptr);
    // The dictionary window's query, then the REGON search.
    EXPECT_EQ(Exactions(), (std::vector<std::string>{"3/", "51/63"}));
}

// NewCustomer takes another path than FillCustomer: it sends request 64 and asks a yes or no
// question instead of opening the dictionary window.
TEST_F(RegonLookupOverKvserver, TheListsAskTheServerWhetherTheNipIsKnown)
{
    SaveDictionaryCustomer("Już jest");
    QString prompt;
    // The text of the box is kept in prompt and checked after the look-up returns.
    GuiTest::AnswerModals({SearchNip(), GuiTest::PressAndKeep(QMessageBox::No, prompt)});
    EXPECT_EQ(lookup.NewCustomer(&parent), nullptr);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(prompt.startsWith(QStringLiteral("Słownik kontrahentów zawiera już"))) << prompt.toStdString();
    // Answering No stops before REGON: the check was sent, but no "51/63" follows it.
    EXPECT_EQ(Exactions(), (std::vector<std::string>{"51/64"}));

    // Yes goes on to the company window, where the data is taken unedited.
    GuiTest::AnswerModals({SearchNip(), GuiTest::Press(QMessageBox::Yes),
                           [&](QWidget&) { lookup.CompanyInfoWnd.BSelect->click(); }});
    const std::unique_ptr<Gxdataspace::TCustomer> made = lookup.NewCustomer(&parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Prop<"name">().GetValue(), "ZAKŁAD \"ŁĄKA\" & SYN");
    // The new customer has not been stored, so its id is 0, although one with the same NIP exists.
    EXPECT_EQ(made->GetId(), 0u);
}

TEST_F(RegonLookupOverKvserver, WhatGoesWrongReturnsToTheSearchWindow)
{
    found = false;
    QString none;
    QString notFound;
    // A message box over the search window is answered from inside its action, which the box
    // interrupts: the answer is queued just before.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Enter with all fields empty still starts the search and must bring up the message. The
        // key press returns once the box is closed, and the search window has to be open still.
        lookup.SearchWnd.ClearIdentifiers();
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, none)});
        QTest::keyClick(lookup.SearchWnd.ENip, Qt::Key_Return);
        EXPECT_TRUE(modal.isVisible());
        GuiTest::TypeText(lookup.SearchWnd.ERegon, QStringLiteral("012100784"));
        // Two answers are queued before the key press: one for the "not found" box and one for the
        // search window that opens again. It must still show the REGON, so the user can correct it
        // instead of typing it anew.
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, notFound), [&](QWidget& again) {
                                   ASSERT_EQ(&again, &lookup.SearchWnd);
                                   EXPECT_EQ(lookup.SearchWnd.ERegon->text(), QStringLiteral("012100784"));
                                   lookup.SearchWnd.BCancel->click();
                               }});
        QTest::keyClick(lookup.SearchWnd.ERegon, Qt::Key_Return);
    }});
    Gxdataspace::TCustomer customer;
    EXPECT_FALSE(lookup.FillCustomer(customer, &parent).filled);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(none, QStringLiteral("Należy podać identyfikator."));
    EXPECT_EQ(notFound, QStringLiteral("Nie znaleziono podmiotu o podanym identyfikatorze."));
    // A search by REGON checks no customers and sends an empty NIP.
    EXPECT_EQ(Exactions(), (std::vector<std::string>{"51/63"}));
    EXPECT_EQ(TLoggedInKvServer::Field(server.recorder.requests.back(), "nip"), "");
}

} // namespace
