// The advanced options' model as tables: (state, event) -> state for each option rule, the EU rate
// rules and the territoriality pick; the enabling by kind, correction and currencies (the
// recalculation rows, the second language); the two OK refusals; the
// round trip with the invoice (rates kept for other transaction kinds, a new exemption dated on the
// issue date) and events that leave the invoice alone until applied; when ticking the exemption is
// asked about first.
#include "client/documents/options/AdvancedInvoiceOptions.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Clientdocuments;
using O = TAdvancedOption;

// Split payment is on so that the cases where another option drops it have something to lose; the
// other fields keep their defaults.
TAdvancedOptions Local()
{
    TAdvancedOptions state;
    state.splitPayment = true;
    return state;
}

// The stored EU rate is n/a while the export list shows item 0, so a later switch to the EU
// reveals which of the two it reads.
TAdvancedOptions Export()
{
    TAdvancedOptions state;
    state.territoriality = 2;
    state.exportRateItem = 0;
    state.storedEuRate = NotApplicableRate;
    return state;
}

// Sets only the list's item, 1 for n/a and 0 for the 0% rate; storedEuRate keeps its default
// whatever rate is passed.
TAdvancedOptions Eu(double rate)
{
    TAdvancedOptions state;
    state.territoriality = 1;
    state.euRateItem = rate == NotApplicableRate ? 1 : 0;
    return state;
}

// One row of the transition table. The event takes the state by value and returns the next one,
// while expectedChange edits a copy of the start in place, so a row spells out only the fields
// that should differ.
struct TRuleCase
{
    const char* name;
    TAdvancedOptions before;
    std::function<TAdvancedOptions(TAdvancedOptions)> event;
    std::function<void(TAdvancedOptions&)> expectedChange;
};

TEST(AdvancedInvoiceOptions, EachEventGivesTheNextState)
{
    // The inner lambda captures by copy because it is stored in the table and runs after the
    // option and checked parameters are gone.
    const auto toggled = [](O option, bool checked) {
        return [=](TAdvancedOptions s) { return OptionToggled(s, option, checked); };
    };
    // What leaving the EU or export for a local document is expected to do: both rate lists lose
    // their selection and the three EU options go off. storedEuRate is left out, so it is expected
    // to survive the move.
    const auto toLocal = [](TAdvancedOptions& s) {
        s.territoriality = 0;
        s.euRateItem.reset();
        s.exportRateItem.reset();
        s.taxatedByCustomer = s.oss = s.isg = false;
    };
    // All four rivals are on at once, so each case shows exactly which ones its event clears and
    // which it keeps.
    TAdvancedOptions domestic;
    domestic.simplified = domestic.exempted = domestic.splitPayment = domestic.reverseCharge = true;
    TAdvancedOptions euWithAll = Eu(0.0);
    euWithAll.isg = euWithAll.oss = euWithAll.taxatedByCustomer = true;
    // Shared by the two mixed mode cases, which differ only in the document kind: recalculation
    // mode 2 is there to be reset or kept.
    TAdvancedOptions fromNet = Local();
    fromNet.calculationMode = 1;
    fromNet.currencyRecalcMode = 2;
    const TRuleCase cases[] = {
        {"reverse charge clears its rivals", domestic, toggled(O::ReverseCharge, true),
         [](TAdvancedOptions& s) { s.simplified = s.exempted = s.splitPayment = false; }},
        {"simplified clears its rivals", domestic, toggled(O::Simplified, true),
         [](TAdvancedOptions& s) { s.reverseCharge = s.exempted = s.splitPayment = false; }},
        {"exempted clears its rivals", domestic, toggled(O::Exempted, true),
         [](TAdvancedOptions& s) { s.reverseCharge = s.simplified = s.splitPayment = false; }},
        {"reverse charge on export goes local", Export(), toggled(O::ReverseCharge, true),
         [&](TAdvancedOptions& s) {
             // Toggling a domestic option doesn't fail on an export document; it brings the
             // document back to local first.
             toLocal(s);
             s.reverseCharge = true;
         }},
        {"split payment on export goes local and clears both lists", Export(), toggled(O::SplitPayment, true),
         [&](TAdvancedOptions& s) {
             toLocal(s);
             s.splitPayment = true;
         }},
        {"split payment on EU clears the EU options", euWithAll, toggled(O::SplitPayment, true),
         [&](TAdvancedOptions& s) {
             // The start has EU rate item 0 and three EU options on, and a single tick must drop
             // them all.
             toLocal(s);
             s.splitPayment = true;
         }},
        {"intra-Community reverse charge on a local document", Local(), toggled(O::TaxatedByCustomer, true),
         [](TAdvancedOptions& s) {
             // Ticking this option moves the document into the EU by itself and selects n/a (item
             // 1). The split payment that Local() had on is lost.
             s.territoriality = 1;
             s.euRateItem = 1;
             s.taxatedByCustomer = true;
             s.splitPayment = false;
         }},
        {"ICS selects 0%", Eu(NotApplicableRate), toggled(O::Isg, true),
         [](TAdvancedOptions& s) {
             // The start shows n/a, so the move from item 1 to item 0 comes from the tick alone.
             s.euRateItem = 0;
             s.isg = true;
         }},
        {"OSS clears ICS and selects 0%", euWithAll, toggled(O::Oss, true),
         [](TAdvancedOptions& s) { s.isg = s.taxatedByCustomer = false; }},
        {"unchecking changes nothing else", domestic, toggled(O::Simplified, false),
         [](TAdvancedOptions& s) { s.simplified = false; }},
        {"0% unchecks intra-Community reverse charge",
         OptionToggled(Local(), O::TaxatedByCustomer, true), [](TAdvancedOptions s) { return EuRatePicked(s, 0); },
         [](TAdvancedOptions& s) {
             // The start was built by ticking the option, so it is already in the EU with n/a.
             // Picking 0% drops the option but leaves the territoriality at 1.
             s.euRateItem = 0;
             s.taxatedByCustomer = false;
         }},
        {"n/a unchecks ICS", OptionToggled(Eu(0.0), O::Isg, true),
         [](TAdvancedOptions s) { return EuRatePicked(s, 1); },
         [](TAdvancedOptions& s) {
             // The reverse of the tick that selects 0%: the rate and the option can't disagree,
             // and the later event wins.
             s.euRateItem = 1;
             s.isg = false;
         }},
        {"n/a unchecks OSS", OptionToggled(Eu(0.0), O::Oss, true),
         [](TAdvancedOptions s) { return EuRatePicked(s, 1); },
         [](TAdvancedOptions& s) {
             s.euRateItem = 1;
             s.oss = false;
         }},
        {"a rate outside the EU transaction is ignored", Export(),
         [](TAdvancedOptions s) { return EuRatePicked(s, 1); }, [](TAdvancedOptions&) {}},
        {"export picked shows the stored rate and clears the rest", euWithAll,
         [](TAdvancedOptions s) { return TerritorialityPicked(s, 2); },
         [](TAdvancedOptions& s) {
             s.territoriality = 2;
             s.euRateItem.reset();
             s.exportRateItem = 0;
             s.isg = s.oss = s.taxatedByCustomer = false;
         }},
        {"EU picked shows the stored n/a", Export(), [](TAdvancedOptions s) { return TerritorialityPicked(s, 1); },
         [](TAdvancedOptions& s) {
             // Item 1 comes from the stored n/a, not from the item 0 the export list was showing.
             s.territoriality = 1;
             s.euRateItem = 1;
             s.exportRateItem.reset();
         }},
        {"EU picked clears the domestic options", domestic,
         [](TAdvancedOptions s) { return TerritorialityPicked(s, 1); },
         [](TAdvancedOptions& s) {
             // The stored rate was not set here, so item 0 is expected where the case before, with
             // a stored n/a, gets item 1.
             s.territoriality = 1;
             s.euRateItem = 0;
             s.simplified = s.exempted = s.splitPayment = s.reverseCharge = false;
         }},
        {"mixed mode on a correction", fromNet, [](TAdvancedOptions s) { return InvoiceModePicked(s, 5, 3); },
         [](TAdvancedOptions& s) {
             // On a correction (kind 5), mode 3 also moves the recalculation mode from 2 to 1. The
             // next case runs the same event on kind 1 and keeps the 2.
             s.calculationMode = 3;
             s.currencyRecalcMode = 1;
         }},
        {"mixed mode on a VAT invoice", fromNet, [](TAdvancedOptions s) { return InvoiceModePicked(s, 1, 3); },
         [](TAdvancedOptions& s) {
             s.calculationMode = 3;
         }},
    };
    for (const TRuleCase& c : cases) {
        // Starting from a copy of the start state makes the comparison cover the fields a case
        // doesn't mention, so an unwanted side effect fails too.
        TAdvancedOptions expected = c.before;
        c.expectedChange(expected);
        EXPECT_EQ(c.event(c.before), expected) << c.name;
    }
}

TEST(AdvancedInvoiceOptions, EnablingFollowsTheKindAndTheCorrection)
{
    struct TCase
    {
        const char* name;
        // The kind, then the flags for an RR document, a margin correction and a cycle template,
        // as the case names show.
        TAdvancedOptionsFacts facts;
        bool currencies, vatOptions, territoriality, tp, vatDate, copyHeaders, invoiceMode, ksefFooter;
    } const cases[] = {
        {"VAT", {1, false, false, false}, true, true, true, true, true, true, true, true},
        {"pro forma", {6, false, false, false}, true, true, true, true, false, true, true, true},
        {"internal", {8, false, false, false}, true, false, true, false, true, true, true, true},
        {"margin", {9, false, false, false}, true, false, false, true, true, true, false, true},
        {"RR correction", {5, true, false, false}, false, false, false, false, true, true, true, false},
        {"correction", {5, false, false, false}, false, true, true, true, true, true, true, true},
        {"margin correction", {5, false, true, false}, false, false, false, true, true, true, false, true},
        {"daily report", {10, false, false, false}, true, false, false, false, true, false, true, false},
        {"cycle template", {1, false, false, true}, true, true, true, true, true, false, true, true},
    };
    for (const TCase& c : cases) {
        // The state is the same for every row, so the differences come from the facts alone.
        const TAdvancedOptionsEnabling e = AdvancedOptionsEnablingOf(Local(), c.facts);
        EXPECT_EQ(e.currencies, c.currencies) << c.name;
        // These seven options are expected to go on and off together, which is why the table has
        // one column for them.
        for (bool option : {e.isg, e.oss, e.taxatedByCustomer, e.reverseCharge, e.splitPayment, e.exempted, e.simplified})
            EXPECT_EQ(option, c.vatOptions) << c.name;
        EXPECT_EQ(e.territoriality, c.territoriality) << c.name;
        EXPECT_EQ(e.tpAndFp, c.tp) << c.name;
        EXPECT_EQ(e.vatDate, c.vatDate) << c.name;
        EXPECT_EQ(e.copyHeaders, c.copyHeaders) << c.name;
        EXPECT_EQ(e.invoiceMode, c.invoiceMode) << c.name;
        EXPECT_EQ(e.ksefFooter, c.ksefFooter) << c.name;
        // Local() is not exempted and no row's facts report exempt rows, so the title stays
        // disabled for each kind.
        EXPECT_FALSE(e.exemptionTitle) << c.name;
    }
    TAdvancedOptions exempted = OptionToggled(Local(), O::Exempted, true);
    // Exempting the whole invoice has two effects on a VAT invoice: it opens the title and locks
    // the invoice mode.
    const TAdvancedOptionsEnabling onVat = AdvancedOptionsEnablingOf(exempted, {1, false, false, false});
    EXPECT_TRUE(onVat.exemptionTitle);
    EXPECT_FALSE(onVat.invoiceMode);
    // An exempt row's basis has its place without the whole invoice exempted, where the kind
    // takes an exemption.
    TAdvancedOptionsFacts withExemptRows{1, false, false, false, true};
    EXPECT_TRUE(AdvancedOptionsEnablingOf(Local(), withExemptRows).exemptionTitle);
    // Unlike exempting the whole invoice, an exempt row opens the title without locking the mode.
    EXPECT_TRUE(AdvancedOptionsEnablingOf(Local(), withExemptRows).invoiceMode);
    // Kind 8 has its VAT options disabled in the table above, so exempt rows don't open the title
    // there.
    withExemptRows.documentKind = 8;
    EXPECT_FALSE(AdvancedOptionsEnablingOf(Local(), withExemptRows).exemptionTitle);
    // Each rate list shows only for its own territoriality. The last check keeps the export state
    // but uses the margin kind 9, where territoriality is disabled, and the list must hide.
    EXPECT_TRUE(AdvancedOptionsEnablingOf(Eu(0.0), {1, false, false, false}).euRateShown);
    EXPECT_FALSE(AdvancedOptionsEnablingOf(Eu(0.0), {1, false, false, false}).exportRateShown);
    EXPECT_TRUE(AdvancedOptionsEnablingOf(Export(), {1, false, false, false}).exportRateShown);
    EXPECT_FALSE(AdvancedOptionsEnablingOf(Export(), {9, false, false, false}).exportRateShown);
}

// Recalculation needs two different currencies, one of them PLN, in either direction: EUR into USD
// and PLN into PLN both show nothing.
TEST(AdvancedInvoiceOptions, CurrencyRowsFollowThePairTheKindAndThePrintSwitch)
{
    struct TCase
    {
        const char* name;
        std::uint32_t kind;
        // Codes as the rows use them: 1 is PLN, 2 is USD, 11 is EUR, and 0 stands for no second
        // currency.
        std::uint32_t base, second;
        bool recalc, render;
        std::uint32_t calculationMode;
        bool rr;
        // Shown and enabled are judged apart. With recalculation off the mode is hidden yet still
        // counts as enabled, while a margin invoice shows it disabled. The visibility row also
        // needs the print switch.
        bool modeShown, modeEnabled, visibilityShown;
    } const cases[] = {
        {"EUR into PLN", 1, 11, 1, true, true, 3, false, true, true, true},
        {"PLN into EUR", 1, 1, 11, true, true, 3, false, true, true, true},
        {"not printed", 1, 11, 1, true, false, 3, false, true, true, false},
        {"recalculation off", 1, 11, 1, false, true, 3, false, false, true, false},
        {"EUR into USD", 1, 11, 2, true, true, 3, false, false, false, false},
        {"PLN into PLN", 1, 1, 1, true, true, 3, false, false, false, false},
        {"no second currency", 1, 11, 0, true, true, 3, false, false, false, false},
        {"margin invoice", 9, 11, 1, true, true, 3, false, true, false, true},
        {"receipt", 7, 11, 1, true, true, 3, false, true, false, true},
        {"correction, mixed", 5, 11, 1, true, true, 3, false, true, false, true},
        {"correction, net", 5, 11, 1, true, true, 1, false, true, true, true},
        {"RR correction", 5, 11, 1, true, true, 1, true, false, false, false},
        {"correction note", 4, 11, 1, true, true, 1, false, false, false, false},
        {"daily report", 10, 11, 1, true, true, 1, false, false, false, false},
    };
    for (const TCase& c : cases) {
        TAdvancedOptions state;
        state.baseCurrency = c.base;
        state.recalcCurrency = c.second;
        state.recalc = c.recalc;
        state.renderCurrencyRecalc = c.render;
        // Decides the corrections: kind 5 in mode 3 locks the recalculation mode and in mode 1
        // leaves it free, while a VAT invoice keeps it free in mode 3 too.
        state.calculationMode = c.calculationMode;
        const TAdvancedOptionsEnabling e = AdvancedOptionsEnablingOf(state, {c.kind, c.rr, false, false});
        EXPECT_EQ(e.recalcModeShown, c.modeShown) << c.name;
        EXPECT_EQ(e.recalcModeEnabled, c.modeEnabled) << c.name;
        EXPECT_EQ(e.recalcVisibilityShown, c.visibilityShown) << c.name;
    }
}

// The second language needs both its switch and a kind that prints languages: kind 3 with the
// switch on still gets neither.
TEST(AdvancedInvoiceOptions, TheSecondLanguageFollowsItsSwitchWhereLanguagesPrint)
{
    struct TCase
    {
        std::uint32_t kind;
        bool useSecond;
        bool rr;
        // The first result doesn't depend on the switch: kind 1 with it off expects true, then
        // false.
        bool languages, second;
    } const cases[] = {
        {1, true, false, true, true},   {1, false, false, true, false},  {8, true, false, true, true},
        {3, true, false, false, false}, {10, true, false, false, false}, {5, true, true, false, false},
    };
    for (const TCase& c : cases) {
        TAdvancedOptions state;
        state.useLanguage2 = c.useSecond;
        const TAdvancedOptionsEnabling e = AdvancedOptionsEnablingOf(state, {c.kind, c.rr, false, false});
        EXPECT_EQ(e.languages, c.languages) << c.kind;
        EXPECT_EQ(e.language2, c.second) << c.kind << " " << c.useSecond;
    }
}

// The last row breaks both rules at once, with no exemption basis and a recalculation without PLN,
// and expects the currency refusal, which fixes the order of the checks.
TEST(AdvancedInvoiceOptions, OkRefusesInTheirOrder)
{
    TAdvancedOptions exempted = OptionToggled(Local(), O::Exempted, true);
    exempted.exemptionTitle = 1;
    struct TCase
    {
        // A title of 0 counts as none chosen, so it is refused even when a description is present;
        // a description of blanks alone counts as empty.
        std::uint32_t title;
        const char* description;
        bool recalculationWithoutPln;
        TAdvancedOptionsRefusal expected;
    } const cases[] = {
        {1, "art. 43 ust. 1 pkt 37", false, TAdvancedOptionsRefusal::None},
        {1, "   ", false, TAdvancedOptionsRefusal::NoExemptionDescription},
        {1, "", false, TAdvancedOptionsRefusal::NoExemptionDescription},
        {0, "art. 43", false, TAdvancedOptionsRefusal::NoExemptionDescription},
        {0, "", true, TAdvancedOptionsRefusal::CurrenciesTheSame},
    };
    for (const TCase& c : cases) {
        TAdvancedOptions state = exempted;
        state.exemptionTitle = c.title;
        state.exemptionTitleDescription = c.description;
        EXPECT_EQ(AdvancedOptionsRefusalOf(state, c.recalculationWithoutPln), c.expected) << c.description;
    }
    // Without the exemption its title and description are not asked for.
    EXPECT_EQ(AdvancedOptionsRefusalOf(Local(), false), TAdvancedOptionsRefusal::None);
}

// The test framework builds a new fixture for each test, so each one starts with its own invoice
// and no changes carry over.
class AdvancedInvoiceOptionsOnInvoice : public testing::Test
{
protected:
    // Runs once before the first fixture is constructed, so the data model is registered by the
    // time the invoice member is created.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        invoice.Header<"document_type">().SetValue(1u);
        // A recognisable number: the exemption test looks for the same value in the VAT date.
        invoice.Header<"date_of_issue">().SetValue(45356.0);
    }
    Gxdataspace::TRegularInvoice invoice;
};

TEST_F(AdvancedInvoiceOptionsOnInvoice, StoredRatesShowAndComeBackUnchanged)
{
    struct TCase
    {
        std::uint32_t territoriality;
        double storedEu;
        std::optional<int> shown;
    } const cases[] = {{1, NotApplicableRate, 1}, {1, 0.0, 0}, {1, 0.23, 0}, {0, NotApplicableRate, std::nullopt},
                       {2, 0.23, std::nullopt}};
    for (const TCase& c : cases) {
        // One invoice serves all rows, so both fields are set anew on each pass and the previous
        // row's write-back doesn't leak in.
        invoice.InvoiceData<"territoriality">().SetValue(c.territoriality);
        invoice.InvoiceData<"eu_transaction_rate">().SetValue(c.storedEu);
        const TAdvancedOptions state = AdvancedOptionsOf(invoice);
        EXPECT_EQ(state.euRateItem, c.shown) << c.territoriality << " " << c.storedEu;
        ApplyAdvancedOptions(state, invoice);
        // In an EU transaction the list knows only two rates, so a stored 0.23 shows as item 0 and
        // is written back as 0.0, while n/a returns as n/a. With territoriality 0 or 2 the 0.23
        // stays as stored.
        const double expected = c.territoriality == 1 ? (c.storedEu == NotApplicableRate ? NotApplicableRate : 0.0)
                                                      : c.storedEu;
        EXPECT_EQ(invoice.InvoiceData<"eu_transaction_rate">().GetValue(), expected);
    }
}

TEST_F(AdvancedInvoiceOptionsOnInvoice, LanguagesAndRecalculationSettingsRoundTrip)
{
    TAdvancedOptions state = AdvancedOptionsOf(invoice);
    // The two languages get different values, so writing one into the other's field would be
    // noticed.
    state.language = 3;
    state.useLanguage2 = true;
    state.language2 = 5;
    state.currencyRecalcMode = 2;
    state.renderCurrencyRecalc = false;
    state.currencyRecalcVisibility = 2;
    ApplyAdvancedOptions(state, invoice);
    EXPECT_EQ(invoice.Header<"language">().GetValue(), 3u);
    EXPECT_TRUE(invoice.Header<"use_language_2">().GetValue());
    EXPECT_EQ(invoice.Header<"language_2">().GetValue(), 5u);
    EXPECT_EQ(invoice.Header<"currency_recalc_mode">().GetValue(), 2u);
    EXPECT_FALSE(invoice.Header<"render_currency_recalc">().GetValue());
    EXPECT_EQ(invoice.Header<"currency_recalc_visibility">().GetValue(), 2u);
    // Reading back alone would miss a read and a write that are wrong in the same way, hence the
    // checks on the single fields before it.
    EXPECT_EQ(AdvancedOptionsOf(invoice), state);
}

TEST_F(AdvancedInvoiceOptionsOnInvoice, EventsChangeNothingUntilAppliedAndANewExemptionIsDatedOnIssue)
{
    // Gives the exemption something to clear, which is checked after applying.
    invoice.InvoiceData<"split_payment">().SetValue(true);
    const TAdvancedOptions loaded = AdvancedOptionsOf(invoice);
    // A chain that crosses from domestic to EU options and back, with each event working on the
    // previous result and none given the invoice.
    TAdvancedOptions edited = OptionToggled(loaded, O::Exempted, true);
    edited = OptionToggled(edited, O::TaxatedByCustomer, true);
    edited = OptionToggled(edited, O::Exempted, true);
    // Cancel: the invoice still reads as it was loaded.
    EXPECT_EQ(AdvancedOptionsOf(invoice), loaded);
    // Shows that the events did change the edited state; otherwise the untouched invoice would
    // prove nothing.
    EXPECT_NE(edited, loaded);

    // Starts again from the loaded state, so the result applied below comes from a single tick.
    TAdvancedOptions exempted = OptionToggled(loaded, O::Exempted, true);
    exempted.exemptionTitle = 1;
    // The blanks at both ends are expected to be gone once applied.
    exempted.exemptionTitleDescription = "  art. 43 ust. 1  ";
    // Stops the test here if OK would refuse the state, since the checks after applying would then
    // mean little.
    ASSERT_EQ(AdvancedOptionsRefusalOf(exempted, false), TAdvancedOptionsRefusal::None);
    ApplyAdvancedOptions(exempted, invoice);
    EXPECT_TRUE(invoice.InvoiceData<"exempted">().GetValue());
    EXPECT_FALSE(invoice.InvoiceData<"split_payment">().GetValue());
    // Nothing here sets a VAT date, so the value can only have come from the issue date.
    EXPECT_EQ(invoice.InvoiceData<"vat_date">().GetValue(), 45356.0);
    EXPECT_EQ(invoice.InvoiceData<"exemption_title_description">().GetValue(), "art. 43 ust. 1");
    // Reads the invoice again first, so the untick works on what was really stored and not on the
    // state kept in memory.
    ApplyAdvancedOptions(OptionToggled(AdvancedOptionsOf(invoice), O::Exempted, false), invoice);
    EXPECT_FALSE(invoice.InvoiceData<"exempted">().GetValue());
}

// Gives these cases their own suite name; the document with its invoice and records comes from the
// base.
class AdvancedExemptionQuestion : public GxdataspaceTest::VatRowsTestBase
{
};

// Exempting the whole invoice rewrites every taxed row: asked first; an invoice already exempted or
// one whose rows are zw already loses nothing.
TEST_F(AdvancedExemptionQuestion, IsAskedWhenTickingWouldTurnTaxedRowsIntoZw)
{
    struct TCase
    {
        const char* name;
        // Rates in per cent, with -1 for a zw row.
        std::vector<double> rates;
        bool storedExempted;
        bool checked;
        // Depends on the rows alone, while the question also needs the tick and an invoice not yet
        // exempted: the unticked case has a taxed row and still isn't asked.
        bool taxedRows;
        bool asked;
    } const cases[] = {
        {"taxed rows, ticked", {23, 8}, false, true, true, true},
        {"a taxed row beside a zw one", {-1, 23}, false, true, true, true},
        {"unticked", {23}, false, false, true, false},
        {"every row zw already", {-1, -1}, false, true, false, false},
        {"no rows yet", {}, false, true, false, false},
        {"exempted as stored, ticked again", {23}, true, true, true, false},
    };
    for (const TCase& c : cases) {
        // The document is shared by all cases: without clearing, the zw-only case would still hold
        // the 23% row of the case before it.
        document.invoice.GetRecords()->Clear();
        document.invoice.Header<"document_type">().SetValue(1u);
        for (const double rate : c.rates)
            GxdataspaceTest::AddRow(*document.records, {10000, rate});
        const TAdvancedOptionsFacts facts = AdvancedOptionsFactsOf(document.invoice);
        EXPECT_EQ(facts.taxedRows, c.taxedRows) << c.name;
        // The stored exemption is given through this state and not through the invoice, so the
        // facts stay a matter of the rows.
        TAdvancedOptions loaded;
        loaded.exempted = c.storedExempted;
        EXPECT_EQ(AsksBeforeExempting(c.checked, loaded, facts), c.asked) << c.name;
    }
}

} // namespace
