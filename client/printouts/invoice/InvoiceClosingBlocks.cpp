// The paragraphs under an invoice's items: the amount due in words (a correction's difference), the
// farmer fund, the nil-rate amount, payment, exemption basis, procedures, remarks and the KSeF block.

#include "client/printouts/designed/RenderTexts.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/parties/LanguageFilter.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceData.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"
#include "shared/protocol/KsefStatus.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

std::string InWords(Currency amount, std::uint32_t currency)
{
    return AmountInWordsStr(amount.ToDouble(), 2, currency, -1);
}

// Two decimals suit the totals; the fund's per-unit rate is the one caller here that asks for
// three.
std::string Amount(Currency amount, std::uint32_t currency, unsigned decimals = 2)
{
    return Gxdataspace::FormatCurrencyAmount(amount, currency, false, decimals);
}

// The gross total as the invoice prints it, with its currency: in the recalculation currency when
// the invoice prints recalculated values only.
std::pair<Currency, std::uint32_t> PrintedGrossTotal(const Gxdataspace::TBasicInvoice& invoice)
{
    if (invoice.RendersRecalculatedValuesOnly())
        return {invoice.GetConvertedGrossTotal(), invoice.Header<"recalc_currency">().GetValue()};
    // This branch also serves an invoice that prints both currencies, so its amount in words is
    // given in the base currency.
    return {invoice.GetGrossTotal(), invoice.Header<"base_currency">().GetValue()};
}

} // namespace

// Digits and words come from the same PrintedGrossTotal result, so the two forms cannot differ in
// amount or currency.
void TInvoiceScript::GenerateAmountInWords()
{
    const auto [amount, currency] = PrintedGrossTotal(*FInvoice);
    AppendEmphasised(KindText("AmountInWords", {Amount(amount, currency), InWords(amount, currency)}));
}

// Writes nothing unless the document is a correction. The invoice's gross total is then printed as
// the difference, and the settlement mode follows in the legacy layout only.
void TInvoiceScript::GenerateCorrectionTotals()
{
    if (FCrtInvoice == nullptr) {
        return;
    }
    const auto [amount, currency] = PrintedGrossTotal(*FInvoice);
    AppendEmphasised(KindText("TotalDiffInWords", {Amount(amount, currency), InWords(amount, currency)}));
    if (FCrtInvoice->GetCrtInvoiceData() == nullptr || !FCrtInvoice->CrtData<"legacy_layout">().GetValue()) {
        return;
    }
    const std::string& settlement = FCrtInvoice->CrtData<"settlement">().GetValue();
    // Trimming serves the test alone, so that a settlement of blanks prints no paragraph; the text
    // itself is passed on as stored.
    if (!Velmocommons::AnsiTrimText(settlement).empty()) {
        AppendParagraph(KindText("SettlementMode", {settlement}));
    }
}

void TInvoiceScript::GenerateKsefBlock()
{
    // The null test has to stay first: the conditions run from left to right, and the QR setting
    // is read from the invoice data only once that is known to exist.
    if (FInvoice->GetBasicInvoiceData() == nullptr ||
        !Gxdataspace::IsKsefDocumentType(Gxdataspace::TDocumentType(DocumentKind())) ||
        !FInvoice->InvoiceData<"ksef_render_qrs">().GetValue()) {
        return;
    }
    using enum Protocol::TKsefStatus;
    const Protocol::TKsefStatus status = FInvoice->KsefStatus();
    // A link the invoice cannot make yet (no accepted hash, no certificate) leaves its picture out
    // instead of failing the whole printout.
    auto picture = [this](const std::string& link) {
        return link.empty() ? std::string() : MakeQrCodeImage(link);
    };
    const std::string title = Velmocommons::GTL_LngStrW("INVOICE", "InvoiceInKsef");
    // The offline states print two pictures, one for the offline link and one for the certificate
    // link, each with its own caption. The online states print a single picture with the KSeF
    // number under it and pass the second pair empty. Any other status writes no block.
    if (status == Offline || status == SentOffline) {
        FOutput->push_back(MakeSignatureTable(title, picture(FInvoice->GetKsefOfflineQrLink()),
                                              Velmocommons::GTL_LngStrW("INVOICE", "KsefOffline"),
                                              picture(FInvoice->GetKsefCertificateQrLink()),
                                              Velmocommons::GTL_LngStrW("INVOICE", "KsefCertificate")));
    } else if (status == SentOnline || status == Accepted) {
        FOutput->push_back(MakeSignatureTable(title, picture(FInvoice->GetKsefInvoiceQrLink()),
                                              FInvoice->InvoiceData<"ksef_no">().GetValue(), {}, {}));
    }
}

// Prints three paragraphs in a fixed order: the gross total, the fund declaration and the amount
// left after the fund. All of them use the base currency, unlike the amount in words, which may
// follow the recalculation currency.
void TInvoiceScript::GenerateFundBlock()
{
    const Gxdataspace::TRRInvoiceData* data =
        FRRInvoice == nullptr ? nullptr : FRRInvoice->GetRRInvoiceData();
    if (data == nullptr) {
        return;
    }
    const std::uint32_t base = FInvoice->Header<"base_currency">().GetValue();
    const unsigned fund = data->Prop<"fund">().GetValue();
    // Only indexes 0 to 9 are looked up in the list of fund names; a higher value leaves the name
    // in the declaration empty.
    const std::string name =
        fund <= 9 ? Velmocommons::GTL_GetListItemW2(TextSection(), "Funds2", int(fund)) : "";
    const Currency gross = FInvoice->GetGrossTotal();
    AppendEmphasised(KindText("FundTotalGross", {Amount(gross, base), InWords(gross, base)}));
    const bool perUnit = data->Prop<"fund_compensation_method">().GetValue() == 1;
    // A per-unit rate needs the third decimal, since 0.004 would show as 0.00 with two. The
    // percentage is multiplied by 100 for the rate formatter, so a stored 0.01 is passed as 1.
    const std::string rate = perUnit ? Amount(data->Prop<"fund_per_unit_rate">().GetValue(), base, 3)
                                     : TaxByCustomerText(data->Prop<"fund_net_percent">().GetValue() * 100);
    // The chosen text must match the kind of rate, as both texts receive the same three values in
    // the same order: fund amount, rate, fund name.
    AppendParagraph(KindText(perUnit ? "FundDeclaration2" : "FundDeclaration1",
                             {Amount(FRRInvoice->GetFundAmount(), base), rate, name}));
    const Currency payable = FRRInvoice->GetAmountAfterFund();
    AppendEmphasised(KindText("FundPayableAmount", {Amount(payable, base), InWords(payable, base)}));
}

void TInvoiceScript::GenerateNilRateAmount()
{
    // The pointers are tested before the flag and the total are read through them. The zero test
    // uses the unconverted total even when the converted one will be printed.
    if (FMarginInvoice == nullptr || FMarginInvoice->GetMarginInvoiceData() == nullptr ||
        FMarginInvoice->GetRecords() == nullptr ||
        !FMarginInvoice->GetMarginInvoiceData()->Prop<"flag_zero_rate">().GetValue() ||
        FMarginInvoice->GetRecords()->GetZeroRateGrossTotal() == Currency()) {
        return;
    }
    const bool recalculated = FInvoice->RendersRecalculatedValuesOnly();
    const Currency amount = recalculated ? FMarginInvoice->GetRecords()->GetConvertedZeroRateGrossTotal()
                                         : FMarginInvoice->GetRecords()->GetZeroRateGrossTotal();
    // The currency is picked by the same flag as the amount above; the two must change together,
    // or a converted value would carry the base currency.
    const std::uint32_t currency = recalculated ? FInvoice->Header<"recalc_currency">().GetValue()
                                                : FInvoice->Header<"base_currency">().GetValue();
    AppendParagraph(
        SectionText("Margin", "NilRateAmount", {Amount(amount, currency), InWords(amount, currency)}));
}

void TInvoiceScript::GeneratePaymentBlock()
{
    const Gxdataspace::TSaleDocumentData* sale =
        FSaleDocument == nullptr ? nullptr : FSaleDocument->GetSaleDocumentData();
    const Gxdataspace::TPaymentTerms* terms =
        FSaleDocument == nullptr ? nullptr : FSaleDocument->GetPaymentTerms();
    // Internal documents print no payment terms even when they hold them; documents that are not
    // sales, or lack sale data or terms, stop here as well.
    if (DocumentKind() == static_cast<int>(Protocol::Code(Protocol::TDocumentKind::Internal)) || sale == nullptr ||
        terms == nullptr) {
        return;
    }
    const unsigned form = terms->Prop<"mode">().GetValue();
    // Mode 7 leaves out the whole block, including the line with the mode of payment.
    if (form == 7) {
        return;
    }
    AppendParagraph(KindText("ModeOfPayment", {Gxdataspace::PaymentFormName(form)}));
    // Only modes 0 and 1 go on to the maturity and the ownership note. With mode 3, for example,
    // the mode of payment is the last line even if delayed ownership transfer is set.
    if (form > 1) {
        return;
    }
    AppendParagraph(KindText("PaymentMaturity", {Gxdataspace::PaymentTermToText(
                                                    *terms, FInvoice->Header<"date_of_issue">().GetValue(),
                                                    FOptions.PaymentTimingAsDate)}));
    if (sale->Prop<"delayed_ownership_transfer">().GetValue()) {
        AppendParagraph(KindText("DelayedOwnership"));
    }
}

void TInvoiceScript::GenerateExemptionTitle()
{
    if (FInvoice->GetBasicInvoiceData() == nullptr || !FInvoice->InvoiceData<"exempted">().GetValue() ||
        !Gxdataspace::DocumentTypeAllowsExemption(Gxdataspace::TDocumentType(DocumentKind()))) {
        return;
    }
    static const char* const keys[] = {"ExemptionTitlePtu", "ExemptionTitleWe", "ExemptionTitleOther"};
    const unsigned title = FInvoice->InvoiceData<"exemption_title">().GetValue();
    // Titles count from 1 while the keys count from 0, so title 2 takes ExemptionTitleWe. The
    // lower bound also keeps title 0 from wrapping around in the unsigned subtraction.
    AppendParagraph(
        title >= 1 && title <= 3
            ? KindText(keys[title - 1], {FInvoice->InvoiceData<"exemption_title_description">().GetValue()})
            : std::string());
}

void TInvoiceScript::GenerateProcedures()
{
    if (FInvoice->GetBasicInvoiceData() == nullptr ||
        !Gxdataspace::DocumentTypeHasProceduresAndProductGroups(Gxdataspace::TDocumentType(DocumentKind()))) {
        return;
    }
    const std::uint32_t procedures = FInvoice->InvoiceData<"procedures">().GetValue();
    // The procedures and the product groups are bit sets, each with its own print switch. Either
    // paragraph needs a nonzero set and its switch on, and one can print without the other.
    if (procedures != 0 && FInvoice->InvoiceData<"render_procedures">().GetValue()) {
        AppendParagraph(KindText("Procedures", {Gxdataspace::ProceduresToText(procedures)}));
    }
    const std::uint32_t groups = FInvoice->InvoiceData<"product_groups">().GetValue();
    if (groups != 0 && FInvoice->InvoiceData<"render_product_groups">().GetValue()) {
        AppendParagraph(KindText("ProductGroups", {Gxdataspace::ProductGroupsToText(groups)}));
    }
}

// Writes up to three parts in order: the notice on tax settled by the customer, the remarks, and
// the additional KSeF descriptions. The descriptions return early when there is nothing to print,
// so a new part has to go before them.
void TInvoiceScript::GenerateRemarks()
{
    if (const std::string notice = TaxByCustomerNotice(); !notice.empty()) {
        AppendParagraph(notice);
    }
    const std::string remarks = FInvoice->Header<"remarks">().GetValue();
    if (!Velmocommons::AnsiTrimText(remarks).empty()) {
        // The remarks are cut down to the active language here, so each language version of the
        // printout can show its own part of the same field.
        AppendParagraph(
            KindText("Remarks", {FilterTextForDocumentLanguage(DocumentKind(), remarks, FActiveLanguage)}));
    }
    const Gxdataspace::TKsefAdditionalDescriptionsList* descriptions =
        FInvoice->GetKsefAdditionalDescriptions();
    if (descriptions == nullptr || FInvoice->GetBasicInvoiceData() == nullptr ||
        !FInvoice->InvoiceData<"render_ksef_additional_descriptions">().GetValue()) {
        return;
    }
    std::vector<std::string> lines;
    descriptions->FormatLines(lines);
    if (lines.empty()) {
        return;
    }
    // These lines go straight to FOutput as one paragraph spread over several entries, so each
    // text passes through StrForRender here and the paragraph must be opened and closed exactly
    // once.
    const std::string start = "<p transparent=\"on\" " + FParagraphMarginBottom + ">";
    // A single line is both first and last; without this case the code below would write it twice.
    if (lines.size() == 1) {
        FOutput->push_back(start + StrForRender(lines.front()) + "</p>");
        return;
    }
    FOutput->push_back(start + StrForRender(lines.front()));
    // Only the lines between the first and the last are written here. With three lines the loop
    // runs once, for index 1; with two it does not run. Comparing i + 1 with the size avoids a
    // subtraction on an unsigned value.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        FOutput->push_back(StrForRender(lines[i]));
    }
    FOutput->push_back(StrForRender(lines.back()) + "</p>");
}

} // namespace Docoutput
