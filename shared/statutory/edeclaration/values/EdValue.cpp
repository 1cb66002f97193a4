/*
 * Turns the constant rows of the value tables into typed data: bound texts become values,
 * enumeration literals become item lists, and facets are set on a value while it is being
 * constructed. BoundValue reads the bound texts for both paths: ParsedBounds calls it once per
 * type for bounds that do not change, ApplyNumberFacets once per value for date-time bounds. An
 * unset facet is skipped throughout, so whatever the base constructor set stays in force.
 */
#include "shared/statutory/edeclaration/values/EdValue.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"

#include <string>

namespace Edeclaration {

using Velmocommons::TMultiVar;

namespace {

// Kind must not be None for a bound without text: the string is built from Text before Kind is
// looked at, and a std::string cannot be made from null. Both callers filter None out first. A
// text with no number where one is expected makes the std::sto... functions throw.
TMultiVar BoundValue(const TEdBound& bound)
{
    const std::string text = bound.Text;
    switch (bound.Kind) {
    case TEdBound::Integer: {
        TMultiVar value;
        value.SetInt64(std::stoll(text));
        return value;
    }
    case TEdBound::Float:
        return std::stod(text);
    case TEdBound::Date:
        // The parts are taken by position: "2024-03-31" gives 2024 from 0, 03 from 5 and 31 from
        // 8, the dashes at 4 and 7 being stepped over.
        return TMultiVar::FromDateTime(Velmocommons::TryEncodeDate(std::stoi(text.substr(0, 4)),
                                                                   std::stoi(text.substr(5, 2)),
                                                                   std::stoi(text.substr(8, 2)))
                                           .value());
    // Same positions for the date, then hours at 11, minutes at 14 and seconds at 17:
    // "2024-01-31T23:30:00" gives 23, 30 and 0.
    case TEdBound::DateTime: {
        const auto number = [&](std::size_t at, std::size_t length) {
            return std::stoi(text.substr(at, length));
        };
        const double date = Velmocommons::TryEncodeDate(number(0, 4), number(5, 2), number(8, 2)).value();
        const double time = Velmocommons::TryEncodeTime(number(11, 2), number(14, 2), number(17, 2)).value();
        // Date-time bounds are given in UTC, as the schemas give them; values are local.
        return TMultiVar::FromDateTime(Velmocommons::UtcToLocal(date + time));
    }
    default:
        return {};
    }
}

} // namespace

TEdItems TextItems(std::initializer_list<const char*> values)
{
    TEdItems items;
    items.reserve(values.size());
    for (const char* value : values)
        items.emplace_back(nullptr, value, std::string(), std::string());
    return items;
}

// GCC 12 takes the text alternative of a number's value, moved into its item, for uninitialised
// (it inlines every alternative's move); the variant's index never selects it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEdItems IntegerItems(std::initializer_list<int> values)
{
    TEdItems items;
    items.reserve(values.size());
    // The int itself goes into the item, so the item holds a number and not its text.
    for (const int value : values)
        items.emplace_back(nullptr, value, std::string(), std::string());
    return items;
}
#pragma GCC diagnostic pop

TEdItems LabelledItems(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    TEdItems items;
    items.reserve(pairs.size());
    for (const auto& [value, label] : pairs)
        items.emplace_back(nullptr, value, label, std::string());
    return items;
}

TEdItems DescribedTextItems(std::initializer_list<TEdTextItem> items)
{
    TEdItems made;
    made.reserve(items.size());
    for (const TEdTextItem& item : items)
        made.emplace_back(nullptr, item.Value, item.Label, item.Description);
    return made;
}

// GCC 12 takes the text alternative of a number's value, moved into its item, for uninitialised
// (it inlines every alternative's move); the variant's index never selects it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEdItems DescribedIntegerItems(std::initializer_list<TEdIntegerItem> items)
{
    TEdItems made;
    made.reserve(items.size());
    for (const TEdIntegerItem& item : items)
        made.emplace_back(nullptr, item.Value, item.Label, item.Description);
    return made;
}
#pragma GCC diagnostic pop

// Zero is a real facet value, hence the tests for >= 0: a MinLength of 0 replaces the base's, -1
// leaves it alone.
void ApplyValueFacets(Xsd::TXsdValue& value, const TEdFacets& facets)
{
    if (facets.MinLength >= 0)
        value.MinLength = facets.MinLength;
    if (facets.MaxLength >= 0)
        value.MaxLength = facets.MaxLength;
    if (facets.Pattern != nullptr)
        value.Pattern = facets.Pattern;
    if (facets.WhiteSpace >= 0)
        value.WhiteSpace = facets.WhiteSpace;
    // The row holds a function, not a table, so the list is asked for only when a value is
    // constructed.
    if (facets.Enumeration != nullptr)
        value.UseSharedEnumeration(facets.Enumeration());
}

TEdParsedBounds ParsedBounds(const TEdFacets& facets)
{
    const auto parsed = [](const TEdBound& bound) {
        // None and DateTime both come out empty here; ApplyNumberFacets tells them apart by the
        // Kind in the facets, not by the empty value.
        return bound.Kind == TEdBound::None || bound.Kind == TEdBound::DateTime ? TMultiVar() : BoundValue(bound);
    };
    return {parsed(facets.MinValue), parsed(facets.MaxValue)};
}

// The parsed bounds must come from the same facets, since Kind is taken from one and the value
// from the other.
void ApplyNumberFacets(Xsd::TXsdNumericalBase& value, const TEdFacets& facets, const TEdParsedBounds& parsed)
{
    // A date-time bound is read for each value (see TEdParsedBounds); any other is the type's own.
    const auto apply = [](Xsd::TXsdBound& bound, const TEdBound& given, const TMultiVar& read) {
        if (given.Kind == TEdBound::DateTime)
            bound = BoundValue(given);
        else if (given.Kind != TEdBound::None)
            bound.Share(read);
    };
    if (facets.RangeMode >= 0)
        value.RangeMode = facets.RangeMode;
    apply(value.MinValue, facets.MinValue, parsed.MinValue);
    apply(value.MaxValue, facets.MaxValue, parsed.MaxValue);
    if (facets.TotalDigits >= 0)
        value.TotalDigits = facets.TotalDigits;
    if (facets.FractionDigits >= 0)
        value.FractionDigits = facets.FractionDigits;
}

} // namespace Edeclaration
