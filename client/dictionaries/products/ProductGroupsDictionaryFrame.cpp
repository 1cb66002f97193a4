/*
 * Supplies the goods group table and plugs it into the generic check list of tax codes. The frame
 * adds no behaviour of its own: its constructor passes the table, a text function and two column
 * captions to TTaxCodeListFrame. GtuGroups gives other code the same table, so both work from one
 * set of masks and descriptions.
 */
#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"

#include "shared/datamodel/helpers/TaxBitSets.h"

namespace Clientdictionaries {

namespace {

// Each mask is a single bit, so several groups fit into one number: 0x1 and 0x8 together make 0x9.
// The bit 0x100 is not used, which makes 0x200 the ninth row although it is the tenth bit; a row's
// position must therefore not be turned into a mask by shifting. Long descriptions are split into
// adjacent literals that the compiler joins, so the space at the end of a piece is needed to keep
// words apart.
constexpr TTaxCode Groups[] = {
    {0x1, "Dostawa napojów alkoholowych - alkoholu etylowego, piwa, wina, napojów fermentowanych i wyrobów "
          "pośrednich, w rozumieniu przepisów o podatku akcyzowym"},
    {0x2, "Dostawa towarów, o których mowa w art. 103 ust. 5aa ustawy"},
    {0x4, "Dostawa oleju opałowego w rozumieniu przepisów o podatku akcyzowym oraz olejów smarowych, "
          "pozostałych olejów o kodach CN od 2710 19 71 do 2710 19 99, z wyłączeniem wyrobów o kodzie CN "
          "2710 19 85 (oleje białe, parafina ciekła) oraz smarów plastycznych zaliczanych do kodu CN 2710 19 "
          "99, olejów smarowych o kodzie CN 2710 20 90, preparatów smarowych objętych pozycją CN 3403, z "
          "wyłączeniem smarów plastycznych objętych tą pozycją"},
    {0x8, "Dostawa wyrobów tytoniowych, suszu tytoniowego, płynu do papierosów elektronicznych i wyrobów "
          "nowatorskich, w rozumieniu przepisów o podatku akcyzowym"},
    {0x10, "Dostawa odpadów - wyłącznie określonych w poz. 79-91 załącznika nr 15 do ustawy"},
    {0x20, "Dostawa urządzeń elektronicznych oraz części i materiałów do nich, wyłącznie określonych w poz. "
           "7-9, 59-63, 65, 66, 69 i 94-96 załącznika nr 15 do ustawy"},
    {0x40, "Dostawa pojazdów oraz części samochodowych o kodach wyłącznie CN 8701 - 8708 oraz CN 8708 10"},
    {0x80, "Dostawa metali szlachetnych oraz nieszlachetnych - wyłącznie określonych w poz. 1-3 załącznika "
           "nr 12 do ustawy oraz w poz. 12-25, 33-40, 45, 46, 56 i 78 załącznika nr 15 do ustawy"},
    {0x200, "Dostawa leków oraz wyrobów medycznych - produktów leczniczych, środków spożywczych specjalnego "
            "przeznaczenia żywieniowego oraz wyrobów medycznych, objętych obowiązkiem zgłoszenia, o którym "
            "mowa w art. 37av ust. 1 ustawy z dnia 6 września 2001 r. - Prawo farmaceutyczne (Dz. U. z 2019 "
            "r. poz. 499, z późn. zm.)"},
    {0x400, "Dostawa budynków, budowli i gruntów"},
    {0x800, "Świadczenie usług w zakresie przenoszenia uprawnień do emisji gazów cieplarnianych, o których "
            "mowa w ustawie z dnia 12 czerwca 2015 r. o systemie handlu uprawnieniami do emisji gazów "
            "cieplarnianych (Dz. U. z 2018 r. poz. 1201 i 2538 oraz z 2019 r. poz. 730, 1501 i 1532)"},
    {0x1000, "Świadczenie usług o charakterze niematerialnym - wyłącznie: doradczych, księgowych, prawnych, "
             "zarządczych, szkoleniowych, marketingowych, firm centralnych (head offices), reklamowych, "
             "badania rynku i opinii publicznej, w zakresie badań naukowych i prac rozwojowych"},
    {0x2000, "Świadczenie usług transportowych i gospodarki magazynowej - Sekcja H PKWiU 2015 symbol ex "
             "49.4, ex 52.1"},
};

} // namespace

// The span refers to a constant array with static storage, so it stays valid for the whole run and
// needs no copy.
std::span<const TTaxCode> GtuGroups()
{
    return Groups;
}

// Captions and descriptions are Polish literals passed as they are, not looked up in a translation
// section here.
TProductGroupsDictionaryFrame::TProductGroupsDictionaryFrame(QWidget* parent)
    : TTaxCodeListFrame(Groups, &Gxdataspace::ProductGroupsToText, "Kod GTU", "Opis kodu", parent)
{
}

} // namespace Clientdictionaries
