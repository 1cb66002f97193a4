#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved state of a list's header filters as UTF-8 XML text, lines ending with CR LF:
//   <filters>
//   <filter column="12" rows="10" positive="1" >
//   <value>Łódź</value>
//   </filter>
//   </filters>
// rows is how many values the filter knew; positive 1 lists the accepted values, 0 the excluded
// ones, whichever list is shorter (the accepted one when both are equally long). Values are written
// and read as UTF-8, so Polish values come back unchanged. No Qt Widgets; any thread.
namespace Listcontrols {

class TListFilterBase;

struct TSavedFilter
{
    std::uint32_t Column = 0;
    int Rows = 0;
    bool Positive = true;
    QStringList Values;
};

struct TFilterStateEntry
{
    std::uint32_t Column = 0;
    const TListFilterBase* Window = nullptr;
};

std::string WriteFilterState(const std::vector<TFilterStateEntry>& filters);

// The filters of the text that have all three attributes and no more values than rows, in text
// order; nothing for a text that is no XML document.
std::vector<TSavedFilter> ReadFilterState(std::string_view text);

// A list's period filter kept beside its header filters, as one more child of the root that the
// header filters' reader skips: <period type="1" first="2024-04-01" />. Type 0 months, 1 quarters;
// first is the first day of the chosen period, "" for the whole range.
struct TSavedPeriod
{
    int Type = 0;
    std::string First;
    bool operator==(const TSavedPeriod&) const = default;
};

// The state text with the period added before its closing tag.
std::string WithSavedPeriod(std::string_view state, const TSavedPeriod& period);
// nullopt when the text is no XML document or holds no period with a known type and a first day
// that is a date or empty.
std::optional<TSavedPeriod> ReadSavedPeriod(std::string_view text);

} // namespace Listcontrols
