// The choice groups, one table: the alternative a writer selects decides which elements are written
// (and the document stays valid), and reading that document selects the same alternative again.
#include "KsefFaFill.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace KsefFa_v3_0;
using KsefFaTest::Added;
using KsefFaTest::Choose;
using KsefFaTest::Fresh;
using KsefFaTest::Set;

// Defined ahead of ChoiceCases, whose initialiser copies it: such objects are initialised in the
// order they are defined in a source.
const std::string DashedKsefNumber = "5265877635-20260301-012345-6789AB-CD";

// One alternative of one or more choice groups. Select picks and fills it in a document that is
// already plainly filled, the two lists are pieces of the written text, and Selected looks at the
// flags of a second tree that has read this text.
struct TChoiceCase
{
    const char* Group;
    std::function<void(TKsefFa_Faktura&)> Select;
    // Pieces are searched for as plain text. An opening tag alone, as in "<BrakID>", is enough to
    // show that an element is absent whatever its content would be.
    std::vector<std::string> Written;
    std::vector<std::string> NotWritten;
    // The selected flags of the read tree.
    std::function<bool(TKsefFa_Faktura&)> Selected;
};

// Clears the flag on each alternative in the element's own groups, so that the Choose after it
// leaves a single one selected. Only the flag changes: texts already set stay in the tree, and the
// cases rely on the writer leaving them out. Choices nested inside an alternative need their own
// selection.
void Unselect(Xsd::TXsdElement& element)
{
    for (const auto& group : element.Choices())
        for (Xsd::TXsdElement* alternative : group)
            alternative->Chosen = false;
}

// A case that replaces a plainly filled alternative calls Unselect first. The buyer's NIP is
// looked for together with its number, because the bare tag could belong to another party.
const TChoiceCase ChoiceCases[] = {
    {"buyer by EU VAT number",
     [](TKsefFa_Faktura& f) {
         auto& id = f.Podmiot2.DaneIdentyfikacyjne;
         Unselect(id);
         // The alternative is a group of two elements: choosing selects the pair, and both parts
         // then need a text.
         Choose(id.VatUEOpcje);
         Set(id.VatUEOpcje.KodUE, "DE");
         Set(id.VatUEOpcje.NrVatUE, "123456789");
     },
     {"<KodUE>DE</KodUE>", "<NrVatUE>123456789</NrVatUE>"},
     {"<NIP>7811767696</NIP>", "<BrakID>"},
     [](TKsefFa_Faktura& f) {
         auto& id = f.Podmiot2.DaneIdentyfikacyjne;
         // The four flags are the whole group, so this shows that reading selected one alternative
         // and no other.
         return id.VatUEOpcje.Chosen && !id.NIP.Chosen && !id.NrIDOpcje.Chosen && !id.BrakID.Chosen;
     }},
    {"buyer by foreign tax number",
     [](TKsefFa_Faktura& f) {
         auto& id = f.Podmiot2.DaneIdentyfikacyjne;
         Unselect(id);
         Choose(id.NrIDOpcje);
         Set(id.NrIDOpcje.KodKraju, "US");
         Set(id.NrIDOpcje.NrID, "98-7654321");
     },
     {"<KodKraju>US</KodKraju>", "<NrID>98-7654321</NrID>"},
     {"<NIP>7811767696</NIP>", "<KodUE>"},
     [](TKsefFa_Faktura& f) {
         auto& id = f.Podmiot2.DaneIdentyfikacyjne;
         return id.NrIDOpcje.Chosen && !id.NIP.Chosen && !id.VatUEOpcje.Chosen;
     }},
    {"buyer without identification",
     [](TKsefFa_Faktura& f) {
         auto& id = f.Podmiot2.DaneIdentyfikacyjne;
         Unselect(id);
         // Here the alternative is itself a single element, so the same member is both chosen and
         // given its text.
         Choose(id.BrakID);
         Set(id.BrakID, "1");
     },
     {"<BrakID>1</BrakID>"},
     {"<NIP>7811767696</NIP>"},
     [](TKsefFa_Faktura& f) { return f.Podmiot2.DaneIdentyfikacyjne.BrakID.Chosen; }},
    {"third party by internal number",
     [](TKsefFa_Faktura& f) {
         auto& party = Fresh(f.Podmiot3.Item(0));
         Choose(party.DaneIdentyfikacyjne.IDWew);
         Set(party.DaneIdentyfikacyjne.IDWew, "5265877635-00001");
         // The party has a second, independent choice for its role. Selecting the identification
         // says nothing about it, so both are made here and both are checked after reading.
         Choose(party.Rola);
         Set(party.Rola, "2");
     },
     {"<IDWew>5265877635-00001</IDWew>", "<Rola>2</Rola>"},
     {"<OpisRoli>"},
     [](TKsefFa_Faktura& f) {
         auto& party = *f.Podmiot3.Item(0);
         return party.DaneIdentyfikacyjne.IDWew.Chosen && !party.DaneIdentyfikacyjne.NIP.Chosen &&
                party.Rola.Chosen && !party.RolaInna.Chosen;
     }},
    {"exemption by directive",
     [](TKsefFa_Faktura& f) {
         auto& exemption = f.Fa.Adnotacje.Zwolnienie;
         Unselect(exemption);
         Choose(exemption.ZwolnienieOpcje);
         Set(exemption.ZwolnienieOpcje.P_19, "1");
         // A choice within a choice: ZwolnienieOpcje stands against P_19N, and inside it P_19B
         // stands against P_19A and P_19C. P_19 belongs to the outer alternative itself and is set
         // without being chosen.
         Choose(exemption.ZwolnienieOpcje.P_19B);
         Set(exemption.ZwolnienieOpcje.P_19B, "art. 132 ust. 1 lit. i");
     },
     {"<P_19>1</P_19>", "<P_19B>art. 132 ust. 1 lit. i</P_19B>"},
     {"<P_19N>", "<P_19A>", "<P_19C>"},
     [](TKsefFa_Faktura& f) {
         auto& options = f.Fa.Adnotacje.Zwolnienie.ZwolnienieOpcje;
         return options.Chosen && options.P_19B.Chosen && !options.P_19A.Chosen &&
                !f.Fa.Adnotacje.Zwolnienie.P_19N.Chosen;
     }},
    {"new means of transport by land",
     [](TKsefFa_Faktura& f) {
         auto& transport = f.Fa.Adnotacje.NoweSrodkiTransportu;
         Unselect(transport);
         // Three choices follow one another: the options against P_22N, the land vehicle against
         // the other kinds, and P_22B1 against the other ways to identify that vehicle. A
         // selection further in is written only if those around it are selected too.
         Choose(transport.NoweSrodkiTransportuOpcje);
         Set(transport.NoweSrodkiTransportuOpcje.P_22, "1");
         Set(transport.NoweSrodkiTransportuOpcje.P_42_5, "2");
         // The check reads item 0, so this vehicle has to be the first in the list.
         auto& vehicle = Added(transport.NoweSrodkiTransportuOpcje.NowySrodekTransportu);
         Set(vehicle.P_22A, "2026-01-02");
         Set(vehicle.P_NrWierszaNST, "1");
         Choose(vehicle.Ladowy);
         Set(vehicle.Ladowy.P_22B, "1200");
         Choose(vehicle.Ladowy.P_22B1);
         Set(vehicle.Ladowy.P_22B1, "WVWZZZ1JZXW000001");
     },
     {"<P_22>1</P_22>", "<P_22B>1200</P_22B>", "<P_22B1>WVWZZZ1JZXW000001</P_22B1>"},
     {"<P_22N>", "<P_22C>", "<P_22B2>"},
     [](TKsefFa_Faktura& f) {
         auto& options = f.Fa.Adnotacje.NoweSrodkiTransportu.NoweSrodkiTransportuOpcje;
         auto& vehicle = options.NowySrodekTransportu.Item(0);
         return options.Chosen && vehicle.Ladowy.Chosen && !vehicle.Plywajacy.Chosen &&
                vehicle.Ladowy.P_22B1.Chosen;
     }},
    {"margin for used goods",
     [](TKsefFa_Faktura& f) {
         auto& margin = f.Fa.Adnotacje.PMarzy;
         Unselect(margin);
         Choose(margin.PMarzyOpcje);
         Set(margin.PMarzyOpcje.P_PMarzy, "1");
         // The inner choice names the kind of margin; P_PMarzy, set above, goes with the outer
         // one.
         Choose(margin.PMarzyOpcje.P_PMarzy_3_1);
         Set(margin.PMarzyOpcje.P_PMarzy_3_1, "1");
     },
     {"<P_PMarzy>1</P_PMarzy>", "<P_PMarzy_3_1>1</P_PMarzy_3_1>"},
     {"<P_PMarzyN>", "<P_PMarzy_2>"},
     [](TKsefFa_Faktura& f) {
         auto& options = f.Fa.Adnotacje.PMarzy.PMarzyOpcje;
         return options.Chosen && options.P_PMarzy_3_1.Chosen && !options.P_PMarzy_2.Chosen;
     }},
    {"payment form in words",
     [](TKsefFa_Faktura& f) {
         auto& forms = f.Fa.Platnosc.FormaPlatnosciOpcje;
         // The payment has two separate choices, the form of payment and whether it has been paid.
         // Each is selected and checked on its own.
         Choose(forms.PlatnoscInnaOpcje);
         Set(forms.PlatnoscInnaOpcje.PlatnoscInna, "1");
         Set(forms.PlatnoscInnaOpcje.OpisPlatnosci, "Kompensata");
         auto& paid = f.Fa.Platnosc.PlatnoscOpcje;
         Choose(paid.ZaplaconoOpcje);
         Set(paid.ZaplaconoOpcje.Zaplacono, "1");
         Set(paid.ZaplaconoOpcje.DataZaplaty, "2026-02-15");
     },
     {"<OpisPlatnosci>Kompensata</OpisPlatnosci>", "<Zaplacono>1</Zaplacono>"},
     {"<FormaPlatnosci>", "<ZnacznikZaplatyCzesciowej>"},
     [](TKsefFa_Faktura& f) {
         auto& payment = f.Fa.Platnosc;
         // Each selected flag is paired with its rejected neighbour, so a reader that selected
         // both alternatives would fail.
         return payment.FormaPlatnosciOpcje.PlatnoscInnaOpcje.Chosen &&
                !payment.FormaPlatnosciOpcje.FormaPlatnosci.Chosen &&
                payment.PlatnoscOpcje.ZaplaconoOpcje.Chosen &&
                !payment.PlatnoscOpcje.ZaplataCzesciowaOpcje.Chosen;
     }},
    {"payment form by code",
     [](TKsefFa_Faktura& f) {
         auto& forms = f.Fa.Platnosc.FormaPlatnosciOpcje;
         Choose(forms.FormaPlatnosci);
         Set(forms.FormaPlatnosci, "6");
     },
     {"<FormaPlatnosci>6</FormaPlatnosci>"},
     {"<PlatnoscInna>", "<Zaplacono>"},
     [](TKsefFa_Faktura& f) {
         auto& payment = f.Fa.Platnosc;
         // Nothing was selected about the payment being made, so that part is not written and has
         // to be read back as omitted, not as an empty choice.
         return payment.FormaPlatnosciOpcje.FormaPlatnosci.Chosen && payment.PlatnoscOpcje.Omitted;
     }},
    {"settlement to be settled",
     [](TKsefFa_Faktura& f) {
         Choose(f.Fa.Rozliczenie.DoRozliczenia);
         // Set as "10" and expected as "10.00": the amount is written with two decimals, whatever
         // the text it was given.
         Set(f.Fa.Rozliczenie.DoRozliczenia, "10");
     },
     {"<DoRozliczenia>10.00</DoRozliczenia>"},
     {"<DoZaplaty>"},
     [](TKsefFa_Faktura& f) {
         return f.Fa.Rozliczenie.DoRozliczenia.Chosen && !f.Fa.Rozliczenie.DoZaplaty.Chosen;
     }},
    {"corrected invoice outside KSeF",
     [](TKsefFa_Faktura& f) {
         // The kind of invoice is changed along with the correction data, as the written document
         // has to pass the schema check too.
         Set(f.Fa.RodzajFaktury, "KOR");
         auto& corrected = *f.Fa.Korekta.DaneFaKorygowanej.Item(0);
         Set(corrected.DataWystFaKorygowanej, "2026-01-10");
         Set(corrected.NrFaKorygowanej, "FA/7/01/2026");
         Choose(corrected.NrKSeFN);
         Set(corrected.NrKSeFN, "1");
     },
     {"<NrKSeFN>1</NrKSeFN>"},
     {"<NrKSeF>", "<NrKSeFFaKorygowanej>"},
     [](TKsefFa_Faktura& f) {
         auto& corrected = *f.Fa.Korekta.DaneFaKorygowanej.Item(0);
         // Besides the choice itself, the enclosing Korekta must be present after reading, not
         // left among the omitted optional parts.
         return corrected.NrKSeFN.Chosen && !corrected.NrKsefFaKorygowanejOpcje.Chosen &&
                !f.Fa.Korekta.Omitted;
     }},
    {"corrected invoice in KSeF",
     [](TKsefFa_Faktura& f) {
         Set(f.Fa.RodzajFaktury, "KOR");
         auto& corrected = *f.Fa.Korekta.DaneFaKorygowanej.Item(0);
         Set(corrected.DataWystFaKorygowanej, "2026-01-10");
         Set(corrected.NrFaKorygowanej, "FA/7/01/2026");
         // The counterpart of the case before: the marker and the KSeF number form one alternative
         // and are both filled, while NrKSeFN must stay out of the text.
         Choose(corrected.NrKsefFaKorygowanejOpcje);
         Set(corrected.NrKsefFaKorygowanejOpcje.NrKSeF, "1");
         Set(corrected.NrKsefFaKorygowanejOpcje.NrKSeFFaKorygowanej, DashedKsefNumber);
     },
     {"<NrKSeF>1</NrKSeF>", "<NrKSeFFaKorygowanej>" + DashedKsefNumber + "</NrKSeFFaKorygowanej>"},
     {"<NrKSeFN>"},
     [](TKsefFa_Faktura& f) {
         return f.Fa.Korekta.DaneFaKorygowanej.Item(0)->NrKsefFaKorygowanejOpcje.Chosen;
     }},
    {"advance invoice outside KSeF",
     [](TKsefFa_Faktura& f) {
         // The check reads item 0, so this advance invoice must be the first of its list.
         auto& advance = Added(f.Fa.FakturaZaliczkowa);
         Choose(advance.NrKsefZNOpcje);
         Set(advance.NrKsefZNOpcje.NrKSeFZN, "1");
         Set(advance.NrKsefZNOpcje.NrFaZaliczkowej, "ZAL/1");
     },
     {"<NrKSeFZN>1</NrKSeFZN>"},
     {"<NrKSeFFaZaliczkowej>"},
     [](TKsefFa_Faktura& f) {
         auto& advance = f.Fa.FakturaZaliczkowa.Item(0);
         return advance.NrKsefZNOpcje.Chosen && !advance.NrKSeFFaZaliczkowej.Chosen;
     }},
    {"other transport and other load",
     [](TKsefFa_Faktura& f) {
         auto& transport = Added(f.Fa.WarunkiTransakcji.Transport);
         // Kind of transport and description of the load are two independent choices in one
         // transport, and the free-text alternative is taken in both.
         auto& kind = transport.RodzajTransportuOpcje;
         Choose(kind.TransportInnyOpcje);
         Set(kind.TransportInnyOpcje.TransportInny, "1");
         Set(kind.TransportInnyOpcje.OpisInnegoTransportu, "Dron");
         auto& load = transport.OpisLadunkuOpcje;
         Choose(load.LadunekInnyOpcje);
         Set(load.LadunekInnyOpcje.LadunekInny, "1");
         Set(load.LadunekInnyOpcje.OpisInnegoLadunku, "Luzem");
     },
     {"<OpisInnegoTransportu>Dron</OpisInnegoTransportu>", "<OpisInnegoLadunku>Luzem</OpisInnegoLadunku>"},
     {"<RodzajTransportu>", "<OpisLadunku>", "<JednostkaOpakowania>"},
     [](TKsefFa_Faktura& f) {
         auto& transport = f.Fa.WarunkiTransakcji.Transport.Item(0);
         // JednostkaOpakowania is checked by its omitted flag, the others by whether they are
         // chosen.
         return transport.RodzajTransportuOpcje.TransportInnyOpcje.Chosen &&
                !transport.RodzajTransportuOpcje.RodzajTransportu.Chosen &&
                transport.OpisLadunkuOpcje.LadunekInnyOpcje.Chosen &&
                !transport.OpisLadunkuOpcje.OpisLadunku.Chosen &&
                transport.OpisLadunkuOpcje.JednostkaOpakowania.Omitted;
     }},
};

// Takes each case through a full round trip: fill, select, write, validate, search the text, then
// read it into another tree and check the flags.
TEST(KsefFaChoice, TheSelectedAlternativeIsWrittenAndReadBackSelected)
{
    for (const TChoiceCase& c : ChoiceCases) {
        TKsefFa schema;
        schema.Initialize();
        // The order matters. Optional parts are omitted first, then the plain fill and the case
        // put in what they need; omitting later could take out what the case has just selected.
        KsefFaTest::OmitOptional(*schema.RootDocument);
        KsefFaTest::FillPlain(schema.Document());
        c.Select(schema.Document());
        const std::string text = KsefFaTest::Written(schema);
        // Compared with an empty list, not merely tested for emptiness, so that a failure prints
        // the schema errors.
        EXPECT_EQ(KsefFaTest::SchemaErrors(text), std::vector<std::string>()) << c.Group;
        for (const std::string& piece : c.Written)
            EXPECT_NE(text.find(piece), std::string::npos) << c.Group << ": " << piece;
        for (const std::string& piece : c.NotWritten)
            EXPECT_EQ(text.find(piece), std::string::npos) << c.Group << ": " << piece;

        // A second tree, so the flags checked at the end come from reading and cannot be left over
        // from Select.
        TKsefFa read;
        read.Initialize();
        // Ends the test at once, later cases included, since the flags of a tree that was not
        // loaded would mean nothing.
        ASSERT_TRUE(read.RootDocument->LoadFromXml(text)) << c.Group;
        EXPECT_TRUE(c.Selected(read.Document())) << c.Group;
    }
}

// Writes a tree that has only been initialised, with nothing filled or selected. Such a text is
// not put through the schema check; it only has to be free of the alternatives listed.
TEST(KsefFaChoice, NothingSelectedWritesNoAlternative)
{
    TKsefFa schema;
    schema.Initialize();
    const std::string text = KsefFaTest::Written(schema);
    // The tags come from several different groups, so one group writing an alternative by default
    // would show up by name.
    for (const char* alternative :
         {"<KodUE>", "<BrakID>", "<P_19N>", "<P_22N>", "<P_6>", "<OkresFa>", "<DoZaplaty>"})
        EXPECT_EQ(text.find(alternative), std::string::npos) << alternative;
    // The buyer's identification has one group of four: NIP, VatUEOpcje, NrIDOpcje and BrakID. The
    // cases above depend on this, as Unselect walks the same groups.
    EXPECT_EQ(schema.Document().Podmiot2.DaneIdentyfikacyjne.ChoiceCount(), 1);
    EXPECT_EQ(schema.Document().Podmiot2.DaneIdentyfikacyjne.ChoiceSize(0), 4);
}

} // namespace
