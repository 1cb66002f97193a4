#pragma once

#include "shared/foundation/translation/Languages.h"

#include <string>
#include <string_view>
#include <vector>

// The rows that the document translation editor shows of a language's shell, read from and written
// back to the translation engine. No Qt here: the window edits a copy of these rows and hands it
// back. GUI thread only (it switches the active shell and restores it).
namespace Velmocommons {

enum class TRowMode {
    rmSection, // section heading: Name "[SECTION]"
    rmValue,   // a key and its text
    rmInclude, // the section's "$include" value
    rmNull,    // empty separator before each section but the first
};

struct TRowData
{
    TRowMode Mode = TRowMode::rmNull;
    int Line = 0; // running number of the value rows from 1; 0 for section and separator rows
    std::string Name;
    std::string Value; // as stored in the shell
};

// Every section and value of the record's shell, in order.
std::vector<TRowData> ReadTranslationRows(const TLanguageRecord& record);

// Stores the rows' texts, trimmed and in the file form, into the record's shell, key by key where
// the shell's section has the key; keys it lacks are not added.
void WriteTranslationRows(const TLanguageRecord& record, const std::vector<TRowData>& rows);

// The file form of a typed text: every "#" that is not half of a "##" pair becomes "##", so a lone
// "#" survives and a pair keeps meaning one "#".
std::string DoubleLoneHashes(std::string_view text);

// Keeps the active shell across a scope that activates another one.
class TActiveShellGuard
{
public:
    TActiveShellGuard();
    ~TActiveShellGuard();
    TActiveShellGuard(const TActiveShellGuard&) = delete;
    TActiveShellGuard& operator=(const TActiveShellGuard&) = delete;

private:
    unsigned FShell;
};

} // namespace Velmocommons
