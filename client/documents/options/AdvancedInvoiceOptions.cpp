/*
 * Reads an invoice's advanced options into a plain state, works out the next state for each choice
 * of the user, and writes the result back. AdvancedOptionsOf and AdvancedOptionsFactsOf do the
 * reading; the toggling and picking functions take the state by value and return a changed copy.
 * AdvancedOptionsEnablingOf and AdvancedOptionsRefusalOf only judge a state, so they can be asked
 * again after every event. ApplyAdvancedOptions is the one function here that changes the invoice,
 * and it compares with the invoice's present values to see whether the simplified and exempted
 * operations must run. The functions share nothing but constants.
 */
#include "client/documents/options/AdvancedInvoiceOptions.h"

#include "client/documents/options/ExemptionBasisCheck.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientdocuments {

namespace {

// These three values are stored in the invoice's territoriality field, so changing a number would
// change the meaning of stored invoices. A new state starts with 0, the local one.
constexpr std::uint32_t LocalTransaction = 0;
constexpr std::uint32_t EuTransaction = 1;
constexpr std::uint32_t ExportTransaction = 2;
constexpr std::uint32_t CorrectionKind = Protocol::Code(Protocol::TDocumentKind::CorrectingInvoice);
constexpr std::uint32_t DailyReportDocumentKind = Protocol::Code(Protocol::TDocumentKind::DailyReport);
// Also the calculation mode a new state starts with.
constexpr std::uint32_t MixedMode = 3;
constexpr std::uint32_t EachValueSeparately = 1;
constexpr std::uint32_t RrKind = Protocol::Code(Protocol::TDocumentKind::VatRr);
constexpr std::uint32_t MarginKind = Protocol::Code(Protocol::TDocumentKind::Margin);

constexpr std::uint32_t CorrectionNoteKind = Protocol::Code(Protocol::TDocumentKind::CorrectingNote);
constexpr std::uint32_t ReceiptKind = Protocol::Code(Protocol::TDocumentKind::Receipt);
// A currency of 0 means none is chosen, which is why PlnAndForeign tests for it apart.
constexpr std::uint32_t HomeCurrency = 1;

// One of the two is PLN and the other another currency.
bool PlnAndForeign(const TAdvancedOptions& state)
{
    // The first comparison is true when exactly one side is PLN: 1 and 2 pass, while 1 and 1 or 2
    // and 3 do not. By itself it would also accept 1 and 0, so both currencies must be set as
    // well.
    return (state.baseCurrency == HomeCurrency) != (state.recalcCurrency == HomeCurrency) &&
           state.baseCurrency != 0 && state.recalcCurrency != 0;
}

int RateItem(double rate)
{
    // Comparing doubles exactly works because -2.0 has an exact binary form and is stored as it
    // is. Any other rate is shown as item 0.
    return rate == NotApplicableRate ? 1 : 0;
}

double RateOfItem(std::optional<int> item)
{
    // An empty optional is not equal to 1, so a list without a choice gives 0.0, the same as item
    // 0.
    return item == 1 ? NotApplicableRate : 0.0;
}

// A list shows a rate only while its transaction kind is chosen.
std::optional<int> ShownRate(const TAdvancedOptions& state, std::uint32_t kind, double rate)
{
    return state.territoriality == kind ? std::optional<int>(RateItem(rate)) : std::nullopt;
}

void ResetToLocalTransaction(TAdvancedOptions& state)
{
    // Nothing needs clearing when the transaction is already local: picking that kind in
    // TerritorialityPicked leaves both rate items empty and the three intra-Community flags off.
    if (state.territoriality == LocalTransaction)
        return;
    state.territoriality = LocalTransaction;
    state.euRateItem.reset();
    state.exportRateItem.reset();
    state.taxatedByCustomer = false;
    state.oss = false;
    state.isg = false;
}

void ClearDomesticOptions(TAdvancedOptions& state)
{
    state.splitPayment = false;
    state.reverseCharge = false;
    state.simplified = false;
    state.exempted = false;
}

// An intra-Community option: the EU transaction with its rate, the others cleared.
void ChooseEuOption(TAdvancedOptions& state, double rate)
{
    state.territoriality = EuTransaction;
    state.euRateItem = RateItem(rate);
    ClearDomesticOptions(state);
}

} // namespace

TAdvancedOptions OptionToggled(TAdvancedOptions state, TAdvancedOption option, bool checked)
{
    using O = TAdvancedOption;
    // The order must match the enumerators of TAdvancedOption, whose value is the index: Isg is 5
    // and finds the sixth entry, state.isg. Reordering only one of the two would switch the wrong
    // option. The pointers lead into this function's own copy of the state.
    bool* const flags[] = {&state.reverseCharge, &state.simplified, &state.exempted, &state.splitPayment,
                           &state.taxatedByCustomer, &state.isg, &state.oss};
    *flags[static_cast<int>(option)] = checked;
    // Unchecking clears that one flag and restores nothing. After ISG is unchecked, for example,
    // the transaction stays intra-Community with the rate it had.
    if (!checked)
        return state;
    switch (option) {
    case O::ReverseCharge:
        // The option's own flag is already set above, so each case clears just the others.
        state.exempted = state.simplified = state.splitPayment = false;
        ResetToLocalTransaction(state);
        break;
    case O::Simplified:
        state.exempted = state.reverseCharge = state.splitPayment = false;
        ResetToLocalTransaction(state);
        break;
    case O::Exempted:
        state.simplified = state.reverseCharge = state.splitPayment = false;
        ResetToLocalTransaction(state);
        break;
    case O::SplitPayment:
        // Only the transaction kind is reset; reverse charge, simplified and exempted keep their
        // values.
        ResetToLocalTransaction(state);
        break;
    case O::TaxatedByCustomer:
        // Tax settled by the customer goes with the "n/a" rate, ISG and OSS with 0%.
        // ChooseEuOption does not touch these three flags, so each case clears the other two
        // itself.
        ChooseEuOption(state, NotApplicableRate);
        state.oss = state.isg = false;
        break;
    case O::Isg:
        ChooseEuOption(state, 0.0);
        state.oss = state.taxatedByCustomer = false;
        break;
    case O::Oss:
        ChooseEuOption(state, 0.0);
        state.isg = state.taxatedByCustomer = false;
        break;
    }
    return state;
}

TAdvancedOptions TerritorialityPicked(TAdvancedOptions state, std::uint32_t territoriality)
{
    // Must come first, since ShownRate compares with the new kind. With a stored EU rate of -2.0,
    // picking 1 gives EU item 1 and no export item. A rate picked earlier in the window is not
    // remembered: the list starts again from the stored one.
    state.territoriality = territoriality;
    state.euRateItem = ShownRate(state, EuTransaction, state.storedEuRate);
    state.exportRateItem = ShownRate(state, ExportTransaction, state.storedExportRate);
    if (territoriality != LocalTransaction)
        ClearDomesticOptions(state);
    // A local transaction passes only this condition and an intra-Community one only the condition
    // above, while an export meets both and loses the domestic and the intra-Community options
    // alike.
    if (territoriality != EuTransaction)
        state.taxatedByCustomer = state.isg = state.oss = false;
    return state;
}

TAdvancedOptions EuRatePicked(TAdvancedOptions state, int item)
{
    if (state.territoriality != EuTransaction)
        return state;
    state.euRateItem = item;
    const double rate = RateOfItem(item);
    // An option falls when the new rate contradicts it: 0% drops the customer's taxation, "n/a"
    // drops ISG or OSS. One flag at most is cleared, which is enough because checking any of the
    // three clears the other two.
    if (state.taxatedByCustomer && rate != NotApplicableRate)
        state.taxatedByCustomer = false;
    else if (state.isg && rate != 0.0)
        state.isg = false;
    else if (state.oss && rate == NotApplicableRate)
        state.oss = false;
    return state;
}

TAdvancedOptions InvoiceModePicked(TAdvancedOptions state, std::uint32_t documentKind, std::uint32_t mode)
{
    state.calculationMode = mode;
    // The conversion mode is forced because AdvancedOptionsEnablingOf disables its choice for this
    // same pair of kind and mode. Leaving the mixed mode later does not bring the former
    // conversion mode back.
    if (documentKind == CorrectionKind && mode == MixedMode)
        state.currencyRecalcMode = EachValueSeparately;
    return state;
}

TAdvancedOptionsEnabling AdvancedOptionsEnablingOf(const TAdvancedOptions& state, const TAdvancedOptionsFacts& facts)
{
    using namespace Gxdataspace;
    const std::uint32_t kind = facts.documentKind;
    const bool rr = facts.rrCorrection;
    // Correcting an RR or a margin invoice closes the tax options even where the document kind
    // allows them.
    const bool vatOption = !facts.marginCorrection && !rr;
    TAdvancedOptionsEnabling enabling;
    // A correction keeps the corrected invoice's currency and rate: the tax in PLN follows that rate.
    enabling.currencies = !rr && kind != CorrectionKind;
    const bool converted = kind != CorrectionNoteKind && kind != DailyReportDocumentKind && !rr;
    // Shown and enabled are decided apart. The row needs the recalculation switched on to show,
    // but may then be disabled, as on a receipt, a margin invoice or a correction in the mixed
    // mode.
    enabling.recalcModeShown = state.recalc && PlnAndForeign(state) && converted;
    enabling.recalcVisibilityShown = enabling.recalcModeShown && state.renderCurrencyRecalc;
    enabling.recalcModeEnabled = PlnAndForeign(state) && converted && kind != ReceiptKind &&
                                 kind != MarginKind &&
                                 !(kind == CorrectionKind && state.calculationMode == MixedMode);
    enabling.languages = DocumentTypeUsesDocumentLanguages(kind) && !rr;
    enabling.language2 = enabling.languages && state.useLanguage2;
    enabling.copyHeaders = kind != DailyReportDocumentKind && !facts.cycleTemplate;
    using enum Protocol::TDocumentKind;
    const auto documentKind = static_cast<Protocol::TDocumentKind>(kind);
    enabling.vatDate = documentKind == Vat || documentKind == VatMp || documentKind == CorrectingInvoice ||
                       documentKind == Internal || documentKind == Margin || documentKind == DailyReport;
    enabling.isg = DocumentTypeAllowsIsg(kind) && vatOption;
    enabling.oss = DocumentTypeAllowsOss(kind) && vatOption;
    enabling.taxatedByCustomer = DocumentTypeAllowsTaxatedByCustomer(kind) && vatOption;
    enabling.reverseCharge = DocumentTypeAllowsReverseCharge(kind) && vatOption;
    enabling.splitPayment = DocumentTypeAllowsSplitPayment(kind) && vatOption;
    enabling.exempted = DocumentTypeAllowsExemption(kind) && vatOption;
    enabling.simplified = DocumentTypeAllowsSimplified(kind) && vatOption;
    enabling.tpAndFp = DocumentTypeAllowsTp(kind) && !rr;
    enabling.exciseRefund = DocumentTypeAllowsExciseRefund(kind) && vatOption;
    // The kind must allow an exemption at all. Then either the whole invoice is exempted or one
    // exempt row is enough to ask for the legal basis.
    enabling.exemptionTitle = enabling.exempted && (state.exempted || facts.exemptRows);
    enabling.territoriality = DocumentTypeHasTerritoriality(kind) && vatOption;
    enabling.euRateShown = enabling.territoriality && state.territoriality == EuTransaction;
    enabling.exportRateShown = enabling.territoriality && state.territoriality == ExportTransaction;
    // The state counts here and not only the kind, so checking simplified or exempted closes the
    // mode choice at once.
    enabling.invoiceMode = !state.simplified && !state.exempted && DocumentTypeAllowsInvoiceMode(kind) &&
                           !facts.marginCorrection;
    enabling.productGroups = DocumentTypeHasProceduresAndProductGroups(kind) && !rr;
    enabling.ksefFooter = DocumentTypeHasKsefFooter(kind) && !rr;
    return enabling;
}

// Gives one reason at a time: when both apply, the currencies are reported and the exemption only
// after they are put right.
TAdvancedOptionsRefusal AdvancedOptionsRefusalOf(const TAdvancedOptions& state, bool recalculationWithoutPln)
{
    if (recalculationWithoutPln)
        return TAdvancedOptionsRefusal::CurrenciesTheSame;
    // Asked only of an invoice exempted as a whole. An exempt row opens the legal basis fields but
    // does not block OK when they are incomplete.
    if (state.exempted && !IsCompleteExemptionBasis({state.exemptionTitle, state.exemptionTitleDescription}))
        return TAdvancedOptionsRefusal::NoExemptionDescription;
    return TAdvancedOptionsRefusal::None;
}

TAdvancedOptions AdvancedOptionsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    TAdvancedOptions state;
    // The kind and both stored rates are read before the rate items, which ShownRate derives from
    // them.
    state.territoriality = invoice.InvoiceData<"territoriality">().GetValue();
    state.storedEuRate = invoice.InvoiceData<"eu_transaction_rate">().GetValue();
    state.storedExportRate = invoice.InvoiceData<"export_transaction_rate">().GetValue();
    state.euRateItem = ShownRate(state, EuTransaction, state.storedEuRate);
    state.exportRateItem = ShownRate(state, ExportTransaction, state.storedExportRate);
    state.taxatedByCustomer = invoice.InvoiceData<"taxated_by_customer">().GetValue();
    state.oss = invoice.InvoiceData<"oss">().GetValue();
    state.isg = invoice.InvoiceData<"isg">().GetValue();
    state.reverseCharge = invoice.InvoiceData<"reverse_charge">().GetValue();
    state.splitPayment = invoice.InvoiceData<"split_payment">().GetValue();
    state.simplified = invoice.InvoiceData<"simplified">().GetValue();
    state.exempted = invoice.InvoiceData<"exempted">().GetValue();
    state.exemptionTitle = invoice.InvoiceData<"exemption_title">().GetValue();
    state.exemptionTitleDescription = invoice.InvoiceData<"exemption_title_description">().GetValue();
    state.tp = invoice.InvoiceData<"tp">().GetValue();
    state.fp = invoice.InvoiceData<"fp">().GetValue();
    state.exciseRefund = invoice.InvoiceData<"excise_refund">().GetValue();
    // A null pointer means the invoice has no calculation mode; the state then keeps its default
    // of 3, and ApplyAdvancedOptions skips the mode in the same way.
    if (const auto* mode = invoice.GetCalculationModeProperty())
        state.calculationMode = mode->GetValue();
    state.baseCurrency = invoice.Header<"base_currency">().GetValue();
    state.recalcCurrency = invoice.Header<"recalc_currency">().GetValue();
    state.recalc = invoice.Header<"recalc_between_currencies">().GetValue();
    state.currencyRecalcMode = invoice.Header<"currency_recalc_mode">().GetValue();
    state.renderCurrencyRecalc = invoice.Header<"render_currency_recalc">().GetValue();
    state.currencyRecalcVisibility = invoice.Header<"currency_recalc_visibility">().GetValue();
    state.language = invoice.Header<"language">().GetValue();
    state.useLanguage2 = invoice.Header<"use_language_2">().GetValue();
    state.language2 = invoice.Header<"language_2">().GetValue();
    return state;
}

TAdvancedOptionsFacts AdvancedOptionsFactsOf(const Gxdataspace::TBasicInvoice& invoice)
{
    TAdvancedOptionsFacts facts;
    facts.documentKind = invoice.Header<"document_type">().GetValue();
    // The corrected invoice's kind is read only when the document is a correction and has its
    // correction data. Otherwise both correction facts stay false.
    if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtDocument*>(&invoice);
        correction != nullptr && correction->GetCrtDocumentData() != nullptr) {
        const std::uint32_t corrected = correction->Corrected<"ci_type">().GetValue();
        facts.rrCorrection = corrected == RrKind;
        facts.marginCorrection = corrected == MarginKind;
    }
    facts.cycleTemplate = invoice.IsCycleInvoice();
    facts.exemptRows = invoice.UsesVatRate(Velmocommons::VatRateExempt);
    // One rate other than exempt is enough. With 23% and exempt rows both facts are true, and with
    // no rates at all taxedRows stays false.
    for (int i = 0; i < invoice.GetVatRateCount(); ++i)
        facts.taxedRows = facts.taxedRows || invoice.GetVatRate(i) != Velmocommons::VatRateExempt;
    return facts;
}

bool AsksBeforeExempting(bool checked, const TAdvancedOptions& loaded, const TAdvancedOptionsFacts& facts)
{
    // Compares with the options as loaded, not as they stand in the window: for an invoice that
    // was already exempted, unchecking and checking again asks nothing.
    return checked && !loaded.exempted && facts.taxedRows;
}

double EuRateOf(const TAdvancedOptions& state)
{
    // The item counts only under its own transaction kind. A local invoice with a stored -2.0 gets
    // -2.0 back unchanged, while an intra-Community one with item 0 gets 0.0.
    return state.territoriality == EuTransaction ? RateOfItem(state.euRateItem) : state.storedEuRate;
}

double ExportRateOf(const TAdvancedOptions& state)
{
    return state.territoriality == ExportTransaction ? RateOfItem(state.exportRateItem) : state.storedExportRate;
}

void ApplyAdvancedOptions(const TAdvancedOptions& state, Gxdataspace::TBasicInvoice& invoice)
{
    invoice.InvoiceData<"territoriality">().SetValue(state.territoriality);
    invoice.InvoiceData<"eu_transaction_rate">().SetValue(EuRateOf(state));
    invoice.InvoiceData<"export_transaction_rate">().SetValue(ExportRateOf(state));
    invoice.InvoiceData<"taxated_by_customer">().SetValue(state.taxatedByCustomer);
    invoice.InvoiceData<"oss">().SetValue(state.oss);
    invoice.InvoiceData<"isg">().SetValue(state.isg);
    invoice.Header<"language">().SetValue(state.language);
    invoice.Header<"language_2">().SetValue(state.language2);
    invoice.Header<"use_language_2">().SetValue(state.useLanguage2);
    invoice.Header<"currency_recalc_mode">().SetValue(state.currencyRecalcMode);
    invoice.Header<"render_currency_recalc">().SetValue(state.renderCurrencyRecalc);
    invoice.Header<"currency_recalc_visibility">().SetValue(state.currencyRecalcVisibility);
    if (auto* mode = invoice.GetCalculationModeProperty())
        mode->SetValue(state.calculationMode);
    invoice.InvoiceData<"reverse_charge">().SetValue(state.reverseCharge);
    invoice.InvoiceData<"split_payment">().SetValue(state.splitPayment);
    // The invoice's own flag is read first so that the operation runs only on a change. Applying
    // an unchanged state calls neither of the two.
    const bool wasSimplified = invoice.InvoiceData<"simplified">().GetValue();
    if (!wasSimplified && state.simplified)
        invoice.SetSimplified();
    else if (wasSimplified && !state.simplified)
        invoice.ClearSimplified();
    // Read after the simplified step, so it sees the flag as that step left it.
    const bool wasExempted = invoice.InvoiceData<"exempted">().GetValue();
    if (!wasExempted && state.exempted) {
        invoice.SetExempted();
        // Only a newly exempted invoice gets this date; one that already was exempted keeps the
        // VAT date it has.
        invoice.InvoiceData<"vat_date">().SetValue(invoice.Header<"date_of_issue">().GetValue());
    } else if (wasExempted && !state.exempted) {
        invoice.ClearExempted();
    }
    // Written after the exemption is switched, so the basis in the state has the last word. It
    // runs for an invoice that is not exempted too, since a single exempt row may need a basis.
    ApplyExemptionBasis({state.exemptionTitle, state.exemptionTitleDescription}, invoice);
    invoice.InvoiceData<"tp">().SetValue(state.tp);
    invoice.InvoiceData<"fp">().SetValue(state.fp);
    invoice.InvoiceData<"excise_refund">().SetValue(state.exciseRefund);
}

} // namespace Clientdocuments
