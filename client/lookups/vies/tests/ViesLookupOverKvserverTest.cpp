// The VIES look-up against a real kvserver whose VIES client asks a fake service on 127.0.0.1: a
// valid check fills the customer, a name the service does not know ("---") keeps the customer's,
// and nothing of an earlier check in the same look-up remains.
#include "client/framework/frames/XmlFrame.h"
#include "client/framework/xml/XmlPreviewWnd.h"
#include "client/lookups/vies/ViesClientCountryCodeFrame.h"
#include "client/lookups/vies/ViesLookup.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "testsupport/client/DocumentOutputTestSupport.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// The name and address go into the XML as they are, so a caller escapes special characters itself,
// as with &amp; in the first test. State, number and date are fixed; DE and 123456789 match the
// tax number SetUp gives the customer.
std::string CheckVatResponse(const std::string& valid, const std::string& name, const std::string& address)
{
    return "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Header/><env:Body>"
           "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
           "<ns2:countryCode>DE</ns2:countryCode><ns2:vatNumber>123456789</ns2:vatNumber>"
           "<ns2:requestDate>2024-01-31+01:00</ns2:requestDate><ns2:valid>" +
           valid + "</ns2:valid><ns2:name>" + name + "</ns2:name><ns2:address>" + address +
           "</ns2:address></ns2:checkVatResponse></env:Body></env:Envelope>";
}

// Chooses path in a save dialog.
GuiTest::TModalAction SaveAs(const QString& path)
{
    return GuiTest::ChooseFile(path);
}

// The member order matters: the fake service comes first because the kvserver's settings text is
// built from its address, and the look-up comes after the server because it takes the server's
// recorder. Each test gets a new set, so no answer or recorded request passes from one test to the
// next.
class ViesLookupOverKvserver : public testing::Test
{
protected:
    // Runs once before the first fixture object exists, so the data model is registered by the
    // time the customer member is built.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, and the server's own output
        // explains why it did not start.
        ASSERT_TRUE(server.Ready()) << server.Output();
        // The tests compare Polish texts such as TAK and NIE, so the client language is fixed
        // before a test opens a window.
        GuiTest::UseClientLanguages(0);
        // The name and address differ from those in the answers, so a test can tell a kept value
        // from a filled one.
        customer.Prop<"name">().SetValue("Nazwa klienta");
        customer.Prop<"address">().SetValue("Adres klienta");
        customer.Prop<"nip">().SetValue("DE123456789");
        // Drops what was recorded up to here, so the request counts in the tests cover only what
        // the look-up sends.
        server.recorder.requests.clear();
    }

    // The fake service's handler. It runs while the test is inside CheckCustomer, on the HTTP
    // server's side, so the queue is read and popped under the mutex. With no answers set it
    // reports an invalid number.
    void Answer(const httplib::Request&, httplib::Response& response)
    {
        const std::lock_guard lock(mutex);
        const std::string body = answers.empty() ? CheckVatResponse("false", "", "") : answers.front();
        // The last answer stays in the queue and repeats. With answers A and B the first request
        // gets A, and the second and later ones get B.
        if (answers.size() > 1) {
            answers.pop_front();
        }
        response.set_content(body, "text/xml;charset=UTF-8");
    }

    // Builds the step that answers the request window: it checks that the customer's DE123456789
    // was split into state and number, then sends the check. The screenshot name is captured by
    // value because the action runs later, when the caller's argument is gone.
    GuiTest::TModalAction Verify(const QString& screenshot = {})
    {
        return [this, screenshot](QWidget& modal) {
            // A failed ASSERT returns from this lambda only, not from the test that queued it.
            ASSERT_EQ(&modal, &lookup.RequestWnd);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(lookup.RequestWnd.CountryCodeFrame->GetCode(), "DE");
            EXPECT_EQ(lookup.RequestWnd.EVatNumber->text(), QStringLiteral("123456789"));
            // The requester's number can be typed only for the approximate check, which is off
            // when the window opens.
            EXPECT_FALSE(lookup.RequestWnd.ERequesterVatNumber->isEnabled());
            if (!screenshot.isEmpty()) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, screenshot));
            }
            // Return in the number field starts the check, so the keyboard path is covered; the
            // test of the cleaned number uses the button.
            QTest::keyClick(lookup.RequestWnd.EVatNumber, Qt::Key_Return);
        };
    }

    // Builds the step that answers the report window, either taking its data or closing it.
    // Closing leads back to the request window, so a further action for that window has to follow
    // in the queue.
    GuiTest::TModalAction Report(bool select, const QString& screenshot = {})
    {
        return [this, select, screenshot](QWidget& modal) {
            ASSERT_EQ(&modal, &lookup.ReportWnd);
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            if (!screenshot.isEmpty()) {
                EXPECT_TRUE(GuiTest::SaveScreenshots(modal, screenshot));
            }
            (select ? lookup.ReportWnd.BSelect : lookup.ReportWnd.BClose)->click();
        };
    }

    RegisterTest::TFakeHttpServer vies{
        [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); }};
    TLoggedInKvServer server{"[VIES]\nServiceUrl=" + vies.BaseUrl() +
                             "taxation_customs/vies/services/checkVatService\n"};
    // Sending through the recorder is what lets the tests read the requests afterwards.
    TViesLookup lookup{server.recorder};
    Gxdataspace::TCustomer customer;
    QWidget parent;
    std::mutex mutex;
    std::deque<std::string> answers;
};

TEST_F(ViesLookupOverKvserver, AValidCheckFillsTheCustomer)
{
    // The line break is a bare LF here. It is followed below through two forms: a blank in the
    // report's address field and CR LF in the customer's address.
    answers = {CheckVatResponse("true", "MÜLLER &amp; SÖHNE GMBH", "HAUPTSTR. 1\n10115 BERLIN")};
    // The actions are queued before CheckCustomer because that call opens its windows and returns
    // only when they are closed. They are listed in the order in which the windows appear.
    GuiTest::AnswerModals({Verify(QStringLiteral("ViesClientRequestWnd")), [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_EQ(lookup.ReportWnd.LValidValue->text(), QStringLiteral("TAK"));
                               EXPECT_TRUE(lookup.ReportWnd.BSelect->isEnabled());
                               EXPECT_EQ(lookup.ReportWnd.EAddress->text(), QStringLiteral("HAUPTSTR. 1 10115 BERLIN"));
                               EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("ViesClientReportWnd")));
                               lookup.ReportWnd.BSelect->click();
                           }});
    ASSERT_TRUE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "MÜLLER & SÖHNE GMBH");
    EXPECT_EQ(customer.Prop<"address">().GetValue(), "HAUPTSTR. 1\r\n10115 BERLIN");
    EXPECT_EQ(customer.Prop<"nip">().GetValue(), "DE123456789");
    // A state other than PL gives type 2; ViesRulesTest shows 1 for PL.
    EXPECT_EQ(customer.Prop<"nip_type">().GetValue(), 2u);
    ASSERT_EQ(server.recorder.requests.size(), 1u);
    const Datacore::TRequest& sent = server.recorder.requests.front();
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "exaction"), "65");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "viesfld_countrycode"), "DE");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "viesfld_vatnumber"), "123456789");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "viesfld_approxmode"), "0");
    // With the approximate check off, the requester's fields are left out of the request, and the
    // missing field reads as an empty text.
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "viesfld_requestervatnumber"), "");
}

TEST_F(ViesLookupOverKvserver, AnUnknownNameKeepsTheCustomersAndNothingOfAnEarlierCheckRemains)
{
    // The first check names the trader; the user closes its report and checks again, and the
    // service now answers "---" for both.
    answers = {CheckVatResponse("true", "PIERWSZA GMBH", "STR. 1"), CheckVatResponse("true", "---", "---")};
    GuiTest::AnswerModals({Verify(), Report(false), Verify(), [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               // The report shows the service's dashes unchanged; they count as
                               // unknown only when the customer is filled.
                               EXPECT_EQ(lookup.ReportWnd.EName->text(), QStringLiteral("---"));
                               lookup.ReportWnd.BSelect->click();
                           }});
    // Selecting still counts as success although the name and address stay as they were. Had
    // anything of the first check remained, PIERWSZA GMBH would turn up in the customer below.
    ASSERT_TRUE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "Nazwa klienta");
    EXPECT_EQ(customer.Prop<"address">().GetValue(), "Adres klienta");
    // Each confirmation sends its own request; the second check does not reuse the first answer.
    EXPECT_EQ(server.recorder.requests.size(), 2u);
}

TEST_F(ViesLookupOverKvserver, AnInvalidNumberCannotBeSelected)
{
    answers = {CheckVatResponse("false", "", "")};
    GuiTest::AnswerModals({Verify(), [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               EXPECT_EQ(lookup.ReportWnd.LValidValue->text(), QStringLiteral("NIE"));
                               EXPECT_FALSE(lookup.ReportWnd.BSelect->isEnabled());
                               // Escape closes the report and brings the request window back,
                               // which is why a third action follows. Escape there ends the
                               // look-up with false.
                               QTest::keyClick(&modal, Qt::Key_Escape);
                           },
                           [&](QWidget& modal) {
                               ASSERT_EQ(&modal, &lookup.RequestWnd);
                               QTest::keyClick(&modal, Qt::Key_Escape);
                           }});
    EXPECT_FALSE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(customer.Prop<"name">().GetValue(), "Nazwa klienta");
}

TEST_F(ViesLookupOverKvserver, TheNumberIsCleanedAndTheMissingIsRefusedBeforeSending)
{
    // Filled by the last message box while the look-up runs and compared after it returns, so it
    // lives outside the lambda.
    QString refusal;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        lookup.RequestWnd.EVatNumber->setText(QStringLiteral("DE 123-456"));
        // Yes to removing the blank and the dash, Yes to removing the state code, then the
        // approximate check needs the requester's state.
        lookup.RequestWnd.CBApproxMode->setChecked(true);
        EXPECT_TRUE(lookup.RequestWnd.ERequesterVatNumber->isEnabled());
        // The message boxes open inside the click below, so their answers are queued here, from
        // within the request window's own action. The text goes from "DE 123-456" to "DE123456"
        // and then to "123456".
        GuiTest::AnswerModals({GuiTest::Press(QMessageBox::Yes), GuiTest::Press(QMessageBox::Yes),
                               GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
        lookup.RequestWnd.BCheck->click();
        // The cleaned number stays in the field although the check was refused, and the window
        // stays open for the missing state to be chosen.
        EXPECT_EQ(lookup.RequestWnd.EVatNumber->text(), QStringLiteral("123456"));
        EXPECT_TRUE(modal.isVisible());
        lookup.RequestWnd.BCancel->click();
    }});
    EXPECT_FALSE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal, QStringLiteral("Wybierz państwo rejestracji pytającego."));
    // The refusal comes before anything is sent, so the server sees no request at all.
    EXPECT_TRUE(server.recorder.requests.empty());
}

TEST_F(ViesLookupOverKvserver, TheReportAndTheServicesAnswerAreSaved)
{
    answers = {CheckVatResponse("true", "ŻÓŁW GMBH", "STR. 1")};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("odpowiedz.xml"));
    const QString pdf = folder.filePath(QStringLiteral("raport.pdf"));
    GuiTest::AnswerModals({Verify(), [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               // Triggering the menu action opens the save dialog at once, so its
                               // answer has to be queued first. The same holds for the PDF below.
                               GuiTest::AnswerModals({SaveAs(source)});
                               lookup.ReportWnd.popSaveSource->trigger();
                               GuiTest::AnswerModals({SaveAs(pdf)});
                               lookup.ReportWnd.popSaveToPdf->trigger();
                               // Closing the report shows the request window again; this action
                               // dismisses it. Without it the look-up would still be waiting for
                               // the user.
                               GuiTest::AnswerModals({[&](QWidget& again) { QTest::keyClick(&again, Qt::Key_Escape); }});
                               lookup.ReportWnd.BClose->click();
                           }});
    // Saving the report does not select it, so the look-up ends with false.
    EXPECT_FALSE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    QFile saved(source);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray answer = saved.readAll();
    EXPECT_TRUE(answer.contains("checkVatResponse")) << answer.toStdString();
    // The fake service's body has no line end of its own; the saved file has one after the
    // envelope.
    EXPECT_TRUE(answer.endsWith("\r\n"));
    const std::optional<QString> text = GuiTest::PdfText(pdf);
    ASSERT_TRUE(text.has_value());
    // The service sent 2024-01-31+01:00. The report prints the same day at midnight, so the offset
    // does not shift the date.
    for (const char* expected : {"RAPORT VIES", "Numer VAT: 123456789", "Ważny: TAK", "Nazwa podmiotu: ŻÓŁW GMBH",
                                 "Data zapytania: 2024-01-31 00:00:00"}) {
        EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected << "\n" << text->toStdString();
    }
}

TEST_F(ViesLookupOverKvserver, TheServicesAnswerIsShownInTheXmlPreview)
{
    answers = {CheckVatResponse("true", "ŻÓŁW GMBH", "STR. 1")};
    QString shown;
    QString size;
    GuiTest::AnswerModals({Verify(), [&](QWidget& modal) {
                               ASSERT_TRUE(GuiTest::ActivateWindow(modal));
                               GuiTest::AnswerModals({[&](QWidget& preview) {
                                   // The cast to a reference throws std::bad_cast if another
                                   // window opens here, so the lines below run only on the
                                   // preview.
                                   auto& window = dynamic_cast<Velmocommons::TXmlPreviewWnd&>(preview);
                                   // The text and the size label are copied out while the preview
                                   // is open and compared after the look-up has ended.
                                   shown = window.XmlFrame().WebBrowser().toPlainText();
                                   size = GuiTest::Child<QLabel>(window, "LFileSize").text();
                                   EXPECT_TRUE(GuiTest::SaveScreenshots(window, QStringLiteral("XmlPreviewWnd_vies")));
                                   QTest::keyClick(&window, Qt::Key_Escape);
                               }});
                               lookup.ReportWnd.popShowSource->trigger();
                               GuiTest::AnswerModals({[&](QWidget& again) { QTest::keyClick(&again, Qt::Key_Escape); }});
                               lookup.ReportWnd.BClose->click();
                           }});
    EXPECT_FALSE(lookup.CheckCustomer(customer, &parent));
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_TRUE(shown.contains(QStringLiteral("<ns2:name>ŻÓŁW GMBH</ns2:name>"))) << shown.toStdString();
    // The answer arrives on a single line, so these line breaks and the four blanks before the
    // body come from the preview's formatting. The leading break also shows that the envelope is
    // not the first line.
    EXPECT_TRUE(shown.contains(QStringLiteral("\n<env:Envelope xmlns:env="))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\n    <env:Body>"))) << shown.toStdString();
    // Only the start is compared: the size is below one unit and written with a decimal comma, and
    // the digits after it depend on the answer's length.
    EXPECT_TRUE(size.startsWith(QStringLiteral("Rozmiar pliku: 0,"))) << size.toStdString();
}

} // namespace
