/*
 * Builds, writes and checks FA(3) documents for the tests that include it. A test initializes a
 * schema, runs OmitOptional over the root, sets values one by one or through FillPlain, and turns
 * the tree into text with Written, which SchemaErrors can then check against the official schema.
 * The helpers share no state of their own: they work through the Omitted and Chosen flags of the
 * tree's nodes. OmitOptional must therefore come before the first value, or it would hide optional
 * elements already filled.
 */
#pragma once

// Filling an FA(3) tree in tests as a writer would: every optional element starts omitted, and
// setting a value brings back the element and all that hold it. Items made later get the same start.

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"

#include <string>

namespace KsefFaTest {

// The walk goes on below an omitted element, so bringing back one deep value later leaves its
// optional siblings omitted. The node passed in keeps its own flag.
inline void OmitOptional(Xsd::TXsdAtom& node)
{
    for (const auto& child : node.Children) {
        if (!child->IsElement())
            continue;
        auto& element = static_cast<Xsd::TXsdElement&>(*child);
        if (element.Required == 0)
            element.Omitted = true;
        OmitOptional(element);
    }
}

// The element and every element above it are written again.
inline void Bring(Xsd::TXsdAtom& node)
{
    // A single ancestor left omitted would keep the element out of the text, so the loop runs up
    // to the root, whose Parent is null.
    for (Xsd::TXsdAtom* atom = &node; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

// Chosen is left alone here, so an alternative of a choice needs Choose as well, as the buyer's
// NIP in FillPlain shows.
inline void Set(Xsd::TXsdElement& element, const std::string& text)
{
    element.Value->SetText(text);
    Bring(element);
}

// Selects an alternative of its parent's choice and brings it back.
inline void Choose(Xsd::TXsdElement& alternative)
{
    alternative.Chosen = true;
    Bring(alternative);
}

// For an item reached by pointer, which must not be null. Bring comes last, so the item is written
// even if no value is set in it.
template <class T> T& Fresh(T* item)
{
    OmitOptional(*item);
    Bring(*item);
    return *item;
}

template <class T> T& Added(Xsd::TXsdElementsListOf<T>& list)
{
    T& item = list.AddItem();
    OmitOptional(item);
    Bring(item);
    return item;
}

inline void Address(KsefFa_v3_0::TKsefFa_Adres& address, const std::string& country, const std::string& text)
{
    Set(address.KodKraju, country);
    address.AdresL2.Omitted = false; // as in a fresh tree
    address.SetAddressText(text);
    Bring(address);
}

// Quantity and price are fixed, 2 at 50 giving 100. The invoice totals are not touched, so further
// rows need them set again; an empty rate leaves P_12 as it was.
inline void Row(KsefFa_v3_0::TKsefFa_FakturaFa& fa, int number, const std::string& name,
                const std::string& rate)
{
    auto& row = Added(fa.FaWiersz);
    Set(row.NrWierszaFa, std::to_string(number));
    Set(row.P_7, name);
    Set(row.P_8A, "szt.");
    Set(row.P_8B, "2");
    Set(row.P_9A, "50");
    Set(row.P_11, "100");
    if (!rate.empty())
        Set(row.P_12, rate);
}

// A plain VAT invoice of one row at 23 %.
inline void FillPlain(KsefFa_v3_0::TKsefFa_Faktura& invoice)
{
    Set(invoice.Naglowek.KodFormularza, "FA");
    Set(invoice.Naglowek.WariantFormularza, "3");
    Set(invoice.Naglowek.DataWytworzeniaFa, "2026-02-15T09:30:00");
    auto& seller = invoice.Podmiot1;
    Set(seller.DaneIdentyfikacyjne.NIP, "5265877635");
    Set(seller.DaneIdentyfikacyjne.Nazwa, "Sklep „Łąka” sp. z o.o.");
    Address(seller.Adres, "PL", "ul. Żółkiewskiego 12\r\n00-950 Warszawa");
    auto& buyer = invoice.Podmiot2;
    Choose(buyer.DaneIdentyfikacyjne.NIP);
    Set(buyer.DaneIdentyfikacyjne.NIP, "7811767696");
    // The ampersand and the angle brackets make the writer escape text and the reader restore it.
    Set(buyer.DaneIdentyfikacyjne.Nazwa, "Hurtownia & Syn <Kraków>");
    Set(buyer.JST, "2");
    Set(buyer.GV, "2");
    auto& fa = invoice.Fa;
    Set(fa.KodWaluty, "PLN");
    Set(fa.P_1, "2026-02-15");
    Set(fa.P_2, "FA/1/02/2026");
    // The totals match the single row: 100 net, 23 of tax at 23 %, 123 in all.
    Set(fa.P_13_1, "100");
    Set(fa.P_14_1, "23");
    Set(fa.P_15, "123");
    auto& notes = fa.Adnotacje;
    for (Xsd::TXsdElement* flag : {&notes.P_16, &notes.P_17, &notes.P_18, &notes.P_18A, &notes.P_23})
        Set(*flag, "2");
    Choose(notes.Zwolnienie.P_19N);
    Set(notes.Zwolnienie.P_19N, "1");
    Choose(notes.NoweSrodkiTransportu.P_22N);
    Set(notes.NoweSrodkiTransportu.P_22N, "1");
    Choose(notes.PMarzy.P_PMarzyN);
    Set(notes.PMarzy.P_PMarzyN, "1");
    Set(fa.RodzajFaktury, "VAT");
    Row(fa, 1, "Krzesło dębowe", "23");
}

inline std::string Written(const KsefFa_v3_0::TKsefFa& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// An empty list means that the document is valid.
inline std::vector<std::string> SchemaErrors(const std::string& document)
{
    return TestSupport::OfficialXsdErrors(document,
                                          TestSupport::OfficialSchemaFile("fa3/schemat_FA(3)_v1-0E.xsd"));
}

inline std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples" / "fa3";
}

} // namespace KsefFaTest
