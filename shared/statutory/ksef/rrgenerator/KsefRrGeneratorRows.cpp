// The rows (FakturaRRWiersz): what was bought, its class or quality, quantity, price and value, the
// refund's rate and amount and the value with it; of a correction, each changed row before and after.
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"

#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"

#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/corrections/CrtInvoiceRecord.h"
#include "shared/datamodel/corrections/CrtInvoiceRecordsList.h"
#include "shared/datamodel/corrections/CrtSubrecord.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecord.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/statutory/farr/generated/KsefFaRr_v1_1.h"

namespace KsefGenerator {

using namespace KsefFaRr_v1_1;
using Velmocommons::Currency;

namespace {

struct TRowValues
{
    Currency Price, Net, Refund, Gross;
};

// What a row or a correction's side holds: its unit prices and its values.
struct TStoredValues
{
    Currency NetPrice, GrossPrice, Net, Vat, Gross;
};

// Every row states its value, refund and value with it. A row of the net or the gross method keeps
// only the one its method starts from (the invoice's totals are worked out per rate); the refund of
// the row is the rate's part of it, as of a row of the mixed method.
TRowValues ValuesOf(const TStoredValues& stored, std::uint32_t mode, double rate, unsigned resolution)
{
    switch (mode) {
    case Codes::MixedCalculation:
        return {stored.NetPrice, stored.Net, stored.Vat, stored.Gross};
    case Codes::GrossCalculation: {
        const Currency refund = Velmocommons::VatFromGross(stored.Gross, rate);
        const Currency price =
            Velmocommons::UnitNetFromGross(stored.GrossPrice, rate, resolution == 0 ? 2 : resolution);
        return {price, stored.Gross - refund, refund, stored.Gross};
    }
    default: {
        const Currency refund = Velmocommons::VatFromNet(stored.Net, rate);
        return {stored.NetPrice, stored.Net, refund, stored.Net + refund};
    }
    }
}

TRowValues ValuesOf(const Gxdataspace::TProduct& product, const TStoredValues& stored, std::uint32_t mode)
{
    return ValuesOf(stored, mode, product.Prop<"tax_rate">().GetValue(),
                    product.Prop<"price_resolution">().GetValue());
}

// What one row is written from: the product bought, its quantity and the values of the row.
struct TRrRow
{
    const Gxdataspace::TProduct* Product = nullptr;
    const Gxdataspace::TProductQuantity* Quantity = nullptr;
    std::string Name;
    TRowValues Values;
    bool Before = false;
};

TStoredValues StoredValuesOf(const Gxdataspace::TCrtSubrecord& side)
{
    return {side.GetNetPriceAfterDiscount(), side.GetGrossPriceAfterDiscount(),
            side.Prop<"net_value">().GetValue(), side.Prop<"tax_amount">().GetValue(),
            side.Prop<"gross_value">().GetValue()};
}

bool SameSide(const TRrRow& before, const TRrRow& after)
{
    const TRowValues& a = before.Values;
    const TRowValues& b = after.Values;
    return before.Product->Prop<"tax_rate">().GetValue() == after.Product->Prop<"tax_rate">().GetValue() &&
           before.Quantity->Prop<"value">().GetValue() == after.Quantity->Prop<"value">().GetValue() &&
           a.Price == b.Price && a.Net == b.Net && a.Refund == b.Refund && a.Gross == b.Gross;
}

// The fields every row has, from what it is written from.
template <class TRow>
void FillRrRow(TRow& row, int number, const TRrRow& source, bool withPln,
               const Gxdataspace::TBasicInvoice& invoice, bool mimic, std::vector<std::string>& messages,
               std::vector<std::string>& breaches)
{
    const Gxdataspace::TProduct& product = *source.Product;
    SetNumber(row.NrWierszaFa, number);
    SetText(row.P_5, source.Name);
    SetTrimmedOrOmit(row.GTIN, product.Prop<"ean">().GetValue());
    SetTrimmedOrOmit(row.PKWiU, product.Prop<"pkwiu">().GetValue());
    SetTrimmedOrOmit(row.CN, product.Prop<"cn">().GetValue());
    SetText(row.P_6A, Trimmed(product.Prop<"unit_type">().GetValue()));
    SetDecimal(row.P_6B, Velmocommons::RoundTo(source.Quantity->Prop<"value">().GetValue(), 6),
               QuantityDecimals(*source.Quantity, mimic));
    // The product's description or marking names the class or quality the Act asks for.
    if (const std::string quality = Trimmed(product.Prop<"symbol">().GetValue()); !quality.empty())
        SetText(row.P_6C, quality);
    else {
        messages.push_back(TKsefRrGenerator::MissingQualityMessage(source.Name, KsefPathOf(row.P_6C)));
        breaches.push_back(messages.back());
    }
    const double rate = product.Prop<"tax_rate">().GetValue();
    SetAmount(row.P_7, source.Values.Price,
              PriceDecimals(product.Prop<"price_resolution">().GetValue(), mimic));
    SetAmount(row.P_8, source.Values.Net);
    SetDecimal(row.P_9, rate, SignificantDecimals(rate));
    SetAmount(row.P_10, source.Values.Refund);
    SetAmount(row.P_11, source.Values.Gross);
    if (source.Before)
        SetNumber(row.StanPrzed, 1);
    if (withPln)
        SetDecimal(row.KursWaluty, UnitExchangeRate(invoice), 6);
}

} // namespace

void TKsefRrGenerator::FillRows(TKsefFaRr_Faktura& root)
{
    const Gxdataspace::TRRInvoiceRecordsList* records = m_rr->GetRecords();
    if (records == nullptr)
        return;
    const bool withPln = IsForeignCurrencyWithPln(*Invoice);
    const std::uint32_t mode = Invoice->InvoiceData<"calculation_mode">().GetValue();
    int number = 0;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const auto* record = dynamic_cast<const Gxdataspace::TRRInvoiceRecord*>(records->GetItem(i));
        if (record == nullptr || record->IsDeleted())
            continue;
        const Gxdataspace::TProduct& product = *record->GetProduct();
        const TStoredValues stored{record->GetNetPriceAfterDiscount(), record->GetGrossPriceAfterDiscount(),
                                   record->GetNetValue(), record->GetVatValue(), record->GetGrossValue()};
        const TRrRow source{&product, record->GetQuantityObject(), Trimmed(product.Prop<"name">().GetValue()),
                            ValuesOf(product, stored, mode)};
        FillRrRow(Fresh(root.FakturaRR.FakturaRRWiersz.AddItem()), ++number, source, withPln, *Invoice,
                  m_settings.KsefNumbersMimicRender, Messages, Breaches);
    }
}

// A changed row is its state before (marked so) and after, so that the rows alone give the
// differences; an unchanged one is written once, with values of 0.
void TKsefRrGenerator::FillCorrectionRows(TKsefFaRr_Faktura& root)
{
    const Gxdataspace::TCrtInvoiceRecordsList* records = m_correction->GetRecords();
    if (records == nullptr || !m_correction->CrtData<"adjust_records">().GetValue())
        return;
    const bool withPln = IsForeignCurrencyWithPln(*Invoice);
    const std::uint32_t mode = Invoice->InvoiceData<"calculation_mode">().GetValue();
    int number = 0;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const Gxdataspace::TCrtInvoiceRecord* record = records->GetCrtRecord(i);
        if (record == nullptr || record->IsDeleted())
            continue;
        const std::string name = Trimmed(record->Prop<"name">().GetValue());
        const auto sideRow = [&](const Gxdataspace::TCrtSubrecord& side) {
            return TRrRow{side.GetProduct(), side.GetQuantityObject(),
                          name.empty() ? Trimmed(side.GetProduct()->Prop<"name">().GetValue()) : name,
                          ValuesOf(*side.GetProduct(), StoredValuesOf(side), mode)};
        };
        TRrRow before = sideRow(*record->GetBefore());
        TRrRow after = sideRow(*record->GetAfter());
        std::vector<TRrRow> rows;
        if (SameSide(before, after)) {
            after.Values.Net = after.Values.Refund = after.Values.Gross = Currency();
            rows = {after};
        } else {
            before.Before = true;
            rows = {before, after};
        }
        for (const TRrRow& row : rows)
            FillRrRow(Fresh(root.FakturaRR.FakturaRRWiersz.AddItem()), ++number, row, withPln, *Invoice,
                      m_settings.KsefNumbersMimicRender, Messages, Breaches);
    }
}

} // namespace KsefGenerator
