// The builder of each JPK_V7 structure version: the common collect and write phases with the
// version's rules and row layout, on the version's register section.
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpk/builders/JpkV7RegisterWriter.h"

#include "shared/statutory/jpkv7/generated/JpkV7_v1_0.h"
#include "shared/statutory/jpkv7/generated/JpkV7_v2_0.h"
#include "shared/statutory/jpkv7/generated/JpkV7_v3_0.h"

namespace JpkBuilders {

namespace {

// Versions 1 and 2 take the qualification from the settings alone and know no KSeF state.
constexpr TJpkV7BuildRules OlderRules{};
constexpr TJpkV7BuildRules Version3Rules{
    .AutomaticQualification = true, .TaxedByBuyerInK12 = true, .KsefState = true};

template <class TRoot> TJpkV7Section SectionOf(TRoot& root)
{
    auto& records = root.Ewidencja;
    return {[&records]() -> Xsd::TXsdElement& { return records.SprzedazWiersz.AddItem(); },
            [&records]() -> Xsd::TXsdElement& { return records.ZakupWiersz.AddItem(); },
            records.SprzedazCtrl.LiczbaWierszySprzedazy,
            records.SprzedazCtrl.PodatekNalezny,
            records.ZakupCtrl.LiczbaWierszyZakupow,
            records.ZakupCtrl.PodatekNaliczony};
}

} // namespace

void TJpkV7InvoicesList::FillJpkV7_v1_0(JpkV7_v1_0::TJpkV7_JPK& root) const
{
    WriteJpkV7Register(Collect(OlderRules), JpkV7RowLayout(1), SectionOf(root));
}

void TJpkV7InvoicesList::FillJpkV7_v2_0(JpkV7_v2_0::TJpkV7_JPK& root) const
{
    WriteJpkV7Register(Collect(OlderRules), JpkV7RowLayout(2), SectionOf(root));
}

void TJpkV7InvoicesList::FillJpkV7_v3_0(JpkV7_v3_0::TJpkV7_JPK& root) const
{
    WriteJpkV7Register(Collect(Version3Rules), JpkV7RowLayout(3), SectionOf(root));
}

} // namespace JpkBuilders
