// The builder of each JPK_V7 structure version: the common collect and write phases with the
// version's rules and row layout, on the version's register section.
#include "shared/statutory/jpk/builders/JpkV7InvoicesList.h"
#include "shared/statutory/jpk/builders/JpkV7RegisterWriter.h"

#include "shared/statutory/jpkv7/generated/JpkV7_v3_0.h"

namespace Gxdataspace {

void TJpkV7InvoicesList::FillJpkV7_v3_0(JpkV7_v3_0::TJpkV7_JPK& root) const
{
    auto& records = root.Ewidencja;
    WriteJpkV7Register(
        Collect({.AutomaticQualification = true, .TaxedByBuyerInK12 = true, .KsefState = true}),
        JpkV7RowLayout(3),
        {[&]() -> Xsd::TXsdElement& { return records.SprzedazWiersz.AddItem(); },
         [&]() -> Xsd::TXsdElement& { return records.ZakupWiersz.AddItem(); },
         records.SprzedazCtrl.LiczbaWierszySprzedazy, records.SprzedazCtrl.PodatekNalezny,
         records.ZakupCtrl.LiczbaWierszyZakupow, records.ZakupCtrl.PodatekNaliczony});
}

} // namespace Gxdataspace
