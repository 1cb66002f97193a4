/*
 * Makes the captions of the schema tree, the enumeration combo and the file size label.
 * XsdNodeText builds a node's text from left to right out of name, position, label and value,
 * while IsShownXsdChild decides whether the node is made at all. Captions are trimmed before they
 * are tested, so blank ones count as missing.
 */
#include "client/framework/xml/XsdTreeTexts.h"

#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/xmlschema/tree/XsdElement.h"
#include "shared/xmlschema/values/XsdValue.h"

namespace Velmocommons {

namespace {

std::string TrimmedCaption(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // Blank or empty text ends here, so the search from the end below is sure to find a character.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::string XsdNodeText(const Xsd::TXsdAtom& atom)
{
    std::string caption = atom.Name;
    // IndexOfChild counts from 0: the third item, index 2, becomes "[3]".
    if (atom.Parent != nullptr && atom.Parent->IsList())
        caption += "[" + std::to_string(atom.Parent->IndexOfChild(&atom) + 1) + "]";
    const std::string label = TrimmedCaption(atom.Caption());
    // The second caption is a condition only; the text shown is the first one.
    if (!label.empty() && !TrimmedCaption(atom.SecondCaption()).empty())
        caption += " (" + label + ")";
    const Xsd::TXsdValue* value = atom.Value.get();
    if (value == nullptr)
        return caption;
    std::string text = value->GetText();
    const Velmocommons::TMultiVar current = value->GetValue();
    // The description wins over the label, and with neither the value stands alone, as in
    // "KodWaluty: PLN".
    if (const std::string description = TrimmedCaption(value->EnumDescriptionOf(current));
        !description.empty())
        text += " (" + description + ")";
    else if (const std::string enumLabel = TrimmedCaption(value->EnumLabelOf(current)); !enumLabel.empty())
        text += " (" + enumLabel + ")";
    return caption + ": " + text;
}

bool IsShownXsdChild(const Xsd::TXsdAtom& child)
{
    const auto* element = dynamic_cast<const Xsd::TXsdElement*>(&child);
    if (element == nullptr || !element->IsElement())
        return false;
    // An omitted element still shows when it is required.
    if (element->Omitted && element->Required == 0)
        return false;
    if (element->IsInactiveChoice())
        return false;
    return !element->IsList() || element->HasItems();
}

std::string XsdEnumerationCaption(const std::string& value, const std::string& label, bool showValue, bool showLabel)
{
    // Equal flags, both set or both clear, fall through to the joined form.
    if (showValue && !showLabel)
        return value;
    if (showLabel && !showValue)
        return label;
    return value + " - " + label;
}

std::string XmlFileSizeText(std::optional<std::uintmax_t> bytes)
{
    const std::string size = bytes ? FloatToLocalText(double(*bytes) / 1024.0, 2, true) + "K" : std::string("???");
    return GTL_LngStr("XmlPreviewWnd", "FileSize", size);
}

} // namespace Velmocommons
