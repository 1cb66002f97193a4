/*
 * Computes a document's totals from its active rows on each call. ForEachActiveRecord passes over
 * deleted rows, ActiveLines turns the others into arithmetic lines, and private helpers add the
 * mode and the document's terms for the whole document or one rate. The net, VAT and gross getters
 * each take one field of such a result, so three getters mean three passes, while TotalsByRate
 * reads the lines once. ApplyPriceList and SetCalcByForAll change the rows' product copies, and
 * the next totals call picks that up.
 */
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

#include "shared/datamodel/invoices/VatRateSummary.h"
#include "shared/datamodel/products/Product.h"

#include <algorithm>
#include <initializer_list>

namespace Gxdataspace {

using Velmocommons::Currency;

TRegularInvoiceRecordsListBase::TRegularInvoiceRecordsListBase(std::uint16_t itemType,
                                                               Datacore::TBasicDataObject* owner,
                                                               std::uint16_t linkColumn,
                                                               std::uint32_t queryId)
    : TStockManagingRecordsListBase(itemType, owner, linkColumn)
{
    // The base constructor takes no query id, so the one given by the derived list is set here.
    GetQuery().SetQueryId(queryId);
}

TVatRowTerms TRegularInvoiceRecordsListBase::GetTerms() const
{
    return VatRowTermsOf(GetDocument());
}

unsigned TRegularInvoiceRecordsListBase::GetCalculationMode() const
{
    return GetTerms().calculationMode;
}

// The document's mode wins over the product's own calc_by. In mode 3 a calc_by other than 0 is
// kept and 0 becomes gross.
void ApplyPriceListToRowProduct(TProduct& product, const TPriceList& priceList, unsigned calculationMode)
{
    product.ApplyPriceList(priceList);
    auto& calcBy = product.Prop<"calc_by">();
    if (calcBy.GetValue() == 0 ||
        calculationMode == static_cast<unsigned>(TCalculationMode::FromGrossPerRate))
        calcBy.SetValue(CalcByGross);
    // Has to follow the gross case: in mode 1 a calc_by of 0 is first set to gross and then to
    // net.
    if (calculationMode == static_cast<unsigned>(TCalculationMode::FromNetPerRate))
        calcBy.SetValue(CalcByNet);
    // Comes last because it needs both the new prices and the final calc_by.
    product.RecalculateDependentPrice();
}

void TRegularInvoiceRecordsListBase::ApplyPriceList(const TPriceList& priceList)
{
    // Read once before the walk, so all rows are priced under the same mode.
    const unsigned mode = GetCalculationMode();
    ForEachActiveRecord([&](TRegInvoiceRecordBase& record) {
        if (record.GetProduct() != nullptr)
            ApplyPriceListToRowProduct(*record.GetProduct(), priceList, mode);
    });
}

TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetRecord(int index) const
{
    // ForEachActiveRecord relies on the null answers of this method to pass over items that are no
    // VAT rows.
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return dynamic_cast<TRegInvoiceRecordBase*>(GetItem(index));
}

// The index counts visible items only. With three rows and the second deleted, index 1 is the
// third row here but the second in GetRecord.
TRegInvoiceRecordBase* TRegularInvoiceRecordsListBase::GetActiveRecord(int index) const
{
    return dynamic_cast<TRegInvoiceRecordBase*>(GetVisibleItem(index));
}

// A row without a product still adds its default line, so lines and active rows stay one to one
// and in the same order.
std::vector<TVatLine> TRegularInvoiceRecordsListBase::ActiveLines() const
{
    std::vector<TVatLine> lines;
    ForEachActiveRecord([&](const TRegInvoiceRecordBase& record) { lines.push_back(record.GetVatLine()); });
    return lines;
}

TLineAmounts TRegularInvoiceRecordsListBase::GetTotals() const
{
    // The pooling goes along with every totals call; without it a final invoice's advance
    // deductions would not be taxed each by itself, and document and rate totals could disagree.
    return DocumentTotals(ActiveLines(), Mode(), GetTerms().pooling);
}

TLineAmounts TRegularInvoiceRecordsListBase::ConvertedTotals() const
{
    const TVatRowTerms terms = GetTerms();
    return ConvertedDocumentTotals(ActiveLines(), Mode(), terms.recalculation, terms.pooling);
}

TLineAmounts TRegularInvoiceRecordsListBase::TotalsOfRate(double rate) const
{
    return TotalsForRate(ActiveLines(), rate, Mode(), GetTerms().pooling);
}

TLineAmounts TRegularInvoiceRecordsListBase::ConvertedTotalsOfRate(double rate) const
{
    const TVatRowTerms terms = GetTerms();
    return ConvertedTotalsForRate(ActiveLines(), rate, Mode(), terms.recalculation, terms.pooling);
}

TRateTotalsTable TRegularInvoiceRecordsListBase::TotalsByRate(bool converted) const
{
    // Lines, terms and mode are read before the loop, so every rate in the table describes the
    // same state.
    const std::vector<TVatLine> lines = ActiveLines();
    const TVatRowTerms terms = GetTerms();
    const TCalculationMode mode = Mode();
    TRateTotalsTable table;
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    for (const double rate : Gxdataspace::CollectVatRates(lines)) {
        TRateTotalsRow& row = table.rows.emplace_back();
        row.rate = rate;
        row.totals = TotalsForRate(lines, rate, mode, terms.pooling);
        if (converted)
            row.converted = ConvertedTotalsForRate(lines, rate, mode, terms.recalculation, terms.pooling);
        // In modes 1 and 2 the rates' totals make up the document total. Two rows of 0.10 net at
        // 23 % in mode 1 have a VAT of 0.05, from their sum of 0.20, where rounding row by row
        // would give 0.02 twice. Converted amounts are not added up here.
        AddAmounts(table.total, row.totals);
    }
    // Per line the document's totals are its lines' sums, not its rates'.
    if (mode == TCalculationMode::PerLine)
        table.total = DocumentTotals(lines, mode, terms.pooling);
    return table;
}

Currency TRegularInvoiceRecordsListBase::GetNetTotal() const
{
    return GetTotals().net;
}

Currency TRegularInvoiceRecordsListBase::GetGrossTotal() const
{
    return GetTotals().gross;
}

Currency TRegularInvoiceRecordsListBase::GetVatTotal() const
{
    return GetTotals().vat;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedNetTotal() const
{
    return ConvertedTotals().net;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedGrossTotal() const
{
    return ConvertedTotals().gross;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedVatTotal() const
{
    return ConvertedTotals().vat;
}

bool TRegularInvoiceRecordsListBase::AreAllRecordsComplete() const
{
    // After the first incomplete row the walk goes on, but the remaining rows are no longer asked.
    bool complete = true;
    ForEachActiveRecord(
        [&](const TRegInvoiceRecordBase& record) { complete = complete && record.IsComplete(); });
    return complete;
}

void TRegularInvoiceRecordsListBase::CollectVatRates(std::vector<double>& rates) const
{
    rates = Gxdataspace::CollectVatRates(ActiveLines());
}

int TRegularInvoiceRecordsListBase::GetVatRateCount() const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    return static_cast<int>(rates.size());
}

// Collects the rates anew on each call, as GetVatRateCount and HasVatRate do, so a loop over the
// indexes reads all rows at every step. Index 0 is the highest rate.
double TRegularInvoiceRecordsListBase::GetVatRate(int index) const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    // A rate of 0 % also reads as 0.0; compare the index with GetVatRateCount to tell the two
    // apart.
    return index < 0 || index >= static_cast<int>(rates.size()) ? 0.0
                                                                : rates[static_cast<std::size_t>(index)];
}

bool TRegularInvoiceRecordsListBase::HasVatRate(double rate) const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    // Rates are compared as exact doubles, so a rate reached by calculation may miss one that
    // looks equal.
    return std::find(rates.begin(), rates.end(), rate) != rates.end();
}

Currency TRegularInvoiceRecordsListBase::GetLargestTotal() const
{
    const TLineAmounts totals = GetTotals();
    // Compares signed values, not magnitudes: net -100.00, VAT -23.00 and gross -123.00 give
    // -23.00.
    Currency largest = std::max({totals.net, totals.vat, totals.gross});
    if (GetTerms().recalculation.active) {
        // Both currencies are compared as plain numbers: a largest total of 100.00 and a converted
        // gross of 430.00 give 430.00.
        const TLineAmounts converted = ConvertedTotals();
        largest = std::max({largest, converted.net, converted.vat, converted.gross});
    }
    return largest;
}

// The per-rate getters each read all active rows again; for several rates or fields TotalsByRate
// needs one reading.
Currency TRegularInvoiceRecordsListBase::GetNetTotalForRate(double rate) const
{
    return TotalsOfRate(rate).net;
}

Currency TRegularInvoiceRecordsListBase::GetVatTotalForRate(double rate) const
{
    return TotalsOfRate(rate).vat;
}

Currency TRegularInvoiceRecordsListBase::GetGrossTotalForRate(double rate) const
{
    return TotalsOfRate(rate).gross;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedNetTotalForRate(double rate) const
{
    return ConvertedTotalsOfRate(rate).net;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedVatTotalForRate(double rate) const
{
    return ConvertedTotalsOfRate(rate).vat;
}

Currency TRegularInvoiceRecordsListBase::GetConvertedGrossTotalForRate(double rate) const
{
    return ConvertedTotalsOfRate(rate).gross;
}

void TRegularInvoiceRecordsListBase::ListProductNames(std::vector<std::string>& names, bool unique) const
{
    names.clear();
    ForEachActiveRecord([&](const TRegInvoiceRecordBase& record) {
        // A row without a product gives an empty name, so without unique the positions match the
        // active rows.
        const std::string name =
            record.GetProduct() == nullptr ? std::string() : record.GetProduct()->Prop<"name">().GetValue();
        // The first occurrence keeps its place: A, B, A becomes A, B. Names differing only in case
        // both stay.
        if (!unique || std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    });
}

void TRegularInvoiceRecordsListBase::SetCalcByForAll(unsigned calcBy)
{
    // Sets the value whatever the document's mode is, and each row's product recomputes its other
    // price at once.
    ForEachActiveRecord([&](TRegInvoiceRecordBase& record) { record.SetCalcBy(calcBy); });
}

} // namespace Gxdataspace
