#pragma once

// Documents of the data model for register builds and their benchmarks: a sale document or a daily
// report whose per-rate summary is given directly (in the document's currency; the PLN forms are four
// times as much), with its header, party and JPK fields set by name.

#include "shared/datamodel/dailyreports/DailyReport.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/sales/SaleDocumentData.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <memory>
#include <string>
#include <vector>

namespace GxdataspaceTest {

using Velmocommons::Currency;

inline Currency Pln(const char* text)
{
    return Currency::FromDouble(std::stod(text));
}

inline Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

struct TRateAmounts
{
    double Rate;
    Currency Net;
    Currency Vat;
};

template <class Base> class TSummaryDocument : public Base
{
public:
    int GetVatRateCount() const override { return static_cast<int>(Rates.size()); }
    double GetVatRate(int index) const override { return Rates[static_cast<std::size_t>(index)].Rate; }
    Currency GetNetTotalForRate(double rate) const override { return Find(rate).Net; }
    Currency GetVatTotalForRate(double rate) const override { return Find(rate).Vat; }
    Currency GetGrossTotalForRate(double rate) const override { return Find(rate).Net + Find(rate).Vat; }
    Currency GetConvertedNetTotalForRate(double rate) const override { return Times4(Find(rate).Net); }
    Currency GetConvertedVatTotalForRate(double rate) const override { return Times4(Find(rate).Vat); }
    Currency GetConvertedGrossTotalForRate(double rate) const override
    {
        return Times4(GetGrossTotalForRate(rate));
    }
    Currency GetGrossTotal() const override { return Gross; }
    Currency GetConvertedGrossTotal() const override { return Times4(Gross); }

    std::vector<TRateAmounts> Rates;
    Currency Gross;

private:
    static Currency Times4(Currency amount) { return Currency::FromScaled(amount.Scaled() * 4); }
    const TRateAmounts& Find(double rate) const
    {
        for (const TRateAmounts& entry : Rates)
            if (entry.Rate == rate)
                return entry;
        throw std::logic_error("no such rate");
    }
};

using TSale = TSummaryDocument<Gxdataspace::TSaleDocument>;
using TDaily = TSummaryDocument<Gxdataspace::TDailyReport>;

// A sale document of the kind in PLN, issued on 2026-03-05 and sold on 2026-03-04.
inline std::unique_ptr<TSale> Sale(std::uint32_t kind, const std::string& number,
                                   std::vector<TRateAmounts> rates, const std::string& nip = "5265877635",
                                   const std::string& name = "Kontrahent")
{
    auto sale = std::make_unique<TSale>();
    sale->template Header<"document_type">().SetValue(kind);
    sale->template Header<"serial_no">().SetValue(" " + number + " ");
    sale->template Header<"date_of_issue">().SetValue(Day(2026, 3, 5));
    sale->template Header<"base_currency">().SetValue(1u);
    sale->GetSaleDocumentData()->template Prop<"date_of_sale">().SetValue(Day(2026, 3, 4));
    sale->GetRecipient()->template Prop<"nip">().SetValue(nip);
    sale->GetRecipient()->template Prop<"name">().SetValue(name);
    sale->Rates = std::move(rates);
    return sale;
}

} // namespace GxdataspaceTest
