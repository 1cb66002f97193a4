/*
 * Finds the register columns of a document by linear search in constant tables. The special import
 * of services is settled first, domestic documents go by rate, and the rest by their own entry. An
 * empty result and a result of all zeros mean different things, so callers must tell them apart.
 */
#include "shared/statutory/jpk/builders/VatQualification.h"

namespace JpkBuilders {

namespace {

struct TRateColumns
{
    double Rate;
    TRegisterColumns Columns;
};

// Rates compared as stored: -1 is exempt.
constexpr TRateColumns DomesticRates[] = {
    {-1, {10, 0, 0, 0}}, {0, {13, 0, 0, 0}},   {5, {15, 16, 0, 0}},  {7, {17, 18, 0, 0}},
    {8, {17, 18, 0, 0}}, {22, {19, 20, 0, 0}}, {23, {19, 20, 0, 0}},
};

struct TQualificationColumns
{
    std::int32_t Qualification;
    TRegisterColumns Columns;
};

// Matched by equality and not as bits: a combined value such as 1 | 2 = 3 finds no entry.
constexpr TQualificationColumns Qualifications[] = {
    {VatQualificationAbroad, {11, 0, 0, 0}},
    {VatQualificationWdt, {21, 0, 0, 0}},
    {VatQualificationExport, {22, 0, 0, 0}},
    {VatQualificationWnt, {23, 24, 42, 43}},
    {VatQualificationGoodsImport, {25, 26, 42, 43}},
    {VatQualificationServiceImport, {27, 28, 42, 43}},
    {VatQualificationFixedAssets, {0, 0, 40, 41}},
    {VatQualificationPurchaseTaxedByBuyer, {31, 32, 42, 43}},
    {VatQualificationOtherPurchases, {0, 0, 42, 43}},
};

constexpr TRegisterColumns ServiceImportFromMemberStateVatPayer = {29, 30, 42, 43};

} // namespace

std::optional<TRegisterColumns> RegisterColumns(std::int32_t qualification, double rate,
                                                bool fromMemberStateVatPayer)
{
    // Must come before the table search, whose entry for this qualification gives 27 and 28.
    if (qualification == VatQualificationServiceImport && fromMemberStateVatPayer)
        return ServiceImportFromMemberStateVatPayer;
    if (qualification == VatQualificationDomestic) {
        for (const TRateColumns& entry : DomesticRates)
            if (entry.Rate == rate)
                return entry.Columns;
        // A rate of 4 ends here, with zeros.
        return TRegisterColumns{};
    }
    for (const TQualificationColumns& entry : Qualifications)
        if (entry.Qualification == qualification)
            return entry.Columns;
    return std::nullopt;
}

} // namespace JpkBuilders
