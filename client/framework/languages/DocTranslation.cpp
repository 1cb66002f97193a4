/*
 * Turns a language's shell into a flat list of rows and stores such a list back. The GTL_ calls
 * work on the active shell, so both directions activate the record's shell under a
 * TActiveShellGuard, which restores the previous one on every way out. Writing finds its targets
 * by name, not by row number.
 */
#include "client/framework/languages/DocTranslation.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/translation/ShellText.h"

namespace Velmocommons {

namespace {

bool IsIncludeKey(std::string_view key)
{
    return SameShellName(key, "$include");
}

} // namespace

TActiveShellGuard::TActiveShellGuard()
    : FShell(GTL_GetActiveShell())
{
}

TActiveShellGuard::~TActiveShellGuard()
{
    GTL_ActivateShell(FShell);
}

std::vector<TRowData> ReadTranslationRows(const TLanguageRecord& record)
{
    TActiveShellGuard guard;
    record.Activate();
    std::vector<TRowData> rows;
    int line = 1;
    for (int section = 0; section < GTL_GetSectionCount(); ++section) {
        if (!rows.empty()) {
            rows.push_back({});
        }
        rows.push_back({TRowMode::rmSection, 0, "[" + GTL_GetSectionName2(section) + "]", {}});
        for (int value = 0; value < GTL_GetValueCount(section); ++value) {
            std::string key = GTL_GetValueName2(section, value);
            const TRowMode mode = IsIncludeKey(key) ? TRowMode::rmInclude : TRowMode::rmValue;
            // Numbering runs on across sections: two values in the first section get 1 and 2, and
            // the next section's first value gets 3.
            rows.push_back({mode, line++, std::move(key), GTL_GetValueW2(section, value)});
        }
    }
    return rows;
}

void WriteTranslationRows(const TLanguageRecord& record, const std::vector<TRowData>& rows)
{
    TActiveShellGuard guard;
    record.Activate();
    int section = -1;
    for (const TRowData& row : rows) {
        if (row.Mode == TRowMode::rmNull) {
            continue;
        }
        if (row.Mode == TRowMode::rmSection) {
            const std::string_view name = row.Name;
            // Takes off the brackets added on reading: "[MAIN]" looks up "MAIN". With no such
            // section, the rows up to the next heading are skipped.
            section = name.size() >= 2 ? GTL_GetSectionIndex(name.substr(1, name.size() - 2)) : -1;
            continue;
        }
        if (section < 0) {
            continue;
        }
        const int value = GTL_GetValueIndex(section, TrimShellBlanks(row.Name));
        if (value >= 0) {
            GTL_SetValueFromRawW(section, value, DoubleLoneHashes(TrimShellBlanks(row.Value)));
        }
    }
}

// "a#b" becomes "a##b" and "##" stays as it is; in "###" the first two form a pair and the third
// is doubled, giving "####".
std::string DoubleLoneHashes(std::string_view text)
{
    std::string raw;
    raw.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '#') {
            raw += text[i];
            continue;
        }
        raw += "##";
        if (i + 1 < text.size() && text[i + 1] == '#') {
            ++i; // already a pair
        }
    }
    return raw;
}

} // namespace Velmocommons
