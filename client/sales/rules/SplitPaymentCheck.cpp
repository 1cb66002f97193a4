/*
 * Decides whether saving a sale should offer the split payment mark. SplitPaymentFactsOf reads the
 * invoice into plain values and SplitPaymentCheck judges those values alone, so the rule can be
 * exercised without a document.
 */
#include "client/sales/rules/SplitPaymentCheck.h"

#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/helpers/TaxBitSets.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/sales/SaleDocument.h"

namespace Clientsales {

std::optional<Clientcommons::TDocumentCheck> SplitPaymentCheck(const TSplitPaymentFacts& facts)
{
    // Equality counts as below the threshold: exactly 15,000.00 returns no offer, while 15,000.01
    // does once the other three conditions are met.
    if (!facts.kindAllows || facts.marked || !facts.annexGoods || facts.grossPln <= SplitPaymentThreshold)
        return std::nullopt;
    return SplitPaymentOffer;
}

TSplitPaymentFacts SplitPaymentFactsOf(const Gxdataspace::TSaleDocument& invoice)
{
    TSplitPaymentFacts facts;
    facts.kindAllows =
        Gxdataspace::DocumentTypeAllowsSplitPayment(invoice.Header<"document_type">().GetValue());
    facts.marked = invoice.InvoiceData<"split_payment">().GetValue();
    facts.annexGoods = (invoice.InvoiceData<"procedures">().GetValue() & Gxdataspace::ProcedureMPP) != 0;
    const Gxdataspace::TStockManagingDocument& stocked = invoice;
    // The document's own procedure bit seeds the flag and an active row can only raise it. A row
    // without a product can still qualify through its procedure bits.
    Gxdataspace::ForEachActiveRow(stocked.GetRecords(), [&facts](Datacore::TBasicDataObject& row) {
        const Gxdataspace::TProduct* product = Gxdataspace::RowProduct(row);
        facts.annexGoods = facts.annexGoods || (product != nullptr && product->Prop<"attachment_15">().GetValue()) ||
                           (Gxdataspace::RowProcedure(row) & Gxdataspace::ProcedureMPP) != 0;
    });
    const Velmocommons::Currency gross = invoice.GetGrossTotal();
    const Gxdataspace::TBasicDocumentData& header = *invoice.GetBasicDocumentData();
    // The threshold is in PLN, so a total in another currency must be converted before the two can
    // be compared.
    facts.grossPln = header.Prop<"base_currency">().GetValue() == Gxdataspace::TBasicDocument::HomeCurrency
                         ? gross
                         : Gxdataspace::AmountInOtherCurrency(gross, header);
    return facts;
}

} // namespace Clientsales
