// The body of a correction invoice: the corrected invoice it refers to, the corrected number and
// parties, and the items' corrections with their totals.

#include "client/printouts/invoice/CorrectionTablePlan.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/parties/PartyBlocks.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Docoutput {

namespace {

// Drops the time of day so that two moments can be compared by date: 45000.25 and 45000.75 both
// give 45000.
long long CalendarDay(Velmocommons::TDateTime value)
{
    return (long long)std::floor(value);
}

} // namespace

// The sale date counts as omitted only if the option is on, it falls on the issue day, and the
// sale is neither continuous nor periodical. Without corrected data the result is false, and the
// null test comes before the property reads that depend on it.
bool TInvoiceScript::IsCorrectedSaleDateOmitted(const Gxdataspace::TCrtDocument& correction) const
{
    const Gxdataspace::TCrtDocumentData* corrected = correction.GetCrtDocumentData();
    return FOptions.SkipUnspecificDateOfSale && corrected != nullptr &&
           CalendarDay(corrected->Prop<"ci_date_of_sale">().GetValue()) ==
               CalendarDay(corrected->Prop<"ci_date_of_issue">().GetValue()) &&
           !corrected->Prop<"ci_continuous_sale">().GetValue() &&
           !corrected->Prop<"ci_periodical_sale">().GetValue();
}

// Adds the rule for invoice corrections: the sale date appears only in the legacy layout. The null
// test has to precede the read of legacy_layout. Correction notes use the plain test instead.
bool TInvoiceScript::IsCorrectedSaleDateOmittedForLayout(const Gxdataspace::TCrtInvoice& correction) const
{
    return IsCorrectedSaleDateOmitted(correction) || correction.GetCrtInvoiceData() == nullptr ||
           !correction.CrtData<"legacy_layout">().GetValue();
}

// Periodical is checked first and wins when both flags are set, giving a text with a start and an
// end date. Otherwise one date is printed, and the continuous flag is handed to the date
// formatting. The corrected document data must exist.
std::string TInvoiceScript::CorrectedSaleDateText(const Gxdataspace::TCrtDocument& correction) const
{
    const Gxdataspace::TCrtDocumentData& corrected = *correction.GetCrtDocumentData();
    const Velmocommons::TDateTime sale = corrected.Prop<"ci_date_of_sale">().GetValue();
    if (corrected.Prop<"ci_periodical_sale">().GetValue()) {
        return KindText(
            "ReTransactionPeriod",
            {Velmocommons::DateToLongText(sale, false),
             Velmocommons::DateToLongText(corrected.Prop<"ci_date_of_sale_end">().GetValue(), false)});
    }
    return KindText("ReTransactionDate",
                    {Velmocommons::DateToLongText(sale, corrected.Prop<"ci_continuous_sale">().GetValue())});
}

// Expects the correction, its document data and its invoice data to be present, since all three
// are dereferenced at once. The sections are appended to FOutput in print order.
void TInvoiceScript::GenerateCorrectionLayout(const Gxdataspace::TCrtInvoiceRecordsList& records,
                                              bool simplified, bool exempted, bool margin)
{
    const Gxdataspace::TCrtInvoice& correction = *FCrtInvoice;
    const Gxdataspace::TCrtDocumentData& corrected = *correction.GetCrtDocumentData();
    const Gxdataspace::TCrtInvoiceData& own = *correction.GetCrtInvoiceData();
    TCorrectionTableParams table;
    table.Shape =
        MakeCorrectionShape(GetCalculationMode(), simplified, exempted, margin, GetDiscountType() != 0);
    // The legacy layout works in both directions: it allows the sale date of the corrected
    // invoice, but suppresses the sections for a corrected number and corrected parties.
    const bool legacy = own.Prop<"legacy_layout">().GetValue();
    const std::string serial = corrected.Prop<"ci_serial_no">().GetValue();

    // The second paragraph is left open here, so that the sale date and the reason can still join
    // it. Its closing tag follows the reason.
    FOutput->push_back(
        "<p transparent=\"on\" " + FOuterHeaderTextFont + " " + FParagraphMarginBottom + ">" +
        StrForRender(KindText("RefersTo")) + "</p><p transparent=\"on\" " + FParagraphMarginBottom + ">" +
        StrForRender(KindText("ReSequentialNo", {serial})) + "\r\n" +
        StrForRender(KindText("ReIssueDate", {Velmocommons::DateToLongText(
                                                 corrected.Prop<"ci_date_of_issue">().GetValue(), false)})));
    const bool exemptDates =
        table.Shape.Exempted && correction.InvoiceData<"legacy_exempted_dates">().GetValue();
    if (!exemptDates && !IsCorrectedSaleDateOmittedForLayout(correction)) {
        FOutput->push_back(StrForRender(CorrectedSaleDateText(correction)));
    }
    const std::string reason = own.Prop<"crt_reason">().GetValue();
    if (!reason.empty()) {
        FOutput->push_back(StrForRender(KindText("Reason", {reason})));
    }
    FOutput->push_back("</p>");

    const std::string heading = "<p transparent=\"on\" " + FOuterHeaderTextFont + " " + FBlockMarginTop + ">";
    const std::string number = own.Prop<"crt_serial_no">().GetValue();
    // The number section appears only for a real change. With serial 12/A, a correction number
    // 12/B is printed, while 12/A or an empty number is not.
    if (!legacy && !number.empty() && number != serial) {
        FOutput->push_back(heading + StrForRender(KindText("SequentialNoCorrection")) +
                           "</p><p transparent=\"on\" " + FParagraphMarginBottom + ">" +
                           StrForRender(KindText("CorrectedSequentialNo", {number})) + "</p>");
    }
    // When a farmer invoice is corrected the roles are swapped: the issuer is captioned as the
    // purchaser and the recipient as the seller.
    const bool farmer = CorrectsFarmerInvoice();
    // A missing party writes nothing, not even the heading, so an adjust flag alone does not leave
    // an empty section.
    auto partyCorrection = [&](const Gxdataspace::TCustomer* party, const char* key) {
        if (party == nullptr) {
            return;
        }
        FOutput->push_back(heading + StrForRender(KindText(key)) + "</p><p transparent=\"on\" " +
                           FParagraphMarginBottom + ">" + StrForRender(party->Prop<"name">().GetValue()) +
                           "\r\n" +
                           StrForRender(party->Prop<"address">().GetValue() +
                                        CountryLineText(party->Prop<"country">().GetValue(), FCountries)) +
                           "</p>");
    };
    if (!legacy && own.Prop<"adjust_issuer">().GetValue()) {
        partyCorrection(correction.GetIssuer(), farmer ? "PurchaserCorrection" : "SellerCorrection");
    }
    if (!legacy && own.Prop<"adjust_recipient">().GetValue()) {
        partyCorrection(correction.GetRecipient(), farmer ? "SellerCorrection" : "PurchaserCorrection");
    }
    FOutput->push_back(heading + StrForRender(KindText("SalesCorrection")) + "</p>");
    // Without record adjustments the sales heading is the last thing written. Returning here skips
    // the items table and the summary together, which must not be separated because one opens the
    // table that the other closes.
    if (!own.Prop<"adjust_records">().GetValue()) {
        return;
    }
    GenerateCurrencyParagraph();
    // Currencies are set only when both values are rendered; otherwise the parameter defaults
    // stay. The items get the base currency only in mode 3, where a recalculated second line can
    // stand below the amount, and 0 in other modes.
    if (correction.RendersBaseAndRecalculatedValues()) {
        table.SummaryCurrency = correction.Header<"base_currency">().GetValue();
        table.RecalcCurrency = correction.Header<"recalc_currency">().GetValue();
        table.ItemsCurrency = table.Shape.Mode == 3 ? table.SummaryCurrency : 0;
    }
    // The items table and the separate summary table both insert this attribute, so setting it
    // once here keeps their font size equal.
    if (!table.Shape.Exempted && !table.Shape.Simplified && correction.RendersCurrencyRecalculation()) {
        table.FontSizeAttr = "fontsize=\"" + std::to_string(FTableFontSize) + "pt\"";
    }
    // The order is fixed: the first call leaves the table open and stores the summary widths, the
    // second uses those widths and closes the table.
    GenerateCorrectionItemsTable(records, table);
    GenerateCorrectionSummary(records, table);
}

} // namespace Docoutput
