/*
 * Keeps one language shell as a vector of sections with two levels of name index beside it: one
 * from section name to position, and one per section from key to position. Append, the add and
 * delete methods and ConformTo change the vectors and must leave the indexes matching them, since
 * look-ups go by the indexes alone. Find resolves a key through the section index, then the key
 * index, and follows "$include" lists when the key is absent. Returned pointers lead into the
 * vectors, so a later change to the shell may invalidate them.
 */
#include "shared/foundation/translation/TranslationShell.h"

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr std::string_view ShellIncludeKey = "$include";
constexpr std::string_view HeadSection = "HEAD";

bool HasLineBreak(std::string_view text) noexcept
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

void TTranslationShell::Append(std::vector<TShellSection> sections)
{
    // With [HEAD] Name=A stored, a later part's [head] with Name=B and Symbol=S leaves Name=A and
    // adds Symbol=S. The same rule settles keys repeated within one part.
    for (TShellSection& part : sections) {
        int section = SectionIndex(part.Name);
        if (section < 0) {
            section = SectionCount();
            m_sections.push_back({std::move(part.Name), {}});
            m_keys.emplace_back();
            // Takes the name from the stored section because part.Name has just been moved from.
            // The three containers grow together: m_keys must hold one index per section, at the
            // same position.
            m_sectionIndex.emplace(m_sections.back().Name, section);
        }
        std::vector<TShellValue>& values = m_sections[section].Values;
        for (TShellValue& value : part.Values) {
            // The index entry is made first, with the position the value is about to take. A key
            // already there makes emplace fail, and the value is dropped before it reaches the
            // vector.
            if (m_keys[section].emplace(value.Key, static_cast<int>(values.size())).second) {
                values.push_back(std::move(value));
            }
        }
    }
}

std::string TTranslationShell::Symbol() const
{
    const std::string* symbol = Find(HeadSection, "Symbol");
    return symbol ? *symbol : std::string();
}

std::string TTranslationShell::Name() const
{
    const std::string* name = Find(HeadSection, "Name");
    return name ? *name : std::string();
}

const TShellSection* TTranslationShell::Section(int section) const
{
    return section >= 0 && section < SectionCount() ? &m_sections[section] : nullptr;
}

int TTranslationShell::SectionIndex(std::string_view name) const
{
    const auto found = m_sectionIndex.find(name);
    return found == m_sectionIndex.end() ? -1 : found->second;
}

int TTranslationShell::AddSection(std::string_view name)
{
    if (!IsShellSectionName(name) || SectionIndex(name) >= 0) {
        return -1;
    }
    Append({{std::string(name), {}}});
    return SectionCount() - 1;
}

bool TTranslationShell::DeleteSection(int section)
{
    if (!Section(section)) {
        return false;
    }
    m_sections.erase(m_sections.begin() + section);
    m_keys.erase(m_keys.begin() + section);
    // Sections behind the deleted one moved down, so their stored positions are one too high until
    // the index is rebuilt. The key indexes hold positions within a section and stay right.
    IndexSections();
    return true;
}

const TShellValue* TTranslationShell::Value(int section, int value) const
{
    const TShellSection* found = Section(section);
    return found && value >= 0 && value < static_cast<int>(found->Values.size()) ? &found->Values[value]
                                                                                 : nullptr;
}

int TTranslationShell::ValueIndex(int section, std::string_view key) const
{
    if (!Section(section)) {
        return -1;
    }
    const auto found = m_keys[section].find(key);
    return found == m_keys[section].end() ? -1 : found->second;
}

int TTranslationShell::AddValue(int section, std::string_view key, std::string_view text)
{
    // The section check comes first because ValueIndex gives -1 both for a missing section and for
    // an absent key, which here must lead to opposite answers.
    if (!Section(section) || !IsShellKey(key) || HasLineBreak(text) || ValueIndex(section, key) >= 0) {
        return -1;
    }
    std::vector<TShellValue>& values = m_sections[section].Values;
    values.push_back({std::string(key), std::string(text)});
    m_keys[section].emplace(values.back().Key, static_cast<int>(values.size()) - 1);
    return static_cast<int>(values.size()) - 1;
}

bool TTranslationShell::DeleteValue(int section, int value)
{
    if (!Value(section, value)) {
        return false;
    }
    m_sections[section].Values.erase(m_sections[section].Values.begin() + value);
    IndexKeys(section);
    return true;
}

bool TTranslationShell::SetValue(int section, int value, std::string_view text)
{
    if (!Value(section, value) || HasLineBreak(text)) {
        return false;
    }
    m_sections[section].Values[value].Text = text;
    return true;
}

const std::string* TTranslationShell::Find(int section, std::string_view key) const
{
    std::vector<int> visited;
    return FindFrom(section, key, visited);
}

const std::string* TTranslationShell::Find(std::string_view section, std::string_view key) const
{
    // An unknown section name becomes -1, which finds neither the key nor an include, so the
    // result is nullptr.
    return Find(SectionIndex(section), key);
}

// Looks in the section itself first and recurses into its includes only on a miss, so a section's
// own text overrides an included one, even when it is empty. One visited list is shared by the
// whole search and is never shortened on the way back.
const std::string* TTranslationShell::FindFrom(int section, std::string_view key,
                                               std::vector<int>& visited) const
{
    const int value = ValueIndex(section, key);
    if (value >= 0) {
        return &m_sections[section].Values[value].Text;
    }
    const int include = ValueIndex(section, ShellIncludeKey);
    if (include < 0) {
        return nullptr;
    }
    // Only sections with includes can close a cycle, so only they are remembered.
    visited.push_back(section);
    const std::string* text = nullptr;
    FindShellListItem(m_sections[section].Values[include].Text, [&](std::string_view name) {
        const int included = SectionIndex(TrimShellBlanks(name));
        const bool seen = std::find(visited.begin(), visited.end(), included) != visited.end();
        // With A including "B;C;" and B including "A;", a key held by C is found thus: B misses, A
        // is already visited, B gives nullptr, and the walk goes on to C.
        text = included >= 0 && !seen ? FindFrom(included, key, visited) : nullptr;
        return text != nullptr;
    });
    return text;
}

bool TTranslationShell::ConformTo(const TTranslationShell& reference)
{
    bool changed = false;
    // Adding runs before deleting. If the reference has x and y and the shell has y=1 and z, x is
    // appended with the reference's text, then z goes, leaving y=1 and x: present values keep
    // their places.
    for (const TShellSection& wanted : reference.m_sections) {
        int section = SectionIndex(wanted.Name);
        if (section < 0) {
            section = AddSection(wanted.Name);
            changed = true;
        }
        for (const TShellValue& value : wanted.Values) {
            if (ValueIndex(section, value.Key) < 0) {
                AddValue(section, value.Key, value.Text);
                changed = true;
            }
        }
    }
    for (int section = 0; section < SectionCount();) {
        const int wanted = reference.SectionIndex(m_sections[section].Name);
        if (wanted < 0) {
            DeleteSection(section);
            changed = true;
            // Does not advance, because the next section has moved into this position.
            continue;
        }
        const auto removed = std::erase_if(m_sections[section].Values, [&](const TShellValue& value) {
            return reference.ValueIndex(wanted, value.Key) < 0;
        });
        if (removed > 0) {
            // Erasing from the vector leaves the key index with removed keys and old positions, so
            // it is rebuilt before anything looks up a key here.
            IndexKeys(section);
            changed = true;
        }
        ++section;
    }
    return changed;
}

void TTranslationShell::IndexKeys(int section)
{
    TNameIndex& keys = m_keys[section];
    keys.clear();
    const std::vector<TShellValue>& values = m_sections[section].Values;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        keys.emplace(values[i].Key, i);
    }
}

void TTranslationShell::IndexSections()
{
    m_sectionIndex.clear();
    for (int i = 0; i < SectionCount(); ++i) {
        m_sectionIndex.emplace(m_sections[i].Name, i);
    }
}

} // namespace Velmocommons
