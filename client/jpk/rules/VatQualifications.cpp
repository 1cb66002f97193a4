/*
 * Supplies a constant table of VAT qualifications, each row pairing a builder's code with its text
 * key and two fallback languages. The rows are handed out as a view, with nothing copied or
 * allocated.
 */
#include "client/jpk/rules/VatQualifications.h"

#include "shared/statutory/jpk/builders/VatQualification.h"

namespace Clientjpk {

namespace {

using namespace JpkBuilders;

// The row order is the order callers see, so moving a row reorders the choice. Code, key and texts
// are matched by position within the braces.
constexpr TVatQualificationItem Items[] = {
    {VatQualificationDomestic, "VATQUALIFICATION_KRAJ", "sprzedaż krajowa", "domestic sales"},
    {VatQualificationAbroad, "VATQUALIFICATION_ZAGRANICA", "sprzedaż poza krajem", "abroad sales"},
    {VatQualificationWdt, "VATQUALIFICATION_WDT", "WDT", "intra-Community supply of goods"},
    {VatQualificationExport, "VATQUALIFICATION_EKSPORT", "eksport towarów", "goods export"},
    {VatQualificationWnt, "VATQUALIFICATION_WNT", "WNT", "intra-Community acquisition of goods"},
    {VatQualificationGoodsImport, "VATQUALIFICATION_IMPORT_TOWAROW", "import towarów", "goods import"},
    {VatQualificationServiceImport, "VATQUALIFICATION_IMPORT_USLUG", "import usług", "service import"},
    {VatQualificationSaleTaxedByBuyer, "VATQUALIFICATION_SPRZEDAZ_PODATNIK_NABYWCA", "sprzedaż opodatkowana u nabywcy",
     "sales taxated by the purchaser"},
    {VatQualificationFixedAssets, "VATQUALIFICATION_NABYCIE_ST", "nabycie środków trwałych",
     "acquisition of fixed assets"},
    {VatQualificationPurchaseTaxedByBuyer, "VATQUALIFICATION_NABYCIE_PODATNIK_NABYWCA",
     "nabycie opodatkowane u nabywcy", "acquisition taxated by the purchaser"},
    {VatQualificationOtherPurchases, "VATQUALIFICATION_NABYCIE_POZOSTALE", "nabycie pozostałe", "other acquisitions"},
    {VatQualificationOthers, "VATQUALIFICATION_INNE", "inne", "others"},
};

} // namespace

// The span takes its length from the array's type, so an added row needs no count changed here. It
// refers to static storage and stays valid throughout the run.
std::span<const TVatQualificationItem> VatQualificationItems() { return Items; }

} // namespace Clientjpk
