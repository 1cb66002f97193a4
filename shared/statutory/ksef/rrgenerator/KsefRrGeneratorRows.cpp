// The rows (FakturaRRWiersz): what was bought, its class or quality, quantity, price and value, the
// refund's rate and amount and the value with it.
#include "shared/statutory/ksef/rrgenerator/KsefRrGenerator.h"

#include "shared/statutory/ksef/generator/KsefCurrencyFacts.h"
#include "shared/statutory/ksef/generator/KsefDocumentCodes.h"
#include "shared/statutory/ksef/generator/KsefFaFilling.h"
#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"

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

// Every row states its value, refund and value with it. A row of the net or the gross method keeps
// only the one its method starts from (the invoice's totals are worked out per rate); the refund of
// the row is the rate's part of it, as of a row of the mixed method.
TRowValues ValuesOf(const Gxdataspace::TRRInvoiceRecord& record, std::uint32_t mode, double rate,
                    unsigned resolution)
{
    switch (mode) {
    case Codes::MixedCalculation:
        return {record.GetNetPriceAfterDiscount(), record.GetNetValue(), record.GetVatValue(),
                record.GetGrossValue()};
    case Codes::GrossCalculation: {
        const Currency gross = record.GetGrossValue();
        const Currency refund = Velmocommons::VatFromGross(gross, rate);
        const Currency price = Velmocommons::UnitNetFromGross(record.GetGrossPriceAfterDiscount(), rate,
                                                              resolution == 0 ? 2 : resolution);
        return {price, gross - refund, refund, gross};
    }
    default: {
        const Currency net = record.GetNetValue();
        const Currency refund = Velmocommons::VatFromNet(net, rate);
        return {record.GetNetPriceAfterDiscount(), net, refund, net + refund};
    }
    }
}

} // namespace

void TKsefRrGenerator::FillRows(TKsefFaRr_Faktura& root)
{
    const Gxdataspace::TRRInvoiceRecordsList* records = Invoice->GetRecords();
    if (records == nullptr)
        return;
    const bool withPln = IsForeignCurrencyWithPln(*Invoice);
    const bool mimic = m_settings.KsefNumbersMimicRender;
    const std::uint32_t mode = Invoice->InvoiceData<"calculation_mode">().GetValue();
    int number = 0;
    for (int i = 0; i < records->GetItemCount(); ++i) {
        const auto* record = dynamic_cast<const Gxdataspace::TRRInvoiceRecord*>(records->GetItem(i));
        if (record == nullptr || record->IsDeleted())
            continue;
        const Gxdataspace::TProduct& product = *record->GetProduct();
        const Gxdataspace::TProductQuantity& quantity = *record->GetQuantityObject();
        auto& row = Fresh(root.FakturaRR.FakturaRRWiersz.AddItem());
        SetNumber(row.NrWierszaFa, ++number);
        const std::string name = Trimmed(product.Prop<"name">().GetValue());
        SetText(row.P_5, name);
        SetTrimmedOrOmit(row.GTIN, product.Prop<"ean">().GetValue());
        SetTrimmedOrOmit(row.PKWiU, product.Prop<"pkwiu">().GetValue());
        SetTrimmedOrOmit(row.CN, product.Prop<"cn">().GetValue());
        SetText(row.P_6A, Trimmed(product.Prop<"unit_type">().GetValue()));
        SetDecimal(row.P_6B, Velmocommons::RoundTo(quantity.Prop<"value">().GetValue(), 6),
                   QuantityDecimals(quantity, mimic));
        // The product's description or marking names the class or quality the Act asks for.
        if (const std::string quality = Trimmed(product.Prop<"symbol">().GetValue()); !quality.empty())
            SetText(row.P_6C, quality);
        else
            Messages.push_back(MissingQualityMessage(name, KsefPathOf(row.P_6C)));
        const double rate = product.Prop<"tax_rate">().GetValue();
        const unsigned resolution = product.Prop<"price_resolution">().GetValue();
        const TRowValues values = ValuesOf(*record, mode, rate, resolution);
        SetAmount(row.P_7, values.Price, PriceDecimals(resolution, mimic));
        SetAmount(row.P_8, values.Net);
        SetDecimal(row.P_9, rate, SignificantDecimals(rate));
        SetAmount(row.P_10, values.Refund);
        SetAmount(row.P_11, values.Gross);
        if (withPln)
            SetDecimal(row.KursWaluty, Invoice->Header<"exchange_rate">().GetValue(), 6);
    }
}

} // namespace KsefGenerator
