/*
 * Filters a party's custom fields for one document and joins each match into a line, in list order
 * and with equal lines kept.
 */
#include "shared/datamodel/invoiceparts/CustomFieldLines.h"

namespace Gxdataspace {

std::vector<std::string> CustomFieldLines(const TCustomFieldsList& fields, std::uint32_t category,
                                          std::uint32_t position, std::uint32_t language, std::uint32_t documentKind)
{
    std::vector<std::string> lines;
    for (int i = 0; const TCustomField* field = fields.GetVisibleItem(i); ++i) {
        const std::uint32_t fieldLanguage = field->Prop<"language">().GetValue();
        const std::uint32_t fieldKind = field->Prop<"document_type">().GetValue();
        // Language and kind each have a value that fits all documents; category and position have
        // none and must match exactly.
        if ((fieldLanguage != language && fieldLanguage != AnyDocumentLanguage) ||
            (fieldKind != documentKind && fieldKind != AnyDocumentKind) ||
            field->Prop<"category">().GetValue() != category || field->Prop<"position">().GetValue() != position)
            continue;
        const std::string& name = field->Prop<"name">().GetValue();
        const std::string& value = field->Prop<"value">().GetValue();
        if (name.empty() && value.empty())
            continue;
        // The space is added only between two filled parts. Nothing is trimmed, so a name of one
        // space counts as filled.
        lines.push_back(name.empty() ? value : value.empty() ? name : name + " " + value);
    }
    return lines;
}

} // namespace Gxdataspace
