/*
 * Builds filled trees for tests: optional elements are first marked omitted, and each value set
 * then clears the mark on its element and everything above it. FillHeader comes before a test's
 * own Set calls, because it initializes the tree and omits the optional elements. Written turns
 * the finished tree into text, and SchemaErrors hands such text to the check against the official
 * schema of a version and variant.
 */
#pragma once

// Filling a JPK_V7(3) tree in tests as the JPK window would: optional elements start omitted, and
// setting a value brings back the element and all that hold it.

#include "shared/statutory/jpkv7/binding/JpkV7Variant.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"

#include <string>
#include <vector>

namespace JpkV7Test {

// Descends into omitted elements too, so when Bring later restores a parent, its optional children
// stay omitted until they are set themselves.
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

inline void Bring(Xsd::TXsdAtom& node)
{
    for (Xsd::TXsdAtom* atom = &node; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

inline void Set(Xsd::TXsdElement& element, const std::string& text)
{
    element.Value->SetText(text);
    Bring(element);
}

inline void Choose(Xsd::TXsdElement& alternative)
{
    // Chosen and Omitted are separate flags, so picking an alternative has to set the one and
    // clear the other.
    alternative.Chosen = true;
    Bring(alternative);
}

// A tree of the variant with the header, the taxpayer and a declaration filled; no register rows.
template <class TSchema> void FillHeader(TSchema& schema, bool quarterly)
{
    schema.Initialize();
    OmitOptional(*schema.RootDocument);
    if (quarterly)
        schema.SelectVariantK();
    else
        schema.SelectVariantM();
    auto& root = *schema.Document();
    auto& header = root.Naglowek;
    Set(header.DataWytworzeniaJPK, "2026-04-10T08:15:00");
    Set(header.NazwaSystemu, "kv");
    Set(header.CelZlozenia, "1");
    Set(header.KodUrzedu, "1471");
    Set(header.Rok, "2026");
    Set(header.Miesiac, "3");
    auto& taxpayer = root.Podmiot1.OsobaNiefizyczna;
    Choose(taxpayer);
    Set(taxpayer.NIP, "5265877635");
    Set(taxpayer.PelnaNazwa, "Sklep „Łąka” & Syn sp. z o.o.");
    Set(taxpayer.Email, "biuro@laka.pl");
    // Left out explicitly, whatever its Required count, since OmitOptional only touches elements
    // whose count is 0.
    taxpayer.Telefon.Omitted = true;
    auto& declaration = root.Deklaracja;
    // March, set above, lies in the first quarter, so month and quarter agree.
    if (quarterly)
        Set(declaration.Naglowek.Kwartal, "1");
    Set(declaration.Pouczenia, "1");
}

inline std::string Written(const Xsd::TXsdStructure& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

inline std::vector<std::string> SchemaErrors(const std::string& document, bool quarterly, int version = 3)
{
    // The row is version - 1 and the column is the bool as 0 or 1: version 3, quarterly, gives
    // files[2][1]. The version must be 1 to 3.
    static const char* const files[3][2] = {
        {"jpk-v7m/Schemat_JPK_V7M(1)_v1-2E.xsd", "jpk-v7k/Schemat_JPK_V7K(1)_v1-2E.xsd"},
        {"jpk-v7m/Schemat_JPK_V7M(2)_v1-0E.xsd", "jpk-v7k/Schemat_JPK_V7K(2)_v1-0E.xsd"},
        {"jpk-v7m/Schemat_JPK_V7M(3)_v1-0E.xsd", "jpk-v7k/Schemat_JPK_V7K(3)_v1-0E.xsd"},
    };
    return TestSupport::OfficialXsdErrors(document,
                                          TestSupport::OfficialSchemaFile(files[version - 1][quarterly]));
}

} // namespace JpkV7Test
