#pragma once

// The kinds of VAT qualification a JPK_V7 register build assigns to a document (one bit each, as the
// settings store them), and which register columns each kind feeds: one table for every structure
// version. Columns are the numbers of the K_ elements (0: none). Pure data; any thread.

#include <cstdint>
#include <optional>

namespace JpkBuilders {

enum TVatQualification : std::int32_t {
    VatQualificationNone = 0,
    VatQualificationDomestic = 1,
    VatQualificationAbroad = 2,
    VatQualificationWdt = 4,
    VatQualificationExport = 8,
    VatQualificationWnt = 16,
    VatQualificationGoodsImport = 32,
    VatQualificationServiceImport = 64,
    VatQualificationSaleTaxedByBuyer = 128,
    VatQualificationFixedAssets = 256,
    VatQualificationPurchaseTaxedByBuyer = 512,
    VatQualificationOtherPurchases = 1024,
    VatQualificationOthers = 2048,
};

struct TRegisterColumns
{
    int SaleNet = 0;
    int SaleVat = 0;
    int PurchaseNet = 0;
    int PurchaseVat = 0;
};

// Where one VAT rate of a document of that qualification goes; none for a qualification that yields
// no row. Domestic sales go by the rate (a rate of no column still asks for a sales row); abroad
// sales go to K_11 (the "of which taxed by the buyer" part K_12 is the builder's). An import of
// services bought from a VAT payer of another member state (art. 28b of the VAT Act) has its own
// sales columns, K_29 and K_30; every other import of services K_27 and K_28.
std::optional<TRegisterColumns> RegisterColumns(std::int32_t qualification, double rate,
                                                bool fromMemberStateVatPayer = false);

} // namespace JpkBuilders
