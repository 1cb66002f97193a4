// The NBP buttons of the currency editor and of a document's currency choice against a real
// kvserver whose NBP client asks a fake NBP on 127.0.0.1: each opens the exchange-rate window on
// its currency, rate, date and table; the downloaded rate comes back into its fields, the editor
// stores it with Save, the choice tells the change; Esc brings nothing back.
#include "client/dictionaries/currencies/CurrencySelectWnd.h"
#include "client/dictionaries/currencies/CurrencySelectionFrame.h"
#include "client/dictionaries/currencies/CurrencyWnd.h"
#include "client/dictionaries/currencies/ExchangeRateLookup.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/lookups/nbp/CurrExchangeRateWnd.h"
#include "client/lookups/nbp/ExchangeRateWindows.h"
#include "client/lookups/nbp/tests/FakeNbpRates.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/connection/SeedStore.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ExchangeRateButtonsTesting {
namespace {

using namespace Clientlookups;
using ClientTest::TLoggedInKvServer;

// Unlike the window's own test, the table is dated the very day that is asked for, 1 April 2024.
// One forint at 0.010939 becomes 1.0939 for 100.
const std::string HufRate = R"j({"table":"A","currency":"forint (Węgry)","code":"HUF","rates":[)j"
                            R"j({"no":"064/A/NBP/2024","effectiveDate":"2024-04-01","mid":0.010939}]})j";

// Sets up the registry and the look-up hook as a program would, so that the buttons reach the real
// exchange-rate window. The tests touch that window only through the modal actions they queue.
class ExchangeRateButtonsOverKvserver : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        ASSERT_TRUE(server.Ready()) << server.Output();
        GuiTest::UseClientLanguages(0);
        forint = NbpTesting::ReloadedForintId();
        ASSERT_GT(forint, 1u);
        // Fills the global ExchangeRateLookup hook with a lambda that refers to this fixture's
        // registry.
        RegisterExchangeRateWindows(registry);
    }
    // The hook outlives the fixture but the registry does not; left in place, it would refer to a
    // destroyed registry in the next test.
    void TearDown() override { Clientdictionaries::ExchangeRateLookup() = nullptr; }

    // The exchange-rate window: asserts what it was opened on, downloads the rate of 1 April 2024
    // and confirms it with Enter.
    GuiTest::TModalAction DownloadAndConfirm(const QString& shownRate)
    {
        // The text is captured by value because the action runs later, when the button has opened
        // the window and DownloadAndConfirm has long returned.
        return [this, shownRate](QWidget& modal) {
            // Makes sure that the modal is the exchange-rate window; a message box in its place
            // would fail here with its class name.
            auto* window = dynamic_cast<TCurrExchangeRateWnd*>(&modal);
            ASSERT_NE(window, nullptr) << modal.metaObject()->className();
            ASSERT_TRUE(GuiTest::ActivateWindow(modal));
            EXPECT_EQ(GuiTest::WithoutMnemonic(window->LRate->text()), QStringLiteral("PLN : 100 HUF"))
                << "the currency it was opened on";
            EXPECT_EQ(window->ERate->text(), shownRate);
            // Replaces the date the window was opened on, since the fake knows the rate of this
            // day only.
            window->DateFrame->SetDate(AprilFirst);
            // The button is pressed from the keyboard, so it must be able to take the focus and
            // react to Space.
            window->BDownload->setFocus();
            QTest::keyClick(window->BDownload, Qt::Key_Space);
            QTest::keyClick(window->ERate, Qt::Key_Return);
        };
    }

    const Velmocommons::TDateTime AprilFirst = *Velmocommons::TryEncodeDate(2024, 4, 1);
    RegisterTest::TFakeHttpServer nbp{[](const httplib::Request& request, httplib::Response& response) {
        NbpTesting::AnswerForintRate(request, response, HufRate);
    }};
    TLoggedInKvServer server{"[NBP]\nApiUrl=" + nbp.BaseUrl() + "\n"};
    Companysettings::TMySettings settings;
    Velmocommons::TXDI xdi;
    QWidget owner;
    std::function<bool(std::string&)> noSave;
    // Declared after the objects it is given, so these exist when it is built and are destroyed
    // after it.
    Velmocommons::TWindowRegistry registry{server.recorder, settings, xdi, owner, noSave};
    std::uint32_t forint = 0;
};

// Opens the window twice from the same editor: first left with Esc, then confirmed. The second
// opening also shows that the kept window can be used again.
TEST_F(ExchangeRateButtonsOverKvserver, TheCurrencyEditorTakesTheDownloadedRateAndStoresItWithSave)
{
    Clientdictionaries::TCurrencyWnd editor{server.recorder};
    editor.FObjectId = forint;
    editor.SetEditMode(1);
    editor.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(editor));
    auto& button = GuiTest::Child<QPushButton>(editor, "BNbp");
    ASSERT_TRUE(button.isVisible());
    // Serves twice: as the text that must remain after Esc, and as the rate the window must show
    // when it is opened again.
    const QString before = GuiTest::Child<QLineEdit>(editor, "ECurrentRate").text();

    // Rejecting makes the look-up return nothing, which the editor must treat as no change.
    GuiTest::AnswerModals({[](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); }});
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ECurrentRate").text(), before) << "Esc brings nothing";

    GuiTest::AnswerModals({DownloadAndConfirm(before)});
    QTest::keyClick(&button, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "ECurrentRate").text(), QStringLiteral("1,0939"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(editor, "EExchangeRateTableNo").text(),
              QStringLiteral("064/A/NBP/2024"));
    // The date comes back from the window as well: it is the day chosen there, not the one the
    // editor held.
    EXPECT_EQ(GuiTest::Child<Velmocommons::TTDateFrame>(editor, "RateDateFrame").GetDate(), AprilFirst);
    EXPECT_TRUE(GuiTest::SaveScreenshots(editor, QStringLiteral("CurrencyWndNbp")));

    editor.BSave->click();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    // Loads the currency into a fresh object, so the checks concern what was stored and not what
    // the editor still shows.
    Gxdataspace::TCurrency stored;
    stored.SetId(forint);
    ConnectionTest::Seed().Load(stored);
    EXPECT_DOUBLE_EQ(stored.Prop<"current_rate">().GetValue(), 1.0939);
    EXPECT_EQ(stored.Prop<"current_table_no">().GetValue(), "064/A/NBP/2024");
    EXPECT_EQ(stored.Prop<"rate_date">().GetValue(), AprilFirst);
}

// Takes the same path from a document: the rate must reach the frame's fields first and the
// invoice's header through SaveToDocument.
TEST_F(ExchangeRateButtonsOverKvserver, TheCurrencyChoiceTakesTheDownloadedRateOfItsForeignCurrency)
{
    Clientdictionaries::TCurrencySelectWnd selectWnd;
    Clientdictionaries::TCurrencySelectionFrame frame{selectWnd};
    Gxdataspace::TRegularInvoice invoice;
    // The invoice is based on currency 1 and recalculated into forints at 2.5 for 100, so the
    // window must open on the forint with "2,5000".
    invoice.Header<"base_currency">().SetValue(1u);
    invoice.Header<"recalc_between_currencies">().SetValue(true);
    invoice.Header<"recalc_currency">().SetValue(forint);
    invoice.Header<"exchange_rate">().SetValue(2.5);
    invoice.Header<"denominator">().SetValue(100);
    frame.SetDocument(&invoice);
    frame.LoadFromDocument();
    frame.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(frame));
    auto& search = GuiTest::Child<QToolButton>(frame, "SBSearchExchangeRate");
    ASSERT_TRUE(search.isVisible());
    int changes = 0;
    // Set after the document is loaded, so loading cannot be counted. The rate, date and table
    // number arrive together and must be told as one change.
    frame.OnChange = [&changes](Clientdictionaries::TCurrencySelectionFrame&) { ++changes; };

    GuiTest::AnswerModals({DownloadAndConfirm(QStringLiteral("2,5000"))});
    search.setFocus();
    QTest::keyClick(&search, Qt::Key_Space);
    ASSERT_TRUE(GuiTest::AllModalsAnswered());
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "EExchangeRate").text(), QStringLiteral("1,0939"));
    EXPECT_EQ(GuiTest::Child<QLineEdit>(frame, "EExchangeRateTableNo").text(),
              QStringLiteral("064/A/NBP/2024"));
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(frame.SaveToDocument());
    EXPECT_EQ(invoice.Header<"exchange_rate_date">().GetValue(), AprilFirst);
    EXPECT_DOUBLE_EQ(invoice.Header<"exchange_rate">().GetValue(), 1.0939);
    EXPECT_TRUE(GuiTest::SaveScreenshots(frame, QStringLiteral("CurrencySelectionFrameNbp")));
}

} // namespace
} // namespace ExchangeRateButtonsTesting
