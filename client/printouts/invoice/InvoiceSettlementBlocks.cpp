// The closing blocks of charges and deductions, with the amount due after them, and of the
// down-payment invoices issued earlier in an invoice's chain.

#include "client/printouts/invoice/InvoiceScript.h"
#include "client/render/scripts/ColorText.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Docoutput {

namespace {

using Velmocommons::Currency;

// An amount with two decimals, escaped for the markup. The settlement table passes currency 0 when
// one currency prints, and the base or recalculation currency when both do.
std::string CodeAmount(Currency amount, std::uint32_t currency)
{
    return StrForRender(Gxdataspace::FormatCurrencyAmount(amount, currency, false, 2));
}

// A number made only of blanks counts as missing, so it selects no text and fills no argument.
bool Present(const std::string& number)
{
    return !Velmocommons::AnsiTrimText(number).empty();
}

// The key and arguments of one earlier invoice; no key when it names no number.
std::pair<const char*, std::vector<std::string>> ChainItemText(const Gxdataspace::TInvoiceChainItem& item)
{
    const std::string& number = item.Prop<"seq_no">().GetValue();
    const std::string& ksef = item.Prop<"ksef_no">().GetValue();
    const Velmocommons::TDateTime date = item.Prop<"date_of_issue">().GetValue();
    const bool hasNumber = Present(number), hasKsef = Present(ksef);
    // Without either number there is nothing to refer to; the null key tells
    // GeneratePreviouslyIssued to skip the item.
    if (!hasNumber && !hasKsef)
        return {nullptr, {}};
    // The arguments are positional: the invoice number, then the KSeF number, then the date, each
    // added only when present. The key chosen below has to match their count, so a new argument
    // needs its own text.
    std::vector<std::string> args;
    if (hasNumber)
        args.push_back(number);
    if (hasKsef)
        args.push_back(ksef);
    const bool both = hasNumber && hasKsef;
    // A default-constructed date means that no date of issue is recorded. An item with both
    // numbers and no date takes Spl5 with two arguments; with one number it takes Spl3 with one.
    if (date == Velmocommons::TDateTime())
        return {both ? "PreviouslyIssuedItemSpl5" : "PreviouslyIssuedItemSpl3", args};
    args.push_back(Velmocommons::FormatDateTime("yyyy-mm-dd", date));
    // With a date, both numbers give Spl4 with three arguments. A single number gives Spl2 with
    // two, whichever of the two numbers it is.
    return {both ? "PreviouslyIssuedItemSpl4" : "PreviouslyIssuedItemSpl2", args};
}

} // namespace

void TInvoiceScript::GenerateSettlements()
{
    const Gxdataspace::TSettlementsList* settlements = FInvoice->GetSettlements();
    // A list whose items are all hidden counts as no list: neither the table nor the amount due is
    // written.
    if (settlements == nullptr || settlements->GetVisibleItem(0) == nullptr) {
        return;
    }
    const bool beside = FInvoice->RendersBaseAndRecalculatedValues();
    const bool recalculatedOnly = FInvoice->RendersRecalculatedValuesOnly();
    const std::uint32_t base = FInvoice->Header<"base_currency">().GetValue();
    const std::uint32_t recalc = FInvoice->Header<"recalc_currency">().GetValue();
    // The rows carry a currency only when two amounts share a cell and have to be told apart;
    // otherwise both codes stay 0.
    const std::uint32_t cur = beside ? base : 0;
    const std::uint32_t rcur = beside ? recalc : 0;
    const std::string lines = VCLColorToHTMLColorStr(FTemplate->DocumentColors().Lines);
    FOutput->push_back("<table width=\"50%\" " + FParagraphMarginBottom +
                       " transparent=\"on\"  border-top=\"0.1mm\" border-right=\"0.1mm\" "
                       "cellborder-left=\"0.1mm\" cellborder-bottom=\"0.1mm\" bordercolor=\"" +
                       lines + "\" cellbordercolor=\"" + lines + "\" cellpadding=\"0.15ln\">");
    FOutput->push_back("<columns>");
    FOutput->push_back("<col width=\"10%\" textalign=\"center\" /><col width=\"65%\" textalign=\"left\" />"
                       "<col width=\"25%\" textalign=\"right\" />");
    FOutput->push_back("</columns>");
    FOutput->push_back(HeaderRowStart() + "<tcell colspan=\"3\">" + Text("Settlements") + "</tcell></trow>");
    // The loop ends at the first null item, and the same index gives the printed number, so the
    // rows are numbered 1, 2, 3 without gaps.
    for (int i = 0; const Gxdataspace::TSettlement* settlement = settlements->GetVisibleItem(i); ++i) {
        const Currency amount = settlement->Prop<"amount">().GetValue();
        // One currency gives a single line, converted when only recalculated values print. With
        // both, the entered amount comes first and the converted one follows on a second line.
        std::string cell = CodeAmount(recalculatedOnly ? settlement->GetConvertedAmount() : amount, cur);
        if (beside) {
            cell += "\r\n" + CodeAmount(settlement->GetConvertedAmount(), rcur);
        }
        FOutput->push_back(ItemRowStart() + "<tcell>" + std::to_string(i + 1) + "</tcell><tcell>" +
                           StrForRender(settlement->GetReasonText()) + "</tcell><tcell>" + cell +
                           "</tcell></trow>");
    }
    FOutput->push_back("</table>");
    // The amount due follows the same choice as the cells, but its currency is passed even when
    // only one prints, because this line stands outside the table.
    const Currency value = recalculatedOnly ? FInvoice->GetConvertedAmountDue() : FInvoice->GetAmountDue();
    const std::uint32_t valueCurrency = recalculatedOnly ? recalc : base;
    std::string extra;
    if (beside) {
        extra =
            " | " + Gxdataspace::FormatCurrencyAmount(FInvoice->GetConvertedAmountDue(), recalc, false, 2);
    }
    // The recalculated amount is joined to the first one after a bar, so the text takes a single
    // argument in every currency mode.
    AppendEmphasised(KindText("FinalPayableAmount",
                              {Gxdataspace::FormatCurrencyAmount(value, valueCurrency, true, 2) + extra}));
}

void TInvoiceScript::GeneratePreviouslyIssued()
{
    const Gxdataspace::TInvoiceChainItemsList* chain = FInvoice->GetInvoiceChainItems();
    // The null tests come first so that the invoice data is read only when it exists; the chain
    // prints only when the document has one and its own flag asks for it.
    if (chain == nullptr || FInvoice->GetBasicInvoiceData() == nullptr || !FInvoice->HasInvoiceChain() ||
        !FInvoice->InvoiceData<"render_invoice_chain">().GetValue()) {
        return;
    }
    // The paragraph stays open while the items are appended as separate output strings, and is
    // closed after the loop.
    FOutput->push_back("<p>" + Text("PreviouslyIssued"));
    for (int i = 0; const Gxdataspace::TInvoiceChainItem* item = chain->GetVisibleItem(i); ++i) {
        const auto [key, args] = ChainItemText(*item);
        if (key != nullptr) {
            // KindText returns unescaped text, so the whole line, numbers included, is escaped
            // here.
            FOutput->push_back("- " + StrForRender(KindText(key, args)));
        }
    }
    FOutput->push_back("</p>");
}

} // namespace Docoutput
