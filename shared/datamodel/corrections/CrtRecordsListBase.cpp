/*
 * Sums and edits the items of a correction as a group. The totals and rate lists first copy the
 * active items' sides into a vector through ActiveItems, then hand it with the document's terms to
 * the free calculation functions, so the arithmetic is kept out of the list. The getters pick
 * single fields from those results and recompute them on each call. The editing methods walk the
 * same active items and change their sides in place.
 */
#include "shared/datamodel/corrections/CrtRecordsListBase.h"

#include "shared/datamodel/corrections/CrtDocument.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/products/Product.h"

#include <algorithm>

namespace Gxdataspace {

using Velmocommons::Currency;

TCrtRecordsListBase::TCrtRecordsListBase(std::uint16_t itemType, Datacore::TBasicDataObject* owner,
                                         std::uint16_t linkColumn, std::uint32_t queryId)
    : TStockManagingRecordsListBase(itemType, owner, linkColumn)
{
    GetQuery().SetQueryId(queryId);
}

TCrtRecordBase* TCrtRecordsListBase::GetRecordAt(int index) const
{
    // This index counts deleted items too, so it does not match the index of GetActiveRecord once
    // an item is marked deleted.
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return dynamic_cast<TCrtRecordBase*>(GetItem(index));
}

TCrtDocument* TCrtRecordsListBase::GetCrtDocument() const
{
    return dynamic_cast<TCrtDocument*>(GetDocument());
}

TCorrectionTerms TCrtRecordsListBase::GetCorrectionTerms() const
{
    const TCrtDocument* document = GetCrtDocument();
    return document == nullptr ? TCorrectionTerms() : document->GetCorrectionTerms();
}

TCrtRecordBase* TCrtRecordsListBase::GetActiveRecord(int index) const
{
    return dynamic_cast<TCrtRecordBase*>(GetVisibleItem(index));
}

std::vector<TCorrectionItem> TCrtRecordsListBase::ActiveItems() const
{
    // The items are copies in list order; changes made to a record afterwards do not show in them.
    std::vector<TCorrectionItem> items;
    ForEachActiveRecord([&](const TCrtRecordBase& record) { items.push_back(record.GetCorrectionItem()); });
    return items;
}

bool TCrtRecordsListBase::AreAllRecordsComplete() const
{
    bool complete = true;
    // The walk goes on after a failure, but the short circuit skips further IsComplete calls. A
    // list with no active items counts as complete.
    ForEachActiveRecord([&](const TCrtRecordBase& record) { complete = complete && record.IsComplete(); });
    return complete;
}

TLineAmounts TCrtRecordsListBase::GetDifferenceTotals() const
{
    return Gxdataspace::DifferenceTotals(ActiveItems(), GetCorrectionTerms());
}

TLineAmounts TCrtRecordsListBase::BeforeTotals() const
{
    // The namespace is required: the unqualified name would find this member, which takes no
    // arguments, instead of the free function.
    return Gxdataspace::BeforeTotals(ActiveItems(), GetCorrectionTerms());
}

TLineAmounts TCrtRecordsListBase::DifferenceOfRate(double rate) const
{
    // Each call copies and sums the items anew. For all rates at once, DifferencesByRate works
    // from a single copy.
    return DifferenceForRate(ActiveItems(), rate, GetCorrectionTerms());
}

TLineAmounts TCrtRecordsListBase::BeforeOfRate(double rate) const
{
    return BeforeForRate(ActiveItems(), rate, GetCorrectionTerms());
}

TLineAmounts TCrtRecordsListBase::ConvertedOfRate(double rate) const
{
    return ConvertedDifferenceForRate(ActiveItems(), rate, GetCorrectionTerms());
}

TRateTotalsTable TCrtRecordsListBase::DifferencesByRate(bool converted) const
{
    // Items and terms are read once, so all rows of the table rest on the same data.
    const std::vector<TCorrectionItem> items = ActiveItems();
    const TCorrectionTerms terms = GetCorrectionTerms();
    TRateTotalsTable table;
    for (const double rate : DifferenceRates(items, terms)) {
        // The reference stays valid for this pass, since the next row is added only in the next
        // one and may move the vector's storage.
        TRateTotalsRow& row = table.rows.emplace_back();
        row.rate = rate;
        row.totals = DifferenceForRate(items, rate, terms);
        // Without converted the row keeps its default converted amounts.
        if (converted)
            row.converted = ConvertedDifferenceForRate(items, rate, terms);
        // The total is built from the rows, so the two agree: rows with net 100 and -40 give a
        // total net of 60. Converted amounts are not added to it.
        AddAmounts(table.total, row.totals);
    }
    return table;
}

TLineAmounts TCrtRecordsListBase::ConvertedTotals() const
{
    return ConvertedDifferenceTotals(ActiveItems(), GetCorrectionTerms());
}

Currency TCrtRecordsListBase::GetNetDifferenceTotal() const
{
    return GetDifferenceTotals().net;
}

Currency TCrtRecordsListBase::GetVatDifferenceTotal() const
{
    return GetDifferenceTotals().vat;
}

Currency TCrtRecordsListBase::GetGrossDifferenceTotal() const
{
    return GetDifferenceTotals().gross;
}

void TCrtRecordsListBase::CollectVatRates(std::vector<double>& rates) const
{
    // Replaces whatever the caller's vector held.
    rates = DifferenceRates(ActiveItems(), GetCorrectionTerms());
}

int TCrtRecordsListBase::GetVatRateCount() const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    return static_cast<int>(rates.size());
}

double TCrtRecordsListBase::GetVatRate(int index) const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    // The index follows the order given by DifferenceRates. Out of range gives 0.0, so bound the
    // index by GetVatRateCount rather than testing the result.
    return index < 0 || index >= static_cast<int>(rates.size()) ? 0.0
                                                                : rates[static_cast<std::size_t>(index)];
}

void TCrtRecordsListBase::CollectBeforeVatRates(std::vector<double>& rates) const
{
    // Takes the rates from the items alone; unlike CollectVatRates it does not depend on the
    // correction's terms.
    rates = BeforeRates(ActiveItems());
}

Currency TCrtRecordsListBase::GetNetBeforeTotal() const
{
    return BeforeTotals().net;
}

Currency TCrtRecordsListBase::GetVatBeforeTotal() const
{
    return BeforeTotals().vat;
}

Currency TCrtRecordsListBase::GetGrossBeforeTotal() const
{
    return BeforeTotals().gross;
}

Currency TCrtRecordsListBase::GetConvertedNetDifferenceTotal() const
{
    return ConvertedTotals().net;
}

Currency TCrtRecordsListBase::GetConvertedVatDifferenceTotal() const
{
    return ConvertedTotals().vat;
}

Currency TCrtRecordsListBase::GetConvertedGrossDifferenceTotal() const
{
    return ConvertedTotals().gross;
}

void TCrtRecordsListBase::SetCalcByForAll(unsigned calcBy)
{
    // Items without an after side or its product are passed over inside SetCalcBy.
    ForEachActiveRecord([&](TCrtRecordBase& record) { record.SetCalcBy(calcBy); });
}

void TCrtRecordsListBase::PrepareBeforeSidesForGrossMode()
{
    const TCorrectionTerms terms = GetCorrectionTerms();
    ForEachActiveRecord([&](TCrtRecordBase& record) {
        // Each before side is read, converted under the current terms and stored back over its old
        // amounts. The terms therefore have to be set on the document before this call. After
        // sides are not touched here.
        if (TCrtSubrecord* before = record.GetBefore())
            before->StoreAmounts(SideForGrossMode(before->GetSide(), terms));
    });
}

void TCrtRecordsListBase::RecalculateAll()
{
    // Only the after sides are recomputed; the before sides keep their stored amounts.
    ForEachActiveRecord([](TCrtRecordBase& record) {
        if (record.GetAfter() != nullptr)
            record.GetAfter()->Recalculate();
    });
}

bool TCrtRecordsListBase::IsAnyVatRateChanged() const
{
    bool changed = false;
    // One changed item is enough; an empty list gives false.
    ForEachActiveRecord(
        [&](const TCrtRecordBase& record) { changed = changed || record.IsVatRateChanged(); });
    return changed;
}

Currency TCrtRecordsListBase::GetNetDifferenceForRate(double rate) const
{
    return DifferenceOfRate(rate).net;
}

Currency TCrtRecordsListBase::GetVatDifferenceForRate(double rate) const
{
    return DifferenceOfRate(rate).vat;
}

Currency TCrtRecordsListBase::GetGrossDifferenceForRate(double rate) const
{
    return DifferenceOfRate(rate).gross;
}

bool TCrtRecordsListBase::HasVatRate(double rate) const
{
    bool found = false;
    ForEachActiveRecord([&](const TCrtRecordBase& record) {
        const TCorrectionItem item = record.GetCorrectionItem();
        // Either side may match, so an item whose rate went from 8 to 23 is found under both. The
        // comparison is exact, so pass a rate as it is stored.
        found = found || item.before.rate == rate || item.after.rate == rate;
    });
    return found;
}

Currency TCrtRecordsListBase::GetConvertedNetDifferenceForRate(double rate) const
{
    return ConvertedOfRate(rate).net;
}

Currency TCrtRecordsListBase::GetConvertedVatDifferenceForRate(double rate) const
{
    return ConvertedOfRate(rate).vat;
}

Currency TCrtRecordsListBase::GetConvertedGrossDifferenceForRate(double rate) const
{
    return ConvertedOfRate(rate).gross;
}

Currency TCrtRecordsListBase::GetNetBeforeForRate(double rate) const
{
    return BeforeOfRate(rate).net;
}

Currency TCrtRecordsListBase::GetVatBeforeForRate(double rate) const
{
    return BeforeOfRate(rate).vat;
}

Currency TCrtRecordsListBase::GetGrossBeforeForRate(double rate) const
{
    return BeforeOfRate(rate).gross;
}

void TCrtRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    // The mode is read once and applies to all rows.
    const unsigned mode = GetCorrectionTerms().mode;
    ForEachActiveRecord([&](TCrtRecordBase& record) {
        TCrtSubrecord* after = record.GetAfter();
        // This return leaves only the lambda, so the walk goes on with the next item.
        if (after == nullptr || after->GetProduct() == nullptr)
            return;
        ApplyPriceListToRowProduct(*after->GetProduct(), priceList, mode);
        // Has to follow the price change, because the side's amounts are stored and would
        // otherwise still reflect the old price.
        after->Recalculate();
    });
}

} // namespace Gxdataspace
