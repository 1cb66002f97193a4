// The invoice data of Fa: currency, dates, number, date or period of sale, amounts per VAT rate,
// the gross total, the rate, the annotations, the kind, the flags and the additional descriptions.
#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefGenerator.h"
#include "shared/statutory/ksef/generator/KsefRowSource.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

namespace KsefGenerator {

using namespace Codes;
using namespace KsefFa_v3_0;
using Velmocommons::Currency;

// Fills the invoice's own data in Fa: currency, dates and number, then the amounts, the
// annotations and the optional flags. Most choices are between alternative elements, where one
// branch is chosen before its value is written. FillInvoiceData calls FillDateOfSale itself; the
// amounts, annotations and flags are separate steps. The amounts rest on the totals by rate, which
// are cached in m_rateTotals during a Generate, while the annotations look at the invoice's flags
// together with the rows handed in.
void TKSeFGenerator::FillInvoiceData(TKsefFa_Faktura& root)
{
    auto& fa = root.Fa;
    const std::uint32_t currency = Invoice->Header<"base_currency">().GetValue();
    // Currency 0 stands for the złoty and never reaches the code source; any other value is looked
    // up there.
    SetText(fa.KodWaluty, currency == 0 ? std::string("PLN") : m_codes.CurrencyCode(currency));
    SetDate(fa.P_1, Invoice->Header<"date_of_issue">().GetValue());
    SetTrimmedOrOmit(fa.P_1M, Invoice->Header<"place_of_issue">().GetValue());
    SetText(fa.P_2, Invoice->Header<"serial_no">().GetValue());
    FillDateOfSale(root);
}

// Ends with P_6, with OkresFa or with neither. The tests run in order of precedence: a sale marked
// both continuous and periodical is treated as continuous.
void TKSeFGenerator::FillDateOfSale(TKsefFa_Faktura& root)
{
    auto& fa = root.Fa;
    const auto* sale = dynamic_cast<const Gxdataspace::TSaleDocument*>(Invoice);
    // Both flags are required: an exempted invoice without the legacy flag still gets its date of
    // sale.
    const bool legacyExempted = Invoice->InvoiceData<"exempted">().GetValue() &&
                                Invoice->InvoiceData<"legacy_exempted_dates">().GetValue();
    // The cast gives null for an invoice that is not a TSaleDocument and so has no sale data to
    // read.
    if (sale == nullptr || legacyExempted) {
        Omit(fa.P_6);
        Omit(fa.OkresFa);
        return;
    }
    const auto& data = *sale->GetSaleDocumentData();
    const Velmocommons::TDateTime dateOfSale = data.Prop<"date_of_sale">().GetValue();
    const Velmocommons::TDateTime dateOfIssue = Invoice->Header<"date_of_issue">().GetValue();
    if (data.Prop<"continuous_sale">().GetValue()) {
        const Velmocommons::TDateParts parts = Velmocommons::DecodeDate(dateOfSale);
        // A continuous sale is dated on the last day of its month: 10 February 2024 becomes 29
        // February 2024. If that date cannot be encoded, the date of issue is used instead.
        const auto last = Velmocommons::TryEncodeDate(parts.year, parts.month,
                                                      Velmocommons::DaysInMonth(parts.year, parts.month));
        Choose(fa.P_6);
        SetDate(fa.P_6, last ? *last : dateOfIssue);
    } else if (data.Prop<"periodical_sale">().GetValue()) {
        Choose(fa.OkresFa);
        SetDate(fa.OkresFa.P_6_Od, dateOfSale);
        SetDate(fa.OkresFa.P_6_Do, data.Prop<"date_of_sale_end">().GetValue());
    } else if (m_settings.SkipUnspecificDateOfSale && dateOfSale == dateOfIssue) {
        Omit(fa.P_6);
        Omit(fa.OkresFa);
    } else {
        Choose(fa.P_6);
        SetDate(fa.P_6, dateOfSale);
    }
}

// Takes one of three exclusive paths: a margin invoice gives only its net total, an OSS invoice
// its net and VAT totals, and any other invoice is split by rate. The gross total in P_15 is
// written after all three.
void TKSeFGenerator::FillAmounts(TKsefFa_Faktura& root)
{
    auto& fa = root.Fa;
    const auto& invoice = *Invoice;
    if (IsMarginInvoice()) {
        SetAmount(fa.P_13_11, invoice.GetNetTotal());
    } else if (invoice.InvoiceData<"oss">().GetValue()) {
        SetAmount(fa.P_13_5, invoice.GetNetTotal());
        SetAmount(fa.P_14_5, invoice.GetVatTotal());
    } else {
        struct TGroup
        {
            std::vector<double> rates;
            // These are references into fa, so setting an amount through a group writes the
            // document itself.
            Xsd::TXsdElement &net, &vat, &pln;
        };
        // Rates that share a group are added up. Net 100 with VAT 23 at 23% and net 50 with VAT 11
        // at 22% give P_13_1 = 150 and P_14_1 = 34.
        const TGroup groups[] = {{{23, 22}, fa.P_13_1, fa.P_14_1, fa.P_14_1W},
                                 {{8, 7}, fa.P_13_2, fa.P_14_2, fa.P_14_2W},
                                 {{5}, fa.P_13_3, fa.P_14_3, fa.P_14_3W},
                                 {{4}, fa.P_13_4, fa.P_14_4, fa.P_14_4W}};
        const bool withPln = ForeignCurrencyWithPln();
        // The call also fills m_rateTotals, from which P_15 takes its gross total below.
        const Gxdataspace::TRateTotalsTable& rates = RateTotals();
        const auto netOf = [&rates](double rate) { return rates.TotalsOf(rate).net; };
        for (const TGroup& group : groups) {
            Currency net, vat, pln;
            for (const double rate : group.rates) {
                net += netOf(rate);
                vat += rates.TotalsOf(rate).vat;
                if (withPln)
                    pln += rates.ConvertedOf(rate).vat;
            }
            // A group is skipped only if all its sums are zero. On a correction, +100 at 23% and
            // -100 at 22% leave net 0 but VAT 1, and the pair must still be written.
            if (net == Currency() && vat == Currency() && pln == Currency())
                continue;
            SetAmount(group.net, net);
            SetAmount(group.vat, vat);
            if (withPln)
                SetAmount(group.pln, pln);
        }
        const std::uint32_t territoriality = invoice.InvoiceData<"territoriality">().GetValue();
        const bool isg = invoice.InvoiceData<"isg">().GetValue();
        // Export is tested first and the EU element needs the isg flag too, so a zero-rated EU
        // sale without it falls to P_13_6_1 with the domestic ones.
        if (const Currency zero = netOf(0); zero != Currency())
            SetAmount(territoriality == Export      ? fa.P_13_6_3
                      : territoriality == Eu && isg ? fa.P_13_6_2
                                                    : fa.P_13_6_1,
                      zero);
        if (const Currency exempt = netOf(Velmocommons::VatRateExempt); exempt != Currency())
            SetAmount(fa.P_13_7, exempt);
        const bool byCustomer = invoice.InvoiceData<"taxated_by_customer">().GetValue();
        // Presence of the rate decides here, not a non-zero sum as for the neighbouring rates, so
        // rows that add up to zero still write their element.
        if (rates.Has(Velmocommons::VatRateNotApplicable)) {
            const Currency outside = netOf(Velmocommons::VatRateNotApplicable);
            if (territoriality == Eu)
                SetAmount(byCustomer ? fa.P_13_9 : fa.P_13_8, outside);
            else if (territoriality == Export)
                SetAmount(fa.P_13_8, outside);
        }
        // Only a domestic invoice reports this sum; under another territoriality it is not written
        // to P_13_10.
        if (const Currency reverse = netOf(Velmocommons::VatRateUndefined);
            territoriality == Domestic && reverse != Currency())
            SetAmount(fa.P_13_10, reverse);
    }
    // The rate totals, when read above, hold the gross total already: no second pass over the rows.
    SetAmount(fa.P_15, m_rateTotals ? m_rateTotals->total.gross : invoice.GetGrossTotal());
    // The rate of the tax of an advance payment received in a foreign currency.
    if (Correction == nullptr &&
        invoice.InvoiceData<"scope">().GetValue() == Gxdataspace::TBasicInvoice::ScopeAdvance &&
        ForeignCurrencyWithPln())
        SetDecimal(fa.KursWalutyZ, UnitExchangeRate(invoice), 6);
}

// In the plain yes-or-no annotations 1 means yes and 2 means no. The others are a choice between a
// positive branch and a separate negative element (P_19N, P_22N, P_PMarzyN) set to 1, so one side
// must be chosen in each case.
void TKSeFGenerator::FillAnnotations(TKsefFa_Faktura& root, const std::vector<TRowSource>& rows)
{
    auto& notes = root.Fa.Adnotacje;
    const auto& invoice = *Invoice;
    SetNumber(notes.P_16, DocumentType() == KindVatMp ? 1 : 2);
    SetNumber(notes.P_17, 2);
    // The annotations follow the rows as well as the flags: a row taxed by the buyer or reverse
    // charged makes the document reverse charged, an exempt row makes it carry its exemption.
    bool buyerTaxed = invoice.InvoiceData<"reverse_charge">().GetValue();
    bool exempt = invoice.InvoiceData<"exempted">().GetValue();
    for (const TRowSource& row : rows) {
        const std::string code = VatRateCode(row.Product->Prop<"tax_rate">().GetValue());
        buyerTaxed = buyerTaxed || code == "np II" || code == "oo";
        exempt = exempt || code == "zw";
    }
    SetNumber(notes.P_18, buyerTaxed ? 1 : 2);
    SetNumber(notes.P_18A, invoice.InvoiceData<"split_payment">().GetValue() ? 1 : 2);
    auto& exemption = notes.Zwolnienie;
    if (exempt) {
        auto& basis = exemption.ZwolnienieOpcje;
        Choose(basis);
        SetNumber(basis.P_19, 1);
        // The order matters, as the title less one is the index: title 2 picks P_19B. The range
        // test below keeps the index within the array.
        Xsd::TXsdElement* const titles[] = {&basis.P_19A, &basis.P_19B, &basis.P_19C};
        const std::uint32_t title = invoice.InvoiceData<"exemption_title">().GetValue();
        const std::string text = Trimmed(invoice.InvoiceData<"exemption_title_description">().GetValue());
        if (title >= 1 && title <= 3) {
            Xsd::TXsdElement& element = *titles[title - 1];
            Choose(element);
            // The title is known but its legal text is blank. The element stays chosen, and the
            // message is copied to Breaches as well, because the document is invalid until the
            // text is given.
            if (text.empty()) {
                Messages.push_back(MissingExemptionBasisMessage(PathOf(element)));
                Breaches.push_back(Messages.back());
            } else
                SetText(element, text);
        } else {
            // No title tells which element is meant, so the path names all three: it ends in
            // "P_19A/P_19B/P_19C".
            Messages.push_back(MissingExemptionBasisMessage(PathOf(basis.P_19A) + "/P_19B/P_19C"));
            Breaches.push_back(Messages.back());
        }
    } else {
        Choose(exemption.P_19N);
        SetNumber(exemption.P_19N, 1);
    }
    // False means that nothing was filled, so the negative marker has to be set here.
    if (!FillNewMeansOfTransport(root)) {
        Choose(notes.NoweSrodkiTransportu.P_22N);
        SetNumber(notes.NoweSrodkiTransportu.P_22N, 1);
    }
    SetNumber(notes.P_23, 2);
    auto& margin = notes.PMarzy;
    if (DocumentType() == KindMargin || IsMarginCorrection(true)) {
        auto& markers = margin.PMarzyOpcje;
        Choose(markers);
        SetNumber(markers.P_PMarzy, 1);
        std::uint32_t procedure = 0;
        // A margin invoice carries its own procedure; for a correction of another class it comes
        // from the correction data. With neither source it stays 0 and matches no kind.
        if (const auto* marginInvoice = dynamic_cast<const Gxdataspace::TMarginInvoice*>(Invoice))
            procedure = marginInvoice->GetMarginInvoiceData()->Prop<"procedure">().GetValue();
        else if (Correction != nullptr)
            procedure = Correction->CrtData<"crt_margin_procedure">().GetValue();
        Xsd::TXsdElement* const kinds[] = {&markers.P_PMarzy_2, &markers.P_PMarzy_3_1, &markers.P_PMarzy_3_2,
                                           &markers.P_PMarzy_3_3};
        // Procedures 1 to 4 map to the array in order, so 3 picks P_PMarzy_3_2; the test guards
        // the index.
        if (procedure >= 1 && procedure <= 4) {
            Choose(*kinds[procedure - 1]);
            SetNumber(*kinds[procedure - 1], 1);
        }
    } else {
        Choose(margin.P_PMarzyN);
        SetNumber(margin.P_PMarzyN, 1);
    }
    SetText(root.Fa.RodzajFaktury, Gxdataspace::KsefInvoiceTypeText(invoice.GetKsefInvoiceType(3), 3));
}

// These flags have no negative value: each is written as 1 when set and not touched otherwise.
void TKSeFGenerator::FillFlagsAndDescriptions(TKsefFa_Faktura& root)
{
    auto& fa = root.Fa;
    const auto& invoice = *Invoice;
    if (invoice.InvoiceData<"fp">().GetValue())
        SetNumber(fa.FP, 1);
    if (invoice.InvoiceData<"tp">().GetValue())
        SetNumber(fa.TP, 1);
    if (invoice.InvoiceData<"excise_refund">().GetValue())
        SetNumber(fa.ZwrotAkcyzy, 1);
    const auto* descriptions = invoice.GetKsefAdditionalDescriptions();
    if (descriptions == nullptr)
        return;
    for (int i = 0; i < descriptions->GetItemCount(); ++i) {
        const auto* description = descriptions->GetItem(i);
        if (description == nullptr || description->IsDeleted())
            continue;
        auto* item = fa.DodatkowyOpis.Item(fa.DodatkowyOpis.LastIndex() + 1);
        if (item == nullptr)
            return;
        Fresh(*item);
        SetText(item->Klucz, description->Prop<"key">().GetValue());
        SetText(item->Wartosc, description->Prop<"value">().GetValue());
    }
}

} // namespace KsefGenerator
