#pragma once

#include <string>

// Texts the user writes in several document languages at once: each part stands between "[PL]"
// and "[/PL]" (tags "PL", "EN", "DE", "NL", "U1", "U2", "U3"); a printout keeps the active
// language's parts without their markers and drops the others with one line break each. No Qt.
namespace Docoutput {

// The text as documents of documentKind print it in activeLanguage (its code); kinds without
// document languages get it unchanged. A closing marker before its opening one ends that
// language's filtering and removes nothing.
std::string FilterTextForDocumentLanguage(int documentKind, const std::string& text, int activeLanguage);

// The same filtering for any document kind.
std::string FilterLanguageBlocks(std::string text, int activeLanguage);

} // namespace Docoutput
