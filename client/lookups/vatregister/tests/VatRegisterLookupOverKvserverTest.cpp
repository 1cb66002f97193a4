// The VAT payer register look-up against a real kvserver whose register client asks a fake
// register on 127.0.0.1: the customer's NIP searched as digits on the chosen reporting date, the
// basic and the full report with their PDF read back by pdftotext, the choice among several
// entities, and an answer without entities.
#include "client/lookups/vatregister/OfflineTextBrowser.h"
#include "client/lookups/vatregister/VatRegisterLookup.h"
#include "client/lookups/vatregister/VatRegisterReportMenu.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// The name goes into the JSON unescaped, so a caller must pass quotes already escaped as \\\". The
// null workingAddress makes the windows fall back to the residence address, and the single partner
// and empty representative list give the full report one filled and one empty section.
std::string Subject(const std::string& name, const std::string& nip)
{
    return R"({"name":")" + name + R"(","nip":")" + nip +
           R"(","statusVat":"Czynny","regon":"012345678","pesel":null,"krs":null,)"
           R"("residenceAddress":"UL. DŁUGA 1, 00-001 WARSZAWA","workingAddress":null,"representatives":[],)"
           R"("authorizedClerks":[],"partners":[{"companyName":"WSPÓLNIK SP. Z O.O.","firstName":null,)"
           R"("lastName":null,"pesel":null,"nip":"1234563218"}],"registrationLegalDate":"2010-01-04",)"
           R"("registrationDenialBasis":null,"registrationDenialDate":null,"restorationBasis":null,)"
           R"("restorationDate":null,"removalBasis":null,"removalDate":null,)"
           R"("accountNumbers":["61109010140000071219812874"],"hasVirtualAccounts":false})";
}

// The register answers as of the asked day; its request was made on another.
std::string Result(const std::string& members)
{
    // The time is written day first, so 01-02-2024 is 1 February; the basic report is expected to
    // show it as 2024-02-01 10:15:30.
    return R"({"result":{)" + members + R"(,"requestDateTime":"01-02-2024 10:15:30","requestId":"aBc-12"}})";
}

// Chooses path in the PDF save dialog.
GuiTest::TModalAction SavePdfAs(const QString& path)
{
    return GuiTest::ChooseFile(path);
}

class VatRegisterLookupOverKvserver : public testing::Test
{
protected:
    // Runs once before the suite's first test, ahead of the TCustomer that a test creates.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.Ready()) << server.Output();
        ASSERT_TRUE(folder.isValid());
        GuiTest::UseClientLanguages(0);
        // Drops whatever was recorded before the test body, so the later count covers the
        // look-up's own requests.
        server.recorder.requests.clear();
    }

    // Stands in for the register: each asked target is kept for the test to compare, under the
    // mutex because the HTTP handler can run on another thread than the test.
    void Answer(const httplib::Request& request, httplib::Response& response)
    {
        const std::lock_guard lock(mutex);
        targets.push_back(request.target);
        // The path decides the shape of the answer. A bank account search returns a \"subjects\"
        // array with three entities, while any other search returns one object under \"subject\".
        response.set_content(request.target.find("bank-account") == std::string::npos
                                 ? Result(R"("subject":)" + Subject(R"(PRZEDSIĘBIORSTWO \"ŁĄCZNOŚĆ\" & SYN)", "5260250995"))
                                 : Result(R"("subjects":[)" + Subject("PIERWSZA", "1111111111") + "," +
                                          Subject("DRUGA", "2222222222") + "," + Subject("TRZECIA", "3333333333") + "]"),
                             "application/json");
    }

    // Must stay declared before server, whose initialiser reads the base URL; members are
    // initialised in declaration order.
    RegisterTest::TFakeHttpServer registry{
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};
    TLoggedInKvServer server{"[VATREGISTER]\nApiUrl=" + registry.BaseUrl() + "\n"};
    // Works through the recorder, so that the test can inspect the requests sent to the server.
    TVatRegisterLookup lookup{server.recorder};
    QWidget parent;
    QTemporaryDir folder;
    std::mutex mutex;
    std::vector<std::string> targets;
};

// Follows one customer from the NIP with its prefix and dashes to both PDF files. The handlers
// below are defined first and run later, while CheckCustomer blocks in its modal windows; they
// check the windows, and the body checks the request and the files afterwards.
TEST_F(VatRegisterLookupOverKvserver, TheCustomersNipGivesTheBasicAndTheFullReport)
{
    Gxdataspace::TCustomer customer;
    customer.Prop<"nip">().SetValue("PL 526-025-09-95");
    const QString basicPdf = folder.filePath(QStringLiteral("podstawowy.pdf"));
    const QString fullPdf = folder.filePath(QStringLiteral("pelny.pdf"));
    // Filled by the full report's handler while that window is open, and compared after it has
    // closed.
    QString pageFile;
    bool pageFileExisted = false;
    QString pageText;

    // Expects the window already filled from the customer: NIP chosen, digits only, the cursor in
    // that field and the REGON field disabled.
    const auto request = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &lookup.RequestWnd);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_TRUE(lookup.RequestWnd.RBNip->isChecked());
        EXPECT_EQ(lookup.RequestWnd.ENip->text(), QStringLiteral("5260250995"));
        EXPECT_EQ(QApplication::focusWidget(), lookup.RequestWnd.ENip);
        EXPECT_FALSE(lookup.RequestWnd.ERegon->isEnabled());
        // A fixed day that differs from the day of the register's answer, so mixing up the two
        // dates would show in the checks below.
        lookup.RequestWnd.ReportingDateFrame->SetDate(*Velmocommons::TryEncodeDate(2024, 1, 15));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("VatRegisterClientRequestWnd")));
        // Return in the NIP field is enough to start the search; no button is clicked.
        QTest::keyClick(lookup.RequestWnd.ENip, Qt::Key_Return);
    };
    // Declared before the basic report's handler, which captures it and queues it.
    const auto full = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &lookup.FullReportWnd);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Read while the window is open, because the page file is expected to be gone afterwards.
        pageFile = lookup.FullReportWnd.HtmlFileName();
        pageFileExisted = QFile::exists(pageFile);
        pageText = lookup.FullReportWnd.HtmlFrame->toPlainText();
        EXPECT_FALSE(lookup.FullReportWnd.HtmlFrame->openLinks());
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("VatRegisterClientFullReportWnd")));
        // The answer is queued before the trigger, since the save dialog blocks inside trigger()
        // until something answers it.
        GuiTest::AnswerModals({SavePdfAs(fullPdf)});
        lookup.FullReportWnd.Menu->popSaveToPdf->trigger();
        lookup.FullReportWnd.BClose->click();
    };
    // Checks the short report, saves it, opens the full report from it and then closes it. Each
    // step queues its answer just before the action that opens the next modal window.
    const auto basic = [&](QWidget& modal) {
        ASSERT_EQ(&modal, &lookup.BasicReportWnd);
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(lookup.BasicReportWnd.EName->text(), QStringLiteral("PRZEDSIĘBIORSTWO \"ŁĄCZNOŚĆ\" & SYN"));
        // Dated by the reporting date asked about, not by the day the register was asked.
        EXPECT_EQ(lookup.BasicReportWnd.LStatus->text(), QStringLiteral("Bieżący status (2024-01-15):"));
        EXPECT_EQ(lookup.BasicReportWnd.LStatusValue->text(), QStringLiteral("CZYNNY"));
        EXPECT_EQ(lookup.BasicReportWnd.ERequestDateTime->text(), QStringLiteral("2024-02-01 10:15:30"));
        EXPECT_EQ(lookup.BasicReportWnd.EResidenceAddress->text(), QStringLiteral("UL. DŁUGA 1, 00-001 WARSZAWA"));
        EXPECT_EQ(lookup.BasicReportWnd.LResidenceAddress->text(), QStringLiteral("Adres siedziby:"));
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("VatRegisterClientBasicReportWnd")));
        GuiTest::AnswerModals({SavePdfAs(basicPdf)});
        lookup.BasicReportWnd.Menu->popSaveToPdf->trigger();
        GuiTest::AnswerModals({full});
        lookup.BasicReportWnd.BFullReport->click();
        // Closing the basic report brings Lookup's loop back to the request window, so a handler
        // must be waiting to leave it with Escape. Without one the loop would not end.
        GuiTest::AnswerModals({[&](QWidget& again) {
            ASSERT_EQ(&again, &lookup.RequestWnd);
            QTest::keyClick(&again, Qt::Key_Escape);
        }});
        lookup.BasicReportWnd.BClose->click();
    };
    // Only the first two windows are queued here; the handlers queue the rest as they go.
    GuiTest::AnswerModals({request, basic});
    lookup.CheckCustomer(customer, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());

    // One request serves the basic report, the full report and both PDF files, as all of them use
    // the answer already read.
    ASSERT_EQ(server.recorder.requests.size(), 1u);
    const Datacore::TRequest& sent = server.recorder.requests.front();
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "exaction"), "67");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "vatregfld_nip"), "5260250995");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "vatregfld_reportingdate"), "2024-01-15");
    // Shows that the digits and the chosen date travel through the server to the register: \"PL
    // 526-025-09-95\" arrives as 5260250995.
    EXPECT_EQ(targets, std::vector<std::string>{"/api/search/nip/5260250995?date=2024-01-15"});

    EXPECT_TRUE(pageFileExisted);
    EXPECT_TRUE(pageFile.endsWith(QStringLiteral(".html"))) << pageFile.toStdString();
    EXPECT_FALSE(QFile::exists(pageFile)) << "the page's file goes with the window";
    // The 26 digits of the account are shown as two digits followed by groups of four.
    EXPECT_TRUE(pageText.contains(QStringLiteral("61 1090 1014 0000 0712 1981 2874"))) << pageText.toStdString();

    // The optional is empty when no text could be had from the PDF, so it is asserted before it is
    // dereferenced.
    const std::optional<QString> basicText = GuiTest::PdfText(basicPdf);
    ASSERT_TRUE(basicText.has_value());
    for (const char* expected : {"RAPORT PODSTAWOWY Z WYKAZU PODATNIKÓW VAT", "PRZEDSIĘBIORSTWO \"ŁĄCZNOŚĆ\" & SYN",
                                 "Bieżący status (2024-01-15):", "CZYNNY", "Adres siedziby:",
                                 "2024-02-01 10:15:30", "aBc-12"}) {
        EXPECT_TRUE(basicText->contains(QString::fromUtf8(expected))) << expected << "\n" << basicText->toStdString();
    }
    // Account numbers belong to the full report only, where the next checks look for them.
    EXPECT_FALSE(basicText->contains(QStringLiteral("Numery rachunków")));
    const std::optional<QString> fullText = GuiTest::PdfText(fullPdf);
    ASSERT_TRUE(fullText.has_value());
    for (const char* expected : {"RAPORT Z WYKAZU PODATNIKÓW VAT", "Numery rachunków bankowych",
                                 "61 1090 1014 0000 0712 1981 2874", "Wspólnicy", "WSPÓLNIK SP. Z O.O.",
                                 "Reprezentanci", "Brak lub brak danych", "2010-01-04", "Parametry zapytania"}) {
        EXPECT_TRUE(fullText->contains(QString::fromUtf8(expected))) << expected << "\n" << fullText->toStdString();
    }
}

// Covers the path with a choice: request, list, report, list again, request again. The five
// handlers follow that order, and each one closes or confirms its window so that the next can
// open.
TEST_F(VatRegisterLookupOverKvserver, OneOfSeveralEntitiesIsChosenForTheReport)
{
    Vatentities::TVatRegisterReport report;
    report.SearchValueType = vstBankAccount;
    // Typed with spaces on purpose; the request window is expected to show the digits alone.
    report.BankAccount = "61 1090 1014 0000 0712 1981 2874";
    QString reported;
    GuiTest::AnswerModals(
        {[&](QWidget& modal) {
             ASSERT_TRUE(GuiTest::ActivateWindow(modal));
             EXPECT_TRUE(lookup.RequestWnd.RBBankAccount->isChecked());
             EXPECT_EQ(lookup.RequestWnd.EBankAccount->text(), QStringLiteral("61109010140000071219812874"));
             lookup.RequestWnd.BCheck->click();
         },
         [&](QWidget& modal) {
             ASSERT_EQ(&modal, &lookup.SelectEntityWnd);
             ASSERT_TRUE(GuiTest::ActivateWindow(modal));
             ASSERT_EQ(lookup.SelectEntityWnd.ListView->topLevelItemCount(), 3);
             // Nothing is selected when the list opens, so there is nothing to confirm yet.
             EXPECT_FALSE(lookup.SelectEntityWnd.BSelect->isEnabled());
             // Column 3 holds the address, here the residence address because the working address
             // is null.
             EXPECT_EQ(lookup.SelectEntityWnd.ListView->topLevelItem(1)->text(3),
                       QStringLiteral("UL. DŁUGA 1, 00-001 WARSZAWA"));
             // Row 1 is the second entity, so the report has to name DRUGA; a choice that fell
             // back to the first row would give PIERWSZA.
             lookup.SelectEntityWnd.ListView->topLevelItem(1)->setSelected(true);
             EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("VatRegisterClientSelectEntityWnd")));
             lookup.SelectEntityWnd.BSelect->click();
         },
         [&](QWidget& modal) {
             ASSERT_EQ(&modal, &lookup.BasicReportWnd);
             // Copied here because the window's content is compared only after the whole look-up
             // has ended.
             reported = lookup.BasicReportWnd.EName->text();
             lookup.BasicReportWnd.BClose->click();
         },
         [&](QWidget& modal) {
             // The list comes back after the report, and closing it leads to the request window,
             // not out of the look-up.
             ASSERT_EQ(&modal, &lookup.SelectEntityWnd);
             lookup.SelectEntityWnd.BClose->click();
         },
         [&](QWidget& modal) {
             ASSERT_EQ(&modal, &lookup.RequestWnd);
             lookup.RequestWnd.BCancel->click();
         }});
    lookup.Lookup(report, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(reported, QStringLiteral("DRUGA"));
    // The caller's report still holds the last answer, with the chosen entity marked and the first
    // one not.
    ASSERT_EQ(report.Entities.GetCount(), 3);
    EXPECT_TRUE(report.Entities.GetItem(1)->Selected);
    EXPECT_FALSE(report.Entities.GetItem(0)->Selected);
}

// Needs no server: the connection returns a prepared reply. An empty entity list is a valid
// answer, so it ends in a message and a new request window rather than an exception.
TEST(VatRegisterLookup, AnAnswerWithoutEntitiesSaysNothingWasFound)
{
    GuiTest::UseClientLanguages(0);
    ClientTest::TRecordingServerConnection connection;
    // One reply given as separate lines, which the look-up joins before parsing. The register's
    // JSON sits in the content element as Base64.
    connection.replies.push_back(
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<vatregisteractionreply>", "<code>0</code>",
         "<message></message>",
         "<content>" + Velmocommons::StrConv_Base64Encode(R"({"searchValue":1,"entities":[]})") + "</content>",
         "</vatregisteractionreply>"});
    TVatRegisterLookup lookup(connection);
    Vatentities::TVatRegisterReport report;
    report.SearchValueType = vstNip;
    report.Nip = "5260250995";
    QString message;
    QWidget parent;
    // Three windows in order: the search is started, the message is confirmed and its text kept,
    // and the request window that returns is cancelled.
    GuiTest::AnswerModals({[&](QWidget&) { lookup.RequestWnd.BCheck->click(); },
                           GuiTest::PressAndKeep(QMessageBox::Ok, message),
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.RequestWnd);
                               lookup.RequestWnd.BCancel->click();
                           }});
    lookup.Lookup(report, &parent);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(message, QStringLiteral("W wykazie niczego nie znaleziono."));
    // Cancelling the second request window sends nothing more.
    EXPECT_EQ(connection.requests.size(), 1u);
}

} // namespace
