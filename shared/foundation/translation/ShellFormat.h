#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmocommons {

// A shell file or resource that cannot be read; the message names the shell and the line.
class EShellFormatError : public Exception
{
public:
    using Exception::Exception;
};

struct TShellValue
{
    std::string Key;
    std::string Text; // as meant, not in the file form
};

struct TShellSection
{
    std::string Name;
    std::vector<TShellValue> Values;
};

// Section names are letters, digits and "_"; keys the same, or "$include".
bool IsShellSectionName(std::string_view name) noexcept;
bool IsShellKey(std::string_view key) noexcept;

// Reads one part of a shell: UTF-8 (a leading byte-order mark is skipped), lines ending in CR LF,
// LF or CR. Sections and values come back as written, repeated ones included. source names the file
// or resource in the EShellFormatError raised for a line that is none of section, value, comment or
// blank, or is not UTF-8.
std::vector<TShellSection> ParseShellText(std::string_view text, std::string_view source);

// The file form: byte-order mark, CR LF line ends, a blank line between sections.
std::string WriteShellText(std::span<const TShellSection> sections);

} // namespace Velmocommons
