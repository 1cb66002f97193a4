/*
 * Works out the distinct VAT rates from the visible records afresh on each call. The count and
 * index methods go through CollectVatRates, so they agree with each other as long as the records
 * do not change in between.
 */
#include "shared/datamodel/salesregister/SalesRegisterRecordsList.h"

#include <algorithm>

namespace Gxdataspace {

void TSalesRegisterRecordsList::CollectVatRates(std::vector<double>& rates) const
{
    rates.clear();
    for (int i = 0; const TSalesRegisterRecord* record = GetVisibleItem(i); ++i) {
        const double rate = record->Prop<"tax_rate">().GetValue();
        // Exact comparison keeps 7.999999 and 8.0 as two rates.
        if (std::find(rates.begin(), rates.end(), rate) == rates.end())
            rates.push_back(rate);
    }
    std::sort(rates.begin(), rates.end());
}

double TSalesRegisterRecordsList::GetVatRate(int index) const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    // 0.0 can also be a real rate; compare the index with GetVatRateCount to tell the two apart.
    return index >= 0 && static_cast<std::size_t>(index) < rates.size() ? rates[static_cast<std::size_t>(index)]
                                                                        : 0.0;
}

int TSalesRegisterRecordsList::GetVatRateCount() const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    return static_cast<int>(rates.size());
}

int TSalesRegisterRecordsList::GetPositiveVatRateCount() const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    return static_cast<int>(std::count_if(rates.begin(), rates.end(), [](double rate) { return rate > 0.0; }));
}

} // namespace Gxdataspace
