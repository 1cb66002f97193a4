#pragma once

// Filling an FA(3) tree in tests as a writer would: every optional element starts omitted, and
// setting a value brings back the element and all that hold it. Items made later get the same start.

#include "shared/statutory/fa3/generated/KsefFa_v3_0.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"

#include <string>

namespace KsefFaTest {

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
    for (Xsd::TXsdAtom* atom = &node; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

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

inline std::string Written(const KsefFa_v3_0::TKsefFa& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

inline std::vector<std::string> SchemaErrors(const std::string& document)
{
    return TestSupport::OfficialXsdErrors(document, TestSupport::OfficialSchemaFile("fa3/schemat_FA(3)_v1-0E.xsd"));
}

inline std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples" / "fa3";
}

} // namespace KsefFaTest
