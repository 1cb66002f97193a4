/*
 * Turns a listed document into register records and records into the texts of the reply.
 * AddRegisterRows decides once per document whether its own or its converted amounts are the złoty
 * ones, takes the totals, and adds a record for each VAT rate. AppendRegisterValues later walks
 * the records and RegisterColumns in order, so the texts line up with the column lists built for
 * the same reply.
 */
#include "server/business/salesregister/SalesRegisterRows.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/salesregister/SalesRegisterRecordsList.h"

namespace Gxserver {

namespace {

using Velmocommons::Currency;

// The sale date a document keeps: a sale document's own, the corrected invoice's on a correction,
// a daily report's own.
Velmocommons::TDateTime DateOfSale(const Gxdataspace::TBasicInvoice& document)
{
    // The date is kept in a different place in each class. A pointer cast gives null for the wrong
    // class, so the attempts fall through to the next one, and a document of none of them gets 0.
    if (const auto* sale = dynamic_cast<const Gxdataspace::TSaleDocument*>(&document)) {
        return sale->GetSaleDocumentData()->Prop<"date_of_sale">().GetValue();
    }
    if (const auto* correction = dynamic_cast<const Gxdataspace::TCrtDocument*>(&document)) {
        return correction->Corrected<"ci_date_of_sale">().GetValue();
    }
    if (const auto* report = dynamic_cast<const Gxdataspace::TDailyReport*>(&document)) {
        return report->GetDateOfSaleProperty()->GetValue();
    }
    return 0;
}

// Used both for the amounts of a single rate and for the totals of a whole document.
struct TRateAmounts
{
    Currency net;
    Currency tax;
    Currency gross;
};

// The rate serves as the lookup key, so pass the value from GetVatRate unchanged; a rounded or
// recomputed double might not match.
TRateAmounts AmountsForRate(const Gxdataspace::TBasicInvoice& document, double rate, bool inZloty)
{
    if (inZloty) {
        return {document.GetNetTotalForRate(rate), document.GetVatTotalForRate(rate),
                document.GetGrossTotalForRate(rate)};
    }
    return {document.GetConvertedNetTotalForRate(rate), document.GetConvertedVatTotalForRate(rate),
            document.GetConvertedGrossTotalForRate(rate)};
}

TRateAmounts Totals(const Gxdataspace::TBasicInvoice& document, bool inZloty)
{
    if (inZloty) {
        return {document.GetNetTotal(), document.GetVatTotal(), document.GetGrossTotal()};
    }
    return {document.GetConvertedNetTotal(), document.GetConvertedVatTotal(),
            document.GetConvertedGrossTotal()};
}

} // namespace

// The document must have passed IsListed: for a foreign currency the converted amounts are taken
// without checking again that they were recalculated into złoty.
void AddRegisterRows(const Gxdataspace::TBasicInvoice& document,
                     Gxdataspace::TSalesRegisterRecordsList& records)
{
    const bool inZloty =
        document.Header<"base_currency">().GetValue() == Gxdataspace::TBasicDocument::HomeCurrency;
    // Fetched once, before the loop, as the same totals go on each of the document's rows.
    const TRateAmounts totals = Totals(document, inZloty);
    const Gxdataspace::TCustomer* buyer = document.GetRecipient();
    // A document without VAT rates adds no row, even if it is listed.
    for (int index = 0; index < document.GetVatRateCount(); ++index) {
        const double rate = document.GetVatRate(index);
        const TRateAmounts amounts = AmountsForRate(document, rate, inZloty);
        Gxdataspace::TSalesRegisterRecord& record = *records.AddNew();
        // Kind and document id are kept in the record but are not among RegisterColumns, so the
        // reply does not carry them.
        record.Prop<"document_type">().SetValue(document.Header<"document_type">().GetValue());
        record.Prop<"document_id">().SetValue(document.GetId());
        record.Prop<"serial_no">().SetValue(document.Header<"serial_no">().GetValue());
        record.Prop<"date_of_issue">().SetValue(document.Header<"date_of_issue">().GetValue());
        record.Prop<"date_of_sale">().SetValue(DateOfSale(document));
        // Without a recipient the three buyer columns keep the new record's initial values.
        if (buyer != nullptr) {
            record.Prop<"customer_name">().SetValue(buyer->Prop<"name">().GetValue());
            record.Prop<"customer_address">().SetValue(buyer->Prop<"address">().GetValue());
            record.Prop<"customer_nip">().SetValue(buyer->Prop<"nip">().GetValue());
        }
        record.Prop<"tax_rate">().SetValue(rate);
        record.Prop<"net_value">().SetValue(amounts.net);
        record.Prop<"tax_amount">().SetValue(amounts.tax);
        record.Prop<"gross_value">().SetValue(amounts.gross);
        record.Prop<"total_net">().SetValue(totals.net);
        record.Prop<"total_tax">().SetValue(totals.tax);
        record.Prop<"total_gross">().SetValue(totals.gross);
    }
}

void AppendRegisterValues(const Gxdataspace::TSalesRegisterRecordsList& records,
                          std::vector<std::string>& values)
{
    for (int index = 0; index < records.GetItemCount(); ++index) {
        const Datacore::TBasicDataObject& record = *records.GetItem(index);
        for (const TRegisterColumn& column : RegisterColumns) {
            // The lookup result is used without a null check. That holds because the ids in
            // RegisterColumns come from TSalesRegisterRecord; a column of another class must not
            // be added there.
            values.push_back(record.FindProperty(column.id)->AsString());
        }
    }
}

} // namespace Gxserver
