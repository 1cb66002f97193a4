#pragma once

// What the section writers ask of the FA(3) tree: presence, texts and captions.

#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdValue.h"

#include <string>

namespace Ksefvisualizer {

// The element stands in the document (read from the file, or filled by the generator).
inline bool Present(const Xsd::TXsdAtom& atom)
{
    return !atom.Omitted;
}

// The schema's own text of the value: amounts with a point and no grouping.
inline std::string TextOf(const Xsd::TXsdElement& element)
{
    return element.Value->GetText();
}

// The binding's caption, else the caption of the repeated element whose item this is (items are
// named as their list and rarely captioned), else the element's name.
inline std::string CaptionOf(const Xsd::TXsdAtom& atom)
{
    if (!atom.Caption().empty())
        return atom.Caption();
    const Xsd::TXsdAtom* list = atom.Parent;
    if (list != nullptr && list->IsList() && list->Name == atom.Name && !list->Caption().empty())
        return list->Caption();
    return atom.Name;
}

} // namespace Ksefvisualizer
