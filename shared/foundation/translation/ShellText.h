#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmocommons {

// Conventions of the texts held in a language shell. Section names and keys are ASCII and match
// without regard to letter case.

bool SameShellName(std::string_view a, std::string_view b) noexcept;
std::size_t ShellNameHash(std::string_view name) noexcept;

// Drops the spaces and control characters at both ends.
std::string_view TrimShellBlanks(std::string_view text) noexcept;

// Fills the "%s" markers in order with args (markers beyond the arguments get an empty text) and
// turns "%%" into "%"; any other "%" stays. Only texts looked up with arguments go through here, so
// a label such as "% VAT:" fetched without arguments keeps its "%".
std::string FillShellArguments(std::string_view text, std::span<const std::string> args);

// List values hold items each followed by ";"; a last item may lack it, and a trailing ";" adds none.
int ShellListCount(std::string_view list) noexcept;
// Calls visit(item) for each item in order until it returns true; the index it stopped at, or -1.
template <typename Visit> int FindShellListItem(std::string_view list, Visit visit)
{
    int index = 0;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t end = list.find(';', start);
        const std::size_t stop = end == std::string_view::npos ? list.size() : end;
        if (visit(list.substr(start, stop - start))) {
            return index;
        }
        ++index;
        start = stop + 1;
    }
    return -1;
}
// nullopt when index lies outside 0..count-1.
std::optional<std::string_view> ShellListItem(std::string_view list, int index) noexcept;
// The first item equal to item; -1 when there is none.
int ShellListIndex(std::string_view list, std::string_view item) noexcept;

// The file form of a text uses "#" as its escape character: "##" stands for one "#". A lone "#"
// is read as itself, so hand-edited shells do not lose it.
std::string RawToShellText(std::string_view raw);
std::string ShellTextToRaw(std::string_view text);

} // namespace Velmocommons
