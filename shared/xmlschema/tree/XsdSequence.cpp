/*
 * Writes a tagless group of members and recognises it in the input. Matches judges by the parent's
 * element x alone, and a nested sequence is asked with the same x, since its members stand there
 * too.
 */
#include "shared/xmlschema/tree/XsdSequence.h"

#include "shared/foundation/files/XmlUtils.h"

#include <algorithm>

namespace Xsd {

using Velmocommons::XmlElement;

TXsdSequence::TXsdSequence(TXsdAtom* parent, std::string name, int, TXsdStructure* structure)
    : TXsdElement(parent, std::move(name), 0, structure)
{
}

void TXsdSequence::WriteXml(TXmlLineList& lines) const
{
    // An omitted sequence that is required is still written.
    if (Omitted && Required == 0)
        return;
    WriteChildren(lines);
}

bool TXsdSequence::Matches(const XmlElement& x) const
{
    const std::vector<XmlElement> inputs = x.ChildElements();
    int found = 0;
    for (const std::unique_ptr<TXsdAtom>& node : Children) {
        if (!node->IsElement())
            continue;
        const auto& child = static_cast<const TXsdElement&>(*node);
        if (child.Kind() == XsdKindSequence) {
            if (static_cast<const TXsdSequence&>(child).Matches(x))
                ++found;
            else if (!child.InParentChoice)
                return false;
            continue;
        }
        if (std::any_of(inputs.begin(), inputs.end(),
                        [&](const XmlElement& e) { return child.IsNamed(e); })) {
            ++found;
            continue;
        }
        if (child.InParentChoice || child.Kind() == XsdKindMultiplied)
            continue;
        // A wrapped list has its own tag, so a required one counts as missing; an unwrapped list
        // may simply have no items.
        if (child.IsList() ? !child.IsTransparent() && child.Required != 0 : child.Required != 0)
            return false;
    }
    // When all members are optional and absent nothing fails above, yet the group is not there.
    return found != 0;
}

} // namespace Xsd
