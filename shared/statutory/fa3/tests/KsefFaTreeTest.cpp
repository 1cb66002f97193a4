// Hand-built FA(3) invoices, one case each: written, valid against the official schema, read back
// into a fresh tree and written again to the same bytes.
#include "KsefFaFill.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace KsefFa_v3_0;
using KsefFaTest::Added;
using KsefFaTest::Address;
using KsefFaTest::Choose;
using KsefFaTest::FillPlain;
using KsefFaTest::Fresh;
using KsefFaTest::Set;

// One row of the table. Fill receives an invoice that FillPlain has already filled, so a case
// states only how it departs from the plain one, and must also take back whatever no longer fits.
struct TTreeCase
{
    const char* Name;
    std::function<void(TKsefFa_Faktura&)> Fill;
    // Texts the written document holds.
    std::vector<std::string> Holds;
};

// Defined above TreeCases on purpose: the correction case joins it into its Holds text while the
// table is being initialised, and objects of one file are initialised in the order they are
// defined.
const std::string KsefNumber = "5265877635-20260301-0123456789AB-CD";

// The first case changes nothing, so it checks FillPlain by itself. If it fails together with the
// others, the fault lies in the common filling rather than in a case.
const TTreeCase TreeCases[] = {
    {"plain VAT", [](TKsefFa_Faktura&) {}, {"<P_12>23</P_12>", "<P_15>123.00</P_15>", "<P_19N>1</P_19N>"}},
    {"correction",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         Set(fa.RodzajFaktury, "KOR");
         Set(fa.Korekta.PrzyczynaKorekty, "Błędna cena");
         Set(fa.Korekta.TypKorekty, "1");
         auto& corrected = *fa.Korekta.DaneFaKorygowanej.Item(0);
         Set(corrected.DataWystFaKorygowanej, "2026-01-10");
         Set(corrected.NrFaKorygowanej, "FA/7/01/2026");
         // The group is chosen before its members are set, a pattern repeated in the cases below
         // wherever the form offers alternatives.
         Choose(corrected.NrKsefFaKorygowanejOpcje);
         Set(corrected.NrKsefFaKorygowanejOpcje.NrKSeF, "1");
         Set(corrected.NrKsefFaKorygowanejOpcje.NrKSeFFaKorygowanej, KsefNumber);
         auto& buyer = Fresh(fa.Korekta.Podmiot2K.Item(0));
         Choose(buyer.DaneIdentyfikacyjne.NIP);
         Set(buyer.DaneIdentyfikacyjne.NIP, "9512345678");
         Set(buyer.DaneIdentyfikacyjne.Nazwa, "Dawny nabywca");
     },
     {"<NrKSeFFaKorygowanej>" + KsefNumber + "</NrKSeFFaKorygowanej>", "<Podmiot2K>",
      "<TypKorekty>1</TypKorekty>"}},
    {"advance with order",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         Set(fa.RodzajFaktury, "ZAL");
         // The advance lists its goods under Zamowienie, so the row of the plain filling is
         // removed; otherwise it would be written as well.
         fa.FaWiersz.Clear();
         // The order's value is its row with tax: 200 net plus 46, which is 23 per cent of 200,
         // gives 246. It is written with two decimals, hence 246.00 in Holds.
         Set(fa.Zamowienie.WartoscZamowienia, "246");
         auto& row = Added(fa.Zamowienie.ZamowienieWiersz);
         Set(row.NrWierszaZam, "1");
         Set(row.P_7Z, "Stół");
         Set(row.P_8BZ, "1");
         Set(row.P_9AZ, "200");
         Set(row.P_11NettoZ, "200");
         Set(row.P_11VatZ, "46");
         Set(row.P_12Z, "23");
         Set(row.ProceduraZ, "TT_D");
     },
     {"<WartoscZamowienia>246.00</WartoscZamowienia>", "<ProceduraZ>TT_D</ProceduraZ>"}},
    {"settlement of advances",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         Set(fa.RodzajFaktury, "ROZ");
         // Two advances cover both alternatives of the same element: the first is identified by
         // its KSeF number, the second by the number its issuer gave it.
         auto& inKsef = Added(fa.FakturaZaliczkowa);
         Choose(inKsef.NrKSeFFaZaliczkowej);
         Set(inKsef.NrKSeFFaZaliczkowej, KsefNumber);
         auto& outside = Added(fa.FakturaZaliczkowa);
         Choose(outside.NrKsefZNOpcje);
         Set(outside.NrKsefZNOpcje.NrKSeFZN, "1");
         Set(outside.NrKsefZNOpcje.NrFaZaliczkowej, "ZAL/3/2026");
         Choose(fa.Rozliczenie.DoZaplaty);
         Set(fa.Rozliczenie.DoZaplaty, "23");
     },
     {"<NrFaZaliczkowej>ZAL/3/2026</NrFaZaliczkowej>", "<DoZaplaty>23.00</DoZaplaty>"}},
    {"margin",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         auto& margin = fa.Adnotacje.PMarzy;
         // P_PMarzyN is the alternative taken until now. It has to be dropped before PMarzyOpcje
         // is chosen, or both would count as chosen.
         margin.P_PMarzyN.Chosen = false;
         Choose(margin.PMarzyOpcje);
         Set(margin.PMarzyOpcje.P_PMarzy, "1");
         Choose(margin.PMarzyOpcje.P_PMarzy_3_1);
         Set(margin.PMarzyOpcje.P_PMarzy_3_1, "1");
         // The net and tax amounts of the plain filling give way to one sum in P_13_11. It is 123,
         // so it still agrees with the untouched P_15 of 123.00.
         fa.P_13_1.Omitted = true;
         fa.P_14_1.Omitted = true;
         Set(fa.P_13_11, "123");
         // The row loses its rate too, so no 23 per cent is left on an invoice that shows no
         // separate tax.
         fa.FaWiersz.Item(0).P_12.Omitted = true;
     },
     {"<P_PMarzy_3_1>1</P_PMarzy_3_1>", "<P_13_11>123.00</P_13_11>"}},
    {"foreign currency",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         Set(fa.KodWaluty, "EUR");
         // The tax in the national currency: 23 at the rate of 4.3 set below makes 98.90. Changing
         // the rate means changing this amount by hand, as nothing here calculates it.
         Set(fa.P_14_1W, "98.90");
         Set(fa.FaWiersz.Item(0).KursWaluty, "4.3");
     },
     {"<KodWaluty>EUR</KodWaluty>", "<KursWaluty>4.300000</KursWaluty>"}},
    {"exempt",
     [](TKsefFa_Faktura& invoice) {
         auto& fa = invoice.Fa;
         auto& exemption = fa.Adnotacje.Zwolnienie;
         // As in the margin case, the "not exempt" alternative is withdrawn first and the
         // exemption chosen after it.
         exemption.P_19N.Chosen = false;
         Choose(exemption.ZwolnienieOpcje);
         Set(exemption.ZwolnienieOpcje.P_19, "1");
         Choose(exemption.ZwolnienieOpcje.P_19A);
         Set(exemption.ZwolnienieOpcje.P_19A, "art. 43 ust. 1 pkt 37 ustawy");
         fa.P_13_1.Omitted = true;
         fa.P_14_1.Omitted = true;
         Set(fa.P_13_7, "100");
         // With no tax added the total equals the exempt net amount, so P_15 drops from 123 to
         // 100.
         Set(fa.P_15, "100");
         Set(fa.FaWiersz.Item(0).P_12, "zw");
     },
     {"<P_19A>art. 43 ust. 1 pkt 37 ustawy</P_19A>", "<P_12>zw</P_12>"}},
    {"transport with a load kind",
     [](TKsefFa_Faktura& invoice) {
         auto& transport = Added(invoice.Fa.WarunkiTransakcji.Transport);
         Choose(transport.RodzajTransportuOpcje.RodzajTransportu);
         Set(transport.RodzajTransportuOpcje.RodzajTransportu, "3");
         Choose(transport.OpisLadunkuOpcje.OpisLadunku);
         Set(transport.OpisLadunkuOpcje.OpisLadunku, "13");
         Set(transport.OpisLadunkuOpcje.JednostkaOpakowania, "paleta EUR");
         Address(transport.WysylkaZ, "PL", "Magazyn 1\nGdańsk");
     },
     {"<OpisLadunku>13</OpisLadunku>", "<JednostkaOpakowania>paleta EUR</JednostkaOpakowania>"}},
    {"footer of three texts",
     [](TKsefFa_Faktura& invoice) {
         auto& footer = invoice.Stopka;
         // Items count from 0 and the texts from 1, so item 2 holds "Stopka nr 3", the one Holds
         // looks for. The other two are covered by the comparison after reading back.
         for (int i = 0; i < 3; ++i)
             Set(Fresh(footer.Informacje.Item(i)).StopkaFaktury, "Stopka nr " + std::to_string(i + 1));
         Set(Added(footer.Rejestry).KRS, "0000123456");
     },
     {"<StopkaFaktury>Stopka nr 3</StopkaFaktury>", "<KRS>0000123456</KRS>"}},
    {"attachment with a table",
     [](TKsefFa_Faktura& invoice) {
         auto& block = Added(invoice.Zalacznik.BlokDanych);
         auto& meta = Added(block.MetaDane);
         Set(meta.ZKlucz, "Umowa");
         Set(meta.ZWartosc, "12/2026");
         auto& table = Added(block.Tabela);
         // Typ is an attribute of the column, so its value is set directly and appears inside the
         // start tag, as in the Holds text for "dec".
         for (const auto& [type, name] : {std::pair{"txt", "Nazwa"}, std::pair{"dec", "Kwota"}}) {
             auto& column = Added(table.TNaglowek.Kol);
             column.Typ.Value->SetText(type);
             Set(column.NKom, name);
         }
         auto& line = Added(table.Wiersz);
         // Cells are matched to columns by position alone: "Krzesło" falls under Nazwa and
         // "100.00" under Kwota, so they must be added in the order of the columns.
         line.WKom.AddValue("Krzesło");
         line.WKom.AddValue("100.00");
         KsefFaTest::Bring(table.TNaglowek);
     },
     {"<Kol Typ=\"dec\">", "<WKom>Krzesło</WKom>"}},
};

// The cases share no tree: each starts from a new schema object, so nothing set by one can leak
// into the next.
TEST(KsefFaTree, EveryCaseIsValidAndReadsBackToTheSameBytes)
{
    for (const TTreeCase& c : TreeCases) {
        TKsefFa schema;
        schema.Initialize();
        KsefFaTest::OmitOptional(*schema.RootDocument);
        FillPlain(schema.Document());
        // Runs last because it overrides the plain filling; the margin case, for example, omits
        // amounts that FillPlain has set.
        c.Fill(schema.Document());
        const std::string text = KsefFaTest::Written(schema);
        // Comparing with an empty list makes a failure print the errors themselves. The check does
        // not stop the test, so the pieces and the reading are still tried.
        EXPECT_EQ(KsefFaTest::SchemaErrors(text), std::vector<std::string>()) << c.Name << "\n" << text;
        for (const std::string& piece : c.Holds)
            EXPECT_NE(text.find(piece), std::string::npos) << c.Name << ": " << piece;

        // A second tree, without any filling, so that whatever it writes can only come from the
        // text or from its own defaults. OmitOptional is not called on it: the reading itself has
        // to leave out what the text lacks.
        TKsefFa read;
        read.Initialize();
        // A failed load ends the whole test, the remaining cases included, since there would be
        // nothing meaningful to write.
        ASSERT_TRUE(read.RootDocument->LoadFromXml(text)) << c.Name;
        EXPECT_EQ(KsefFaTest::Written(read), text) << c.Name;
    }
}

} // namespace
