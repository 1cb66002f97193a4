#pragma once

#include "shared/foundation/translation/ShellFormat.h"
#include "shared/foundation/translation/ShellText.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmocommons {

// One language shell in memory: its sections in order, each with its values in order, found by
// name without regard to ASCII letter case. A shell holds each section name once and each key once
// per section. Not guarded: the translation engine owns the locking.
class TTranslationShell
{
public:
    // Joins sections read from a part to the shell. A section met again gains the keys it lacked;
    // the first text given for a key wins, so the [HEAD] of a shell's first part stays its header.
    void Append(std::vector<TShellSection> sections);

    // "Symbol" and "Name" of [HEAD]; empty when absent.
    std::string Symbol() const;
    std::string Name() const;
    // The file the shell was loaded from; empty for an embedded one.
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(std::string fileName) { m_fileName = std::move(fileName); }

    int SectionCount() const { return static_cast<int>(m_sections.size()); }
    // nullptr outside 0..count-1.
    const TShellSection* Section(int section) const;
    // -1 when absent.
    int SectionIndex(std::string_view name) const;
    // The new section's index; -1 when the name is no section name or the shell holds it already.
    int AddSection(std::string_view name);
    // Later sections move down by one.
    bool DeleteSection(int section);

    // nullptr when the section or the value is absent.
    const TShellValue* Value(int section, int value) const;
    // -1 when the section or the key is absent.
    int ValueIndex(int section, std::string_view key) const;
    // The new value's index; -1 for a missing section, a key that is no key or is present already,
    // or a text holding a line break (the file form has no room for it).
    int AddValue(int section, std::string_view key, std::string_view text);
    // Later values move down by one.
    bool DeleteValue(int section, int value);
    // False for a missing value or a text holding a line break.
    bool SetValue(int section, int value, std::string_view text);

    // The text of key in a section, else in the sections its "$include" names, in order and
    // depth first; an included section the shell lacks is skipped, one met again is not searched
    // twice (so include cycles end). nullptr when not found.
    const std::string* Find(int section, std::string_view key) const;
    const std::string* Find(std::string_view section, std::string_view key) const;

    // Gives the shell exactly the sections and keys of reference: adds what it lacks, with the
    // reference's texts and in the reference's order, then deletes what the reference lacks. Texts
    // of keys both hold stay. True when anything changed.
    bool ConformTo(const TTranslationShell& reference);

    std::string Write() const { return WriteShellText(m_sections); }

private:
    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept { return ShellNameHash(name); }
    };
    struct NameEqual
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept { return SameShellName(a, b); }
    };
    using TNameIndex = std::unordered_map<std::string, int, NameHash, NameEqual>;

    const std::string* FindFrom(int section, std::string_view key, std::vector<int>& visited) const;
    void IndexKeys(int section);
    void IndexSections();

    std::vector<TShellSection> m_sections;
    std::vector<TNameIndex> m_keys; // per section
    TNameIndex m_sectionIndex;
    std::string m_fileName;
};

} // namespace Velmocommons
