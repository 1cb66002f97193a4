/*
 * Reads and writes one attribute of a bound element through its typed value. ReadXml finds the
 * attribute on the given element by local name and namespace and passes its text to Value; when a
 * required one is absent, RaiseMissing decides between going on and throwing. XmlText builds the
 * escaped text, which WriteXml puts on a line of its own.
 */
#include "shared/xmlschema/tree/XsdAttribute.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdDocument.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/tree/XsdStructure.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "shared/foundation/files/XmlUtils.h"

namespace Xsd {

TXsdAttribute::TXsdAttribute(TXsdAtom* parent, std::string name, int typeCode, TXsdStructure* structure)
    : TXsdAtom(parent, std::move(name), typeCode, structure)
{
}

void TXsdAttribute::WriteXml(TXmlLineList& lines) const
{
    const std::string text = XmlText();
    if (!text.empty())
        lines.Add(text);
}

void TXsdAttribute::ReadXml(const Velmocommons::XmlElement& x)
{
    const std::size_t colon = Name.rfind(':');
    const std::string_view local =
        colon == std::string::npos ? std::string_view(Name) : std::string_view(Name).substr(colon + 1);
    // An attribute without prefix stands in no namespace, whatever the document's default is.
    std::string_view uri;
    // For a name such as p:id, local is id and uri is what the document declares for p; without a
    // root document uri stays empty.
    if (colon != std::string::npos && RootDocument() != nullptr)
        uri = RootDocument()->NamespaceOf(std::string_view(Name).substr(0, colon));
    const Velmocommons::XmlAttribute attribute = x.Attribute(local, uri);
    if (attribute) {
        if (Value)
            Value->SetText(Velmocommons::GetXmlAttributeText(attribute, false));
    } else if (Required) {
        RaiseMissing();
    }
}

void TXsdAttribute::RaiseMissing()
{
    if (Structure != nullptr) {
        if (Structure->IgnoreValidation)
            return;
        if (Structure->OnMissingAttribute) {
            // The handler gets raise set to true, so one that leaves it alone still ends in the
            // exception.
            bool raise = true;
            Structure->OnMissingAttribute(*this, raise);
            if (!raise)
                return;
        }
    }
    throw ENoXsdAttribute();
}

std::string TXsdAttribute::XmlText() const
{
    // A required attribute is written even when omitted; if its value has no text, the quotes
    // stand empty.
    if (Omitted && !Required)
        return {};
    TXmlLineList text;
    text.Append(Name);
    text.Append("=\"");
    if (Value)
        AppendEscaped(text, Value->GetText());
    text.Append("\"");
    return text.Text();
}

} // namespace Xsd
