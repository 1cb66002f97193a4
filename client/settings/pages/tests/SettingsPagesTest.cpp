// The settings pages without a server: what a stored value shows and what a save writes back, the
// cases where the settings text and the controls differ (rates, funds, bits, headers, radio codes,
// percents), and the enabling and option rules as the user clicks. The sales page fills its price
// lists from a real kvserver on 127.0.0.1.
#include "client/framework/forms/WindowTexts.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/sales/frames/PaymentModeFrame.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/companysettings/MySettings.h"
#include "client/settings/pages/SettingsPageInvoices.h"
#include "client/settings/pages/SettingsPageOrders.h"
#include "client/settings/pages/SettingsPageSales.h"
#include "client/settings/pages/SettingsPageSlips.h"
#include "client/settings/pages/SettingsPageVindication.h"
#include "client/settings/systempages/SettingsPageDocuments.h"
#include "client/numbering/NumberingHints.h"
#include "client/numbering/SeqNoModeFrame.h"
#include "client/numbering/SeqNoTemplatesWnd.h"
#include "client/settings/systempages/SettingsPageEmail.h"
#include "client/settings/systempages/SettingsPageServer.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Clientnumbering;
using namespace Clientsettings;
using Companysettings::TMySettings;

// Runs settings pages against a TMySettings object held by the fixture: a test sets fields, loads
// a page from them, drives its controls and usually saves back into the same object to see what
// the page wrote. GoogleTest makes a new fixture for each test, so the settings start from their
// defaults every time. Loaded makes the pages that need no constructor arguments; the server page
// tests build theirs by hand around a recording connection. The derived fixture adds a running
// server for the sales page.
class SettingsPagesTest : public testing::Test
{
protected:
    // The client languages are set before a page is made, since some checks compare item texts
    // literally.
    void SetUp() override { GuiTest::UseClientLanguages(0); }

    // The page loaded from settings as the dialog does it.
    template <typename TPage> std::unique_ptr<TPage> Loaded()
    {
        // Texts are applied before the values are loaded. The tests that construct a page
        // themselves repeat this order.
        auto page = std::make_unique<TPage>();
        Velmocommons::GTL_UpdateMe(*page);
        page->LoadFromSettings(settings);
        return page;
    }

    // Outlives the page, which is local to the test body.
    TMySettings settings;
};

// The sales page reads the cached price lists and currencies of the server the data core reaches,
// made as the client's start-up makes them.
class SalesPageTest : public SettingsPagesTest
{
protected:
    // Runs once before the first test of the suite, so the data model is registered before any
    // server or page of these tests uses it.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a server that did not
        // start is reported once with its output and not as a string of failed page checks.
        ASSERT_TRUE(server.Ready()) << server.Output();
        SettingsPagesTest::SetUp();
    }

    ClientTest::TLoggedInKvServer server;
};

// The combo does not offer 0.5, so the page falls back to its first entry. The save writes that
// entry's 0.0, and the odd stored rate is gone.
TEST_F(SalesPageTest, AnEuRateOtherThanNotSubjectShowsZeroAndSavesZero)
{
    settings.EuTransactionRate = 0.5;
    auto page = Loaded<TSettingsPageSales>();
    EXPECT_EQ(page->CBEuTransactionRate->currentIndex(), 0);
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.EuTransactionRate, 0.0);
}

// click() is used because it emits the clicked signal as a user's click does. The one click has to
// move three other controls: the territoriality, the EU rate and the exemption, which is taken
// off. The rate saved is the code -2.0, not a percentage.
TEST_F(SalesPageTest, TaxatedByCustomerOnADomesticSaleGoesIntraCommunityNotSubject)
{
    settings.Exempted = true;
    auto page = Loaded<TSettingsPageSales>();
    page->CBTaxatedByCustomer->click();
    EXPECT_EQ(page->TerritorialityFrame->currentIndex(), 1);
    EXPECT_EQ(page->CBEuTransactionRate->currentIndex(), 1);
    EXPECT_FALSE(page->CBExempted->isChecked());
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.Territoriality, 1);
    EXPECT_EQ(settings.EuTransactionRate, -2.0);
    EXPECT_TRUE(settings.TaxatedByCustomer);
    EXPECT_FALSE(settings.Exempted);
}

// The rules that a click applies are not applied on loading: customer taxation and Isg stay as
// stored. The one exception is a sale stored as both continuous and periodical, where continuous
// wins.
TEST_F(SalesPageTest, LoadingShowsStoredCombinationsAsStoredButContinuousBeforePeriodical)
{
    settings.TaxatedByCustomer = true;
    settings.Isg = true;
    settings.ContinuousSale = true;
    settings.PeriodicalSale = true;
    auto page = Loaded<TSettingsPageSales>();
    EXPECT_TRUE(page->CBTaxatedByCustomer->isChecked());
    EXPECT_TRUE(page->CBIsg->isChecked());
    EXPECT_TRUE(page->CBContinuousSale->isChecked());
    EXPECT_FALSE(page->CBPeriodicalSale->isChecked());
}

TEST_F(SalesPageTest, CreditDisablesThePaymentTermAndTheDiscountKeepsItsPercent)
{
    settings.PaymentMode = 10;
    settings.PaymentTiming = 1;
    settings.DiscountType = 2;
    settings.DiscountValue = 12.5;
    auto page = Loaded<TSettingsPageSales>();
    EXPECT_FALSE(page->EPaymentTimingCounter->isEnabled());
    EXPECT_FALSE(page->LPaymentTiming->isEnabled());
    // The page is never shown, so isVisible() would be false for every control. isVisibleTo tells
    // whether the control would appear if the page were shown.
    EXPECT_TRUE(page->EDiscount->isVisibleTo(page.get()));
    // The decimal separator depends on the user's format settings, so a comma is turned into a
    // point before comparing.
    EXPECT_EQ(page->EDiscount->text().replace(',', '.'), "12.5");
    page->EDiscount->setText(QStringLiteral("7,25"));
    page->SaveToSettings(settings);
    EXPECT_DOUBLE_EQ(settings.DiscountValue, 7.25);
    EXPECT_EQ(settings.PaymentMode, 10);
    // The undefined payment (7) keeps its term.
    settings.PaymentMode = 7;
    // Loading again into the same page has to enable what the credit mode disabled before.
    page->LoadFromSettings(settings);
    EXPECT_TRUE(page->EPaymentTimingCounter->isEnabled());
}

// A title code has to survive loading and saving unchanged, with no shift between the code and the
// position in the list.
TEST_F(SalesPageTest, AnExemptionTitleIsStoredAsTheSettingsTextCodesIt)
{
    settings.Exempted = true;
    settings.ExemptionTitle = 3;
    auto page = Loaded<TSettingsPageSales>();
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.ExemptionTitle, 3);
}

TEST_F(SalesPageTest, TheDefaultCurrencyShowsItsCodeAndAnUnknownOneKeepsTheStoredId)
{
    // Fills the currency cache from the server; the loops below and the page's currency frame read
    // from it.
    Gxdataspace::ReloadCurrencies();
    std::uint32_t euro = 0;
    // GetVisibleItem returns null past the last currency, which ends the loop.
    for (int i = 0; const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().GetVisibleItem(i); ++i) {
        if (currency->Prop<"iso">().GetValue() == "EUR") {
            euro = currency->GetId();
        }
    }
    ASSERT_NE(euro, 0u);
    settings.Currency = static_cast<std::int32_t>(euro);
    auto page = Loaded<TSettingsPageSales>();
    EXPECT_EQ(page->CurrencyFrame->IsoCode(), QStringLiteral("EUR"));
    // Overwritten on purpose before the save, so that the check proves that the page writes the
    // currency it shows and does not merely leave the field alone.
    settings.Currency = 1;
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.Currency, static_cast<std::int32_t>(euro));

    // One more than the highest id in the cache cannot belong to a cached currency: with ids 1, 2
    // and 5 it would be 6.
    std::int32_t unknown = 1;
    for (int i = 0; const Gxdataspace::TCurrency* currency = Gxdataspace::Currencies().GetVisibleItem(i); ++i) {
        unknown = std::max(unknown, static_cast<std::int32_t>(currency->GetId()) + 1);
    }
    settings.Currency = unknown;
    page->LoadFromSettings(settings);
    // Nothing is shown for the unknown id, yet the save must not replace it with an empty choice.
    EXPECT_EQ(page->CurrencyFrame->IsoCode(), QString());
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.Currency, unknown);
}

// Without compensation the fund number does not matter: a stored 3 is shown as choice 100 and
// saved as 100. With compensation switched on, the same 3 comes back as 3.
TEST_F(SettingsPagesTest, NoFundDeductionIsTheChoice100WithoutCompensation)
{
    settings.CompensateVatRRFund = false;
    settings.VatRRFund = 3;
    auto page = Loaded<TSettingsPageInvoices>();
    EXPECT_EQ(page->VatRRFundFrame->currentData().toInt(), 100);
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.VatRRFund, 100);
    EXPECT_FALSE(settings.CompensateVatRRFund);
    settings.CompensateVatRRFund = true;
    settings.VatRRFund = 3;
    page->LoadFromSettings(settings);
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.VatRRFund, 3);
    EXPECT_TRUE(settings.CompensateVatRRFund);
}

// The value is a set of bits: 2 counts orders and 4 counts supplies, so 6 checks both boxes. The
// save always adds bit 1 for the current stock, which gives 7.
TEST_F(SettingsPagesTest, TheStockPlanningBitsLoadAndSaveWithTheCurrentStock)
{
    settings.OrderStocksAvailability = 6;
    auto page = Loaded<TSettingsPageOrders>();
    EXPECT_TRUE(page->CBOrdered->isChecked());
    EXPECT_TRUE(page->CBSupplies->isChecked());
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.OrderStocksAvailability, 7U);
}

TEST_F(SettingsPagesTest, EveryItemStatusChoiceOffersFinished)
{
    const std::vector<const char*> choices{"NewOrderItemStatusFrame", "OrderItemDispatchedStatusFrame",
                                           "OrderItemReturnedStatusFrame"};
    // The dispatched status starts at 1 and the other two at 128, so both a changed and an
    // unchanged choice are saved.
    settings.OrderItemStatus = 128;
    settings.OrderItemDispatchedStatus = 1;
    settings.OrderItemReturnedStatus = 128;
    auto page = Loaded<TSettingsPageOrders>();
    for (const char* name : choices) {
        auto& choice = GuiTest::Child<QComboBox>(*page, name);
        EXPECT_EQ(choice.count(), 8) << name;
        // The entry is found by its code and not by its position, so the order of the list may
        // change without breaking the test.
        const int finished = choice.findData(128);
        ASSERT_GE(finished, 0) << name;
        EXPECT_EQ(choice.itemText(finished), QStringLiteral("zakończono")) << name;
        choice.setCurrentIndex(finished);
    }
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.OrderItemStatus, 128u);
    EXPECT_EQ(settings.OrderItemDispatchedStatus, 128u);
    EXPECT_EQ(settings.OrderItemReturnedStatus, 128);
    // A stored finished status shows as such.
    EXPECT_EQ(GuiTest::Child<QComboBox>(*Loaded<TSettingsPageOrders>(), "OrderItemReturnedStatusFrame").currentData().toInt(),
              128);
}

TEST_F(SettingsPagesTest, TheRegisteredScopeFramesShowAndStoreHowFarAheadEachCountGoes)
{
    // A stand-in for the planned stocks window's frame: a spin box holding the scope.
    SetStockScopeFrameMaker([](TStockScopeKind kind, QWidget& parent) {
        auto* box = new QSpinBox(&parent);
        box->setObjectName(kind == TStockScopeKind::Ordered ? QStringLiteral("OrderedScope")
                                                            : QStringLiteral("SuppliesScope"));
        box->setRange(1, 3);
        // The two functions hold a plain pointer to the box, which the page owns through parent;
        // they may be called only while the page exists.
        return TStockScopeFrame{box, [box] { return static_cast<std::uint32_t>(box->value()); },
                                [box](std::uint32_t scope) { box->setValue(static_cast<int>(scope)); }};
    });
    // Bit 2 alone: orders are counted and supplies are not, so just one of the two frames may be
    // enabled.
    settings.OrderStocksAvailability = 2;
    settings.OrderStocksAvailabilityOrdered = 3;
    settings.OrderStocksAvailabilitySupplies = 2;
    auto page = Loaded<TSettingsPageOrders>();
    // The maker is shared by the whole process, so it is removed as soon as the page has its
    // frames. Otherwise later tests would get them too.
    SetStockScopeFrameMaker({});
    auto& ordered = GuiTest::Child<QSpinBox>(*page, "OrderedScope");
    auto& supplies = GuiTest::Child<QSpinBox>(*page, "SuppliesScope");
    EXPECT_EQ(ordered.value(), 3);
    EXPECT_EQ(supplies.value(), 2);
    EXPECT_TRUE(ordered.isEnabled());
    EXPECT_FALSE(supplies.isEnabled()) << "planned supplies are not counted";
    // setChecked emits toggled but not clicked, so the frame has to follow the state of the box
    // and not just the user's click.
    page->CBSupplies->setChecked(true);
    EXPECT_TRUE(supplies.isEnabled());
    ordered.setValue(1);
    supplies.setValue(3);
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.OrderStocksAvailabilityOrdered, 1u);
    EXPECT_EQ(settings.OrderStocksAvailabilitySupplies, 3u);
    // Orders 2, supplies 4 and the current stock 1 add up to 7.
    EXPECT_EQ(settings.OrderStocksAvailability, 7u);

    // Without frames the page keeps the stored scopes.
    auto plain = Loaded<TSettingsPageOrders>();
    EXPECT_EQ(plain->OrderedScope.widget, nullptr);
    plain->SaveToSettings(settings);
    EXPECT_EQ(settings.OrderStocksAvailabilitySupplies, 3u);
}

// The combination false and true belongs to none of the buttons. The page shows it as never, and
// the save then writes never's own pair, false and false.
TEST_F(SettingsPagesTest, AHeaderPairOfNoButtonShowsNeverAndSavesIt)
{
    settings.EnforcePolishHeaders = false;
    settings.EnforcePolishHeadersIfNeeded = true;
    auto page = Loaded<TSettingsPageDocuments>();
    EXPECT_TRUE(page->RBEnforcePolishHeadersNever->isChecked());
    page->SaveToSettings(settings);
    EXPECT_FALSE(settings.EnforcePolishHeaders);
    EXPECT_FALSE(settings.EnforcePolishHeadersIfNeeded);
}

// Unlike the header pair above, a value without a button is not replaced by a default: no button
// is checked, and the save leaves 3 in place.
TEST_F(SettingsPagesTest, AnAutoCreateOptionOfNoButtonShowsNoneAndIsSavedBack)
{
    settings.RemittanceAutoCreateOption = 3;
    auto page = Loaded<TSettingsPageSlips>();
    for (QRadioButton* radio : page->AutoCreateOptions) {
        EXPECT_FALSE(radio->isChecked());
    }
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.RemittanceAutoCreateOption, 3);
}

TEST_F(SettingsPagesTest, AnOutgoingTransferHasNoPurpose)
{
    settings.RemittanceType = 0;
    settings.RemittancePurpose = 1;
    auto page = Loaded<TSettingsPageSlips>();
    EXPECT_TRUE(page->RemittancePurposeFrame->isEnabled());
    // The company's own transfer, code 1, is the first kind offered.
    page->RemittanceTypeFrame->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to stand for the
    // user's choice.
    page->RemittanceTypeFrame->activated(0);
    EXPECT_FALSE(page->RemittancePurposeFrame->isEnabled());
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.RemittanceType, 1);
    // The purpose 1 loaded earlier must not be saved with a type that has none.
    EXPECT_EQ(settings.RemittancePurpose, 0);
}

// The rate goes both ways: 0.135 is shown as 13.5, and a typed 8 is saved as 0.08. Mode 1 is
// needed for the field to be enabled.
TEST_F(SettingsPagesTest, TheSingleInterestRateIsTypedInPercentAndStoredAsAFraction)
{
    settings.VindicationSingleInterestRate = 0.135;
    settings.VindicationInterestMode = 1;
    auto page = Loaded<TSettingsPageVindication>();
    EXPECT_EQ(page->EVindicationSingleInterestRate->text().replace(',', '.'), "13.5");
    EXPECT_TRUE(page->EVindicationSingleInterestRate->isEnabled());
    page->EVindicationSingleInterestRate->setText(QStringLiteral("8"));
    page->SaveToSettings(settings);
    EXPECT_DOUBLE_EQ(settings.VindicationSingleInterestRate, 0.08);
}

TEST_F(SettingsPagesTest, ACardPaidInterestNoteHasNoTerm)
{
    settings.InterestNotePaymentMode = 4;
    auto page = Loaded<TSettingsPageVindication>();
    EXPECT_FALSE(page->CBInterestNotePaymentTiming->isVisibleTo(page.get()));
    EXPECT_FALSE(page->EInterestNotePaymentCounter->isVisibleTo(page.get()));
    settings.InterestNotePaymentMode = 1;
    page->LoadFromSettings(settings);
    // The counter is not checked for this mode, because its visibility also depends on the timing
    // code.
    EXPECT_TRUE(page->CBInterestNotePaymentTiming->isVisibleTo(page.get()));
}

// The two combos treat an unknown value differently. Security option 7 falls back to the first
// entry, while the unknown font face leaves no entry chosen and is saved as an empty text. Neither
// keeps the page from validating.
TEST_F(SettingsPagesTest, AnUnknownSecurityOptionAndFontFaceLeaveTheirCombos)
{
    settings.EmailUseSSL = true;
    settings.EmailSecurityOption = 7;
    settings.EmailDefaultFontFace = "Comic Sans";
    auto page = Loaded<TSettingsPageEmail>();
    EXPECT_EQ(page->CBSecurityOption->currentIndex(), 0);
    EXPECT_EQ(page->CBDefaultFontFace->currentIndex(), -1);
    EXPECT_FALSE(page->ELogin->isEnabled());
    EXPECT_TRUE(page->ValidatePage());
    page->SaveToSettings(settings);
    EXPECT_EQ(settings.EmailDefaultFontFace, "");
    EXPECT_TRUE(page->BTemplates->isVisibleTo(page.get())) << "the message templates open from the page";
}

TEST_F(SettingsPagesTest, AutomaticNumberingEnablesTheTemplatesWhoseEditsWaitForTheSave)
{
    // Declared before the page, which refers to it, and therefore destroyed after it.
    ClientTest::TRecordingServerConnection connection;
    TSettingsPageServer page(connection);
    Velmocommons::GTL_UpdateMe(page);
    page.LoadFromSettings(settings);
    EXPECT_FALSE(page.BSerialNoTemplates->isEnabled());
    page.SeqNoModeFrame->CBSeqNoMode->setCurrentIndex(2);
    // Emitted by hand, as setCurrentIndex alone does not count as the user's choice.
    page.SeqNoModeFrame->CBSeqNoMode->activated(2);
    EXPECT_TRUE(page.BSerialNoTemplates->isEnabled());
    // The answer has to be registered before the click below, because the modal window keeps
    // control until it is closed.
    GuiTest::AnswerModals({[](QWidget& modal) {
        // The cast is unchecked and relies on the button opening this very window.
        auto& editor = static_cast<TSeqNoTemplatesWnd&>(modal);
        editor.EPrefix->setText(QStringLiteral("A/"));
        QTest::mouseClick(editor.BOK, Qt::LeftButton);
    }});
    QTest::mouseClick(page.BSerialNoTemplates, Qt::LeftButton);
    EXPECT_TRUE(GuiTest::AllModalsAnswered());
    // Back to no assistance: the button goes off and the edit stays for the save.
    page.SeqNoModeFrame->CBSeqNoMode->setCurrentIndex(0);
    page.SeqNoModeFrame->CBSeqNoMode->activated(0);
    EXPECT_FALSE(page.BSerialNoTemplates->isEnabled());
    // The settings still hold the old prefix although the editor was closed with OK: the page
    // keeps the edit to itself until it is saved. The save then writes it even though the mode is
    // back at 0.
    EXPECT_EQ(settings.SeqNoTemplates().FindByType(1)->Prefix, "FV/");
    page.SaveToSettings(settings);
    EXPECT_EQ(settings.SeqNoTemplates().FindByType(1)->Prefix, "A/");
    EXPECT_EQ(settings.SeqNoMode, 0);
}

TEST_F(SettingsPagesTest, ChoosingAutomaticNumberingOffersTheTemplatesHint)
{
    ClientTest::TRecordingServerConnection connection;
    TSettingsPageServer page(connection);
    Velmocommons::GTL_UpdateMe(page);
    page.LoadFromSettings(settings);
    // Key presses are sent to the combo, so the page has to be shown and active for it to take the
    // focus.
    page.show();
    ASSERT_TRUE(GuiTest::ActivateWindow(page));
    std::vector<std::pair<TNumberingHint, QWidget*>> offers;
    // The offer is registered globally and holds a reference to the local vector.
    SetNumberingHintOffer([&](TNumberingHint hint, QWidget& caller) { offers.emplace_back(hint, &caller); });
    // A failed ASSERT returns from the test at once. The destructor still removes the offer then,
    // and does so before the vector it refers to is destroyed.
    struct TUnset
    {
        ~TUnset() { SetNumberingHintOffer({}); }
    } unset;
    QComboBox& mode = *page.SeqNoModeFrame->CBSeqNoMode;
    mode.setFocus();
    // Each Down moves the closed combo one entry on, as a user's choice: the first reaches mode 1,
    // which offers nothing, the second reaches mode 2, which makes the offer.
    QTest::keyClick(&mode, Qt::Key_Down);
    EXPECT_TRUE(offers.empty()) << "the last number's mode";
    QTest::keyClick(&mode, Qt::Key_Down);
    ASSERT_EQ(page.SeqNoModeFrame->GetSeqNoMode(), 2);
    // Must be an ASSERT, since front() below is undefined on an empty vector.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers.front().first, TNumberingHint::SerialNoTemplates);
    EXPECT_EQ(offers.front().second, &page);
    QTest::keyClick(&mode, Qt::Key_Up);
    page.LoadFromSettings(settings);
    EXPECT_EQ(offers.size(), 1u) << "neither another mode nor a load offers it";
}

} // namespace
