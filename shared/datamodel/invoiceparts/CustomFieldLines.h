#pragma once

#include "shared/datamodel/parties/CustomField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

// A custom field printed on every document kind (document_type) or in every language.
inline constexpr std::uint32_t AnyDocumentKind = 0;
inline constexpr std::uint32_t AnyDocumentLanguage = 65535;

// The printed lines of a party's custom fields of one category and position on a document of the
// kind and language: each field not deleted whose language is that one or any and whose kind is
// that one or any gives "name value", or the one of them that is not empty; nothing when both are.
std::vector<std::string> CustomFieldLines(const TCustomFieldsList& fields, std::uint32_t category,
                                          std::uint32_t position, std::uint32_t language, std::uint32_t documentKind);

} // namespace Gxdataspace
