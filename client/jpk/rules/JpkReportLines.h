#pragma once

// The lines of a JPK run's report: documents left out of the file and values the structure refused.
// The texts are fixed Polish texts, as the file's readers expect. Any thread.

#include <optional>
#include <string>
#include <string_view>

namespace Clientjpk {

std::string NoPlnValuesLine(std::string_view number);
std::string NoCurrencyValuesLine(std::string_view number, std::string_view currencyCode);
// A chosen row of a type no document class knows: it cannot go into the file.
std::string UnknownDocumentTypeLine(std::string_view number, unsigned typeId);
// The selection's result lacked the document id or type column: no chosen document can be loaded.
std::string MissingDocumentColumnsLine();
// A value refused by an element, or by an attribute of its element (attribute non-empty); the
// document named when one is being written.
std::string InvalidValueLine(std::string_view value, std::string_view element, std::string_view attribute,
                             const std::optional<std::string>& documentNumber);

} // namespace Clientjpk
