// The exchange-rate window against a real kvserver whose NBP client asks a fake NBP on 127.0.0.1:
// the rate of a currency quoted per 100 downloaded and scaled, presets the window ignores, and a
// rate documents cannot divide by refused on OK; NBP out of the server's reach is told in Polish, the
// transport's own words only as a detail.
#include "client/framework/frames/DateFrame.h"
#include "client/lookups/nbp/CurrExchangeRateWnd.h"
#include "client/lookups/nbp/tests/FakeNbpRates.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/network/LocalHttpServer.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// The rate is for one forint and its table is dated 29 March, though the test asks for 1 April.
// The window must therefore show 0.010939 * 100 = 1.0939 and must not take over the table's date.
const std::string HufRate = R"j({"table":"A","currency":"forint (Węgry)","code":"HUF","rates":[)j"
                            R"j({"no":"064/A/NBP/2024","effectiveDate":"2024-03-29","mid":0.010939}]})j";

// Joins the window, a kvserver and a fake NBP for one test at a time. The window's requests go
// through server.recorder, where the tests can count them.
class CurrExchangeRateWndOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        forint = NbpTesting::ReloadedForintId();
        // Refuses 0, which means that the cache holds no forint, and id 1 as well.
        ASSERT_GT(forint, 1u);
        // Drops what was recorded during the set-up, so the counts below cover only what the
        // window sends.
        server.recorder.requests.clear();
    }

    // Members are built in this order and destroyed in reverse: the server's settings need the
    // fake's address, and the window keeps a reference to the server's recorder.
    RegisterTest::TFakeHttpServer nbp{[](const httplib::Request& request, httplib::Response& response) {
        NbpTesting::AnswerForintRate(request, response, HufRate);
    }};
    TLoggedInKvServer server{"[NBP]\nApiUrl=" + nbp.BaseUrl() + "\n"};
    TCurrExchangeRateWnd window{server.recorder};
    std::uint32_t forint = 0;
};

// Follows one download from the presets to the getters, then checks the single request that went
// to the server.
TEST_F(CurrExchangeRateWndOverKvserver, TheNbpRateIsDownloadedPerDenominator)
{
    const Velmocommons::TDateTime day = *Velmocommons::TryEncodeDate(2024, 4, 1);
    window.SetCurrencyId(forint);
    window.SetRateDate(day);
    // Each preset to be ignored follows a valid one, so the checks in the modal can tell "ignored"
    // from "never set": 1 April and 1.5 must survive 1999-12-31 and 0.
    window.SetRateDate(*Velmocommons::TryEncodeDate(1999, 12, 31));
    window.SetRate(1.5);
    window.SetRate(0);
    window.SetTableNo("stara tabela");
    // Queued before exec, which blocks until the window closes; the lambda runs while the window
    // is open.
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        EXPECT_EQ(GuiTest::WithoutMnemonic(window.LRate->text()), QStringLiteral("PLN : 100 HUF"));
        EXPECT_EQ(window.ERate->text(), QStringLiteral("1,5000"));
        EXPECT_EQ(window.DateFrame->GetDate(), day);
        EXPECT_EQ(window.ETableNo->text(), QStringLiteral("stara tabela"));
        window.BDownload->click();
        EXPECT_EQ(window.ERate->text(), QStringLiteral("1,0939"));
        EXPECT_EQ(window.ETableNo->text(), QStringLiteral("064/A/NBP/2024"));
        EXPECT_EQ(window.DateFrame->GetDate(), day) << "the chosen day stays";
        EXPECT_TRUE(GuiTest::SaveScreenshots(modal, QStringLiteral("CurrExchangeRateWnd")));
        // Enter in the rate field must confirm like the OK button; exec would not return Accepted
        // otherwise.
        QTest::keyClick(window.ERate, Qt::Key_Return);
    }});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_DOUBLE_EQ(window.GetRate(), 1.0939);
    EXPECT_EQ(window.GetRateDate(), day);
    EXPECT_EQ(window.GetTableNo(), "064/A/NBP/2024");
    // One request in all: neither the presets nor the confirmation ask the server for anything.
    ASSERT_EQ(server.recorder.requests.size(), 1u);
    const Datacore::TRequest& sent = server.recorder.requests.front();
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "exaction"), "66");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "nbpfld_currencyiso"), "HUF");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "nbpfld_tabletype"), "A");
    EXPECT_EQ(TLoggedInKvServer::Field(sent, "nbpfld_exchangeratedate"), "2024-04-01");
}

// Goes through the refused rates and the missing date in one opening of the window, then closes it
// with a rate that is accepted.
TEST_F(CurrExchangeRateWndOverKvserver, ARateDocumentsCannotDivideByIsRefused)
{
    window.SetCurrencyId(forint);
    window.SetRateDate(*Velmocommons::TryEncodeDate(2024, 5, 6));
    QString refusal;
    QString missing;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        // Zero, a negative number and text that is no number take different paths through
        // CheckConfirmedRate but must end in the same message, with the window still open.
        for (const char* typed : {"0", "-2,5", "abc"}) {
            window.ERate->setText(QString::fromLatin1(typed));
            // The message box opens inside click(), so its answer has to be queued first. Each
            // round replaces the kept text, and the comparison after exec sees the last one.
            GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, refusal)});
            window.BOK->click();
            EXPECT_TRUE(modal.isVisible()) << typed;
        }
        // Without a date nothing is asked.
        window.DateFrame->SetDate(0);
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, missing)});
        window.BDownload->click();
        // The rate is written with the locale's point and no grouping; a comma is read back as well.
        // The chosen day was cleared.
        window.ERate->setText(QStringLiteral("2,75"));
        window.SBClearTable->click();
        // OK needs no date: the window closes with the date at 0, although the download refused to
        // start without one.
        window.BOK->click();
    }});
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(refusal,
              QStringLiteral(
                  "Kurs waluty musi być liczbą większą od zera, a jej przelicznik co najmniej równy 1."));
    EXPECT_EQ(missing, QStringLiteral("Należy podać datę kursu."));
    EXPECT_DOUBLE_EQ(window.GetRate(), 2.75);
    EXPECT_EQ(window.GetTableNo(), "");
    EXPECT_EQ(window.GetRateDate(), 0);
    // Refused rates and a missing date are both settled in the client, before any request is sent.
    EXPECT_TRUE(server.recorder.requests.empty());
}

// The fake answers 404 for 6 May, so the download ends in a message. The preset rate of 2 must
// stay in its field.
TEST_F(CurrExchangeRateWndOverKvserver, AMissingTableShowsNbpsAnswerAndKeepsTheFields)
{
    window.SetCurrencyId(forint);
    window.SetRateDate(*Velmocommons::TryEncodeDate(2024, 5, 6));
    window.SetRate(2);
    QString message;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        window.BDownload->click();
        EXPECT_EQ(window.ERate->text(), QStringLiteral("2,0000"));
        // Leaves without confirming, so that exec returns Rejected and the test can end.
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Nie można pobrać kursu waluty.")))
        << message.toStdString();
}

// A port of 127.0.0.1 that nothing listens on once the call returns.
int ClosedPort()
{
    // The port number is read before the destructor of `taken` runs, so the number outlives the
    // object that held the port.
    const TestSupport::TSilentPort taken;
    return taken.Port();
}

// Has no fake NBP: the kvserver itself runs and answers, but its NBP address leads nowhere. This
// separates a failure behind the server from a failure to reach the server.
class CurrExchangeRateWndWithoutNbp : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        forint = NbpTesting::ReloadedForintId();
        ASSERT_GT(forint, 1u);
    }

    TLoggedInKvServer server{"[NBP]\nApiUrl=http://127.0.0.1:" + std::to_string(ClosedPort()) + "/\n"};
    TCurrExchangeRateWnd window{server.recorder};
    std::uint32_t forint = 0;
};

// Before, the message was "Nie można pobrać kursu waluty. " and then the transport's English.
TEST_F(CurrExchangeRateWndWithoutNbp, AnUnreachableNbpIsToldInPolishWithTheTransportAsADetail)
{
    window.SetCurrencyId(forint);
    window.SetRateDate(*Velmocommons::TryEncodeDate(2024, 5, 6));
    window.SetRate(2);
    QString message;
    GuiTest::AnswerModals({[&](QWidget& modal) {
        ASSERT_TRUE(GuiTest::ActivateWindow(modal));
        GuiTest::AnswerModals({GuiTest::PressAndKeep(QMessageBox::Ok, message)});
        window.BDownload->click();
        EXPECT_EQ(window.ERate->text(), QStringLiteral("2,0000")) << "the typed rate stays";
        QTest::keyClick(&modal, Qt::Key_Escape);
    }});
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    // The program's own wording is compared in full up to the start of the details. What follows
    // comes from the transport, so the test only asks that it is not empty.
    const QString told =
        QStringLiteral("Nie można pobrać kursu waluty. Serwer programu nie mógł połączyć się z serwisem "
                       "kursów NBP. Kurs można wpisać ręcznie.\n\nSzczegóły: ");
    EXPECT_TRUE(message.startsWith(told)) << message.toStdString();
    EXPECT_GT(message.size(), told.size()) << "the transport's words follow";
}

} // namespace
