/*
 * Keeps the rows of a goods-moving list in step with stock and fiscal data and answers questions
 * about them. Most methods start from LiveRecords, so deleted rows neither take part nor count.
 * The two batch refreshes pair reply line i with live row i, which makes the order of that vector
 * the only link between a row and its answer. A stock refresh fills the stock item ids and
 * available quantities that CheckStockQuantities reads later, so the check is only as current as
 * the last refresh.
 */
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/StockRequests.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <optional>
#include <utility>

namespace Gxdataspace {

void TStockManagingRecordsListBase::SwapItemValues(int a, int b)
{
    // The base call exchanges the item values, products included. The three plain members below
    // are not part of that exchange and have to follow by hand, or a row would show the stock of
    // the product it has just given away.
    TBasicObjectList::SwapItemValues(a, b);
    TStockManagingRecordBase* first = GetRecordAt(a);
    TStockManagingRecordBase* second = GetRecordAt(b);
    if (first == nullptr || second == nullptr || first == second)
        return;
    std::swap(first->stockItemId, second->stockItemId);
    std::swap(first->availableQuantity, second->availableQuantity);
    std::swap(first->shortage, second->shortage);
}

TStockManagingRecordBase* TStockManagingRecordsListBase::GetRecordAt(int index) const
{
    // The range is tested before the base list is asked, so callers may pass an index they have
    // not checked.
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    // An item of another type comes back as null as well, so callers must test the result even for
    // an index in range.
    return dynamic_cast<TStockManagingRecordBase*>(TBasicObjectList::GetItem(index));
}

std::vector<TStockManagingRecordBase*> TStockManagingRecordsListBase::LiveRecords() const
{
    // The pointers are not owned and go stale when the list frees a row. Positions here differ
    // from list indexes once a row is deleted: with row 1 of three deleted, entry 1 is list row 2.
    std::vector<TStockManagingRecordBase*> rows;
    for (int i = 0; i < GetItemCount(); ++i)
        if (TStockManagingRecordBase* row = GetRecordAt(i); row != nullptr && row->IsNotDeleted())
            rows.push_back(row);
    return rows;
}

bool TStockManagingRecordsListBase::CollectNames(const std::vector<TStockManagingRecordBase*>& rows,
                                                 std::vector<std::string>& names)
{
    for (const TStockManagingRecordBase* row : rows) {
        // Names collected so far stay in the vector on failure, so it must not be used after
        // false.
        if (row->GetProduct() == nullptr)
            return false;
        names.push_back(row->GetProduct()->Prop<"name">().GetValue());
    }
    return true;
}

int TStockManagingRecordsListBase::CountStockRecords() const
{
    int count = 0;
    // Rows are counted, not distinct stock items: two rows with stock item 7 give 2.
    for (const TStockManagingRecordBase* row : LiveRecords())
        count += row->stockItemId != 0 ? 1 : 0;
    return count;
}

Datacore::TBasicDataObject* TStockManagingRecordsListBase::GetDocument() const
{
    return GetOwner() == nullptr ? nullptr : GetOwner()->GetOwner();
}

void TStockManagingRecordsListBase::RefreshStockInfo(const Datacore::TRequestSender& send,
                                                     bool includeAvailability)
{
    TStockAvailabilityOptions options;
    // The other options keep their defaults.
    options.includeAvailability = includeAvailability;
    RefreshStockInfoWithOptions(send, options);
}

void TStockManagingRecordsListBase::RefreshStockInfoWithOptions(const Datacore::TRequestSender& send,
                                                                const TStockAvailabilityOptions& options)
{
    const std::vector<TStockManagingRecordBase*> rows = LiveRecords();
    std::vector<std::string> names;
    // One live row without a product stops the request for the whole list, because its missing
    // name would shift the pairing of names and reply lines.
    if (rows.empty() || !CollectNames(rows, names))
        return;
    const std::vector<std::string> lines = RequestStockInfo(send, names, options);
    // Surplus lines are tolerated and ignored; only a shortage of lines ends the refresh.
    if (lines.size() < rows.size())
        return;
    // Every line is read before any row changes, so that a damaged reply changes nothing.
    std::vector<std::optional<TStockReplyLine>> replies;
    // A malformed number raises here, while a line with too few fields gives an empty entry that
    // holds its place, so that reply i still belongs to row i.
    for (std::size_t i = 0; i < rows.size(); ++i)
        replies.push_back(ParseStockReplyLine(lines[i]));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Read before the reply is applied, since applying it overwrites the id. An unreadable
        // line is passed on as null, which resets the row's stock item and available quantity to
        // 0.
        const std::uint32_t before = rows[i]->stockItemId;
        rows[i]->ApplyStockReply(replies[i] ? &*replies[i] : nullptr);
        // The purchase price step runs only when the stock item changed: from 99 to 12 it runs,
        // from 12 to 12 it does not.
        if (rows[i]->stockItemId != before)
            rows[i]->TakeStockPurchasePrice();
    }
}

void TStockManagingRecordsListBase::RefreshFiscalData(const Datacore::TRequestSender& send,
                                                      bool updateVatRates)
{
    const std::vector<TStockManagingRecordBase*> rows = LiveRecords();
    std::vector<std::string> names;
    if (rows.empty() || !CollectNames(rows, names))
        return;
    const std::vector<std::string> lines = RequestFiscalData(send, names);
    if (lines.size() < rows.size())
        return;
    std::vector<std::optional<TFiscalReplyLine>> replies;
    for (std::size_t i = 0; i < rows.size(); ++i)
        replies.push_back(ParseFiscalReplyLine(lines[i]));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The blank test has to come first, because a blank line also parses to nothing. A blank
        // line clears the fiscal data, while a line with text but too few fields, such as "5;1",
        // leaves the row as it was.
        if (Velmocommons::AnsiTrimText(lines[i]).empty())
            rows[i]->ClearFiscalData();
        else if (replies[i])
            rows[i]->ApplyFiscalReply(*replies[i], updateVatRates);
    }
}

bool TStockManagingRecordsListBase::CheckStockQuantities(bool clamp, bool selectedOnly)
{
    // Rows without a stock item, and unselected ones when selectedOnly is set, drop out here and
    // keep the shortage flag of an earlier check.
    std::vector<TStockManagingRecordBase*> taking;
    for (TStockManagingRecordBase* row : LiveRecords())
        if (row->stockItemId != 0 && (!selectedOnly || row->IsSelected()))
            taking.push_back(row);
    bool covered = true;
    for (std::size_t first = 0; first < taking.size(); ++first) {
        const std::uint32_t stockItem = taking[first]->stockItemId;
        bool seenBefore = false;
        // Looks back for the same stock item, so that its group of rows is handled once, at its
        // first row. The cost grows with the square of the row count.
        for (std::size_t earlier = 0; earlier < first && !seenBefore; ++earlier)
            seenBefore = taking[earlier]->stockItemId == stockItem;
        if (seenBefore)
            continue;
        // The first row's available quantity counts for the whole group; differing values in later
        // rows are ignored.
        double left = taking[first]->availableQuantity;
        for (std::size_t i = first; i < taking.size(); ++i) {
            TStockManagingRecordBase& row = *taking[i];
            if (row.stockItemId != stockItem)
                continue;
            const double quantity = row.GetQuantity();
            // Rows of 5, 4 and 0 against 3 available: 5 is short and uses up the 3, 4 is short
            // against 0, and 0 is covered because 0 is not greater than 0. With clamp they become
            // 3, 0 and 0.
            if (quantity > left) {
                row.shortage = true;
                if (clamp)
                    row.SetQuantity(left);
                // Must follow the clamp, which still needs the old remainder. The result stays
                // false even when clamping has made the quantities fit.
                left = 0;
                covered = false;
            } else {
                row.shortage = false;
                left -= quantity;
            }
        }
    }
    return covered;
}

bool TStockManagingRecordsListBase::AllProductsFiscal() const
{
    for (const TStockManagingRecordBase* row : LiveRecords()) {
        const TProduct* product = row->GetProduct();
        // A product needs both the fiscal flag and a fiscal name that is not blank. Rows without a
        // product are passed over, so they do not turn the answer to false.
        if (product != nullptr && (!product->Prop<"fiscal">().GetValue() || product->Prop<"fiscal_name">().IsBlank()))
            return false;
    }
    return true;
}

bool TStockManagingRecordsListBase::AllProductsComplete() const
{
    for (const TStockManagingRecordBase* row : LiveRecords())
        if (!IsProductComplete(row->GetProduct()))
            return false;
    return true;
}

bool TStockManagingRecordsListBase::HasNegativeQuantity() const
{
    // Rows without a quantity object are passed over, and a quantity of 0 is not negative.
    for (const TStockManagingRecordBase* row : LiveRecords())
        if (row->GetQuantityObject() != nullptr && row->GetQuantityObject()->Prop<"value">().GetValue() < 0)
            return true;
    return false;
}

bool TStockManagingRecordsListBase::HasStockRecordWithoutQuantity() const
{
    // Here 0 counts as well as negative values, but only on rows that have a stock item.
    for (const TStockManagingRecordBase* row : LiveRecords())
        if (row->stockItemId != 0 && row->GetQuantityObject() != nullptr &&
            row->GetQuantityObject()->Prop<"value">().GetValue() <= 0)
            return true;
    return false;
}

void TStockManagingRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    for (TStockManagingRecordBase* row : LiveRecords())
        if (row->GetProduct() != nullptr)
            row->GetProduct()->ApplyPriceList(priceList);
}

TStockManagingRecordBase* TStockManagingRecordsListBase::FindRecordByProductName(std::string_view name) const
{
    // The wanted name is normalised once, before the loop, in the same way as the product names,
    // so "ŚRUBA M6" finds "  Śruba M6 ".
    const std::string wanted = Velmocommons::AnsiTrimText(Velmocommons::AnsiLowerText(name));
    for (TStockManagingRecordBase* row : LiveRecords())
        if (row->GetProduct() != nullptr &&
            Velmocommons::AnsiTrimText(row->GetProduct()->Prop<"name">().LowerCase()) == wanted)
            return row;
    return nullptr;
}

bool TStockManagingRecordsListBase::HasNewMeansOfTransport() const
{
    for (const TStockManagingRecordBase* row : LiveRecords()) {
        const TProduct* product = row->GetProduct();
        // An existing but empty list of new means of transport is not enough; at least one entry
        // must be not deleted.
        if (product != nullptr && product->GetNewMeansOfTransport() != nullptr &&
            product->GetNewMeansOfTransport()->CountNotDeleted() > 0)
            return true;
    }
    return false;
}

bool TStockManagingRecordsListBase::HasNmtAccompanyingDocument() const
{
    for (const TStockManagingRecordBase* row : LiveRecords())
        if (row->GetItemOptions() != nullptr && row->GetItemOptions()->Prop<"nmt_accompanying_document">().GetValue())
            return true;
    return false;
}

} // namespace Gxdataspace
