#pragma once

#include <string>

// Words the look-ups' reports share, from the active interface language. UTF-8.
namespace Clientlookups {

// The yes or no word of the shell's NUMBERS section, upper-cased.
std::string YesNoWord(bool yes);

// "<product> <version> - <publisher's website>": what printed the report.
std::string ReportProcessorText();

} // namespace Clientlookups
