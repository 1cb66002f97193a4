#pragma once

#include "shared/foundation/translation/Languages.h"

#include <string>
#include <string_view>

// Document languages: the built-in ones (codes 0 "PL", 1 "EN", 2 "DE", 5 "NL") and the three that a
// company's users define (codes 31-33, "U1"-"U3"), kept in shape against the Polish one. GUI thread.
namespace Velmocommons {

// The registered document language of code 0, the reference of every check here; nullptr before
// the built-in languages are registered.
TLanguageRecord* GetReferentialDocLangRes();

// Registers a user-defined document language read from a file, in a shell of its own, and leaves
// that shell active. A missing or unreadable file gives the reference's texts instead.
void LoadDocLang(int code, std::string_view path);
// Reads a registered user-defined language again from its file, as LoadDocLang does.
void ReloadDocLang(TLanguageRecord& record);

// Loads the reference's texts into the record's (active) shell; the record keeps its file name.
void RestoreDefaultDocLang(TLanguageRecord& record);

// Repairs the values that printed numbers and dates depend on (separators, currency positions,
// month and digit lists, the amount-in-words and payment-date generators, the date mask, the
// seller's tax identifier line) from the reference; true when it changed anything.
bool VerifyDocLangStrictValues(const TLanguageRecord& record, const TLanguageRecord& reference);

// LanguageCodeToString, and "U1", "U2", "U3" for 31, 32, 33; empty for other codes.
std::string LanguageCodeToStringEx(int code);

} // namespace Velmocommons
