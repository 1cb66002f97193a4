#pragma once

// The value classes of the e-Declaration type bindings, kept as data: a version is a tag type with a
// constant table of rows (code, base, facets), and TEdValue<Tag, Code> is the class of one row. Each
// tag gives distinct C++ types, so a value made by one version's factory is of that version's class,
// while the five versions of 39 classes share this one template. The tags and their class names are
// generated (scripts/bindings); enumerations are shared immutable tables (TXsdValue).

#include "shared/xmlschema/types/XsdByte.h"
#include "shared/xmlschema/types/XsdDate.h"
#include "shared/xmlschema/types/XsdDateTime.h"
#include "shared/xmlschema/types/XsdDecimal.h"
#include "shared/xmlschema/types/XsdInteger.h"
#include "shared/xmlschema/types/XsdNonNegativeInteger.h"
#include "shared/xmlschema/types/XsdNormalizedString.h"
#include "shared/xmlschema/types/XsdString.h"
#include "shared/xmlschema/types/XsdToken.h"
#include "shared/xmlschema/values/XsdValueFactory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Edeclaration {

using TEdItems = std::vector<Xsd::TXsdEnumeratedItem>;

// Foreign: the row derives from a class of another tag, named by Tag::TForeign<Code>::Type.
enum class TEdBase {
    Token,
    String,
    NormalizedString,
    Decimal,
    Integer,
    NonNegativeInteger,
    Byte,
    Date,
    DateTime,
    Foreign
};

// A range bound as the table writes it; Text is read by Kind (a date is yyyy-mm-dd, a date-time
// yyyy-mm-ddThh:nn:ss in UTC).
struct TEdBound
{
    enum TKind { None, Integer, Float, Date, DateTime } Kind = None;
    const char* Text = nullptr;
};

// Facets of one row; -1, null and None leave the base's value.
struct TEdFacets
{
    int MinLength = -1;
    int MaxLength = -1;
    const char* Pattern = nullptr;
    int WhiteSpace = -1;
    int RangeMode = -1;
    TEdBound MinValue{};
    TEdBound MaxValue{};
    int TotalDigits = -1;
    int FractionDigits = -1;
    const char* Format = nullptr;
    const TEdItems& (*Enumeration)() = nullptr;
};

// BaseCode names the row of the same tag the class derives from; 0: it derives from Base.
struct TEdRow
{
    int Code;
    TEdBase Base;
    int BaseCode;
    TEdFacets Facets;
};

// Shared tables for generated enumerations: items without owner, labels and descriptions.
TEdItems TextItems(std::initializer_list<const char*> values);
TEdItems IntegerItems(std::initializer_list<int> values);
// Value and label pairs.
TEdItems LabelledItems(std::initializer_list<std::pair<const char*, const char*>> items);
// Value, label and description.
struct TEdTextItem
{
    const char* Value;
    const char* Label;
    const char* Description;
};
struct TEdIntegerItem
{
    int Value;
    const char* Label;
    const char* Description;
};
TEdItems DescribedTextItems(std::initializer_list<TEdTextItem> items);
TEdItems DescribedIntegerItems(std::initializer_list<TEdIntegerItem> items);

// A row's range bounds read from their texts. Date-time bounds are left empty: they are given in
// UTC and turn into local time, which depends on the time zone when the value is made.
struct TEdParsedBounds
{
    Velmocommons::TMultiVar MinValue;
    Velmocommons::TMultiVar MaxValue;
};
TEdParsedBounds ParsedBounds(const TEdFacets& facets);

void ApplyValueFacets(Xsd::TXsdValue& value, const TEdFacets& facets);
// parsed: ParsedBounds of the same facets, read once per type rather than once per value; the
// values share its bounds, so it must outlive them (a static of the type).
void ApplyNumberFacets(Xsd::TXsdNumericalBase& value, const TEdFacets& facets, const TEdParsedBounds& parsed);

template <TEdBase B> struct TBuiltIn;
template <> struct TBuiltIn<TEdBase::Token> { using Type = Xsd::TXsdToken; };
template <> struct TBuiltIn<TEdBase::String> { using Type = Xsd::TXsdString; };
template <> struct TBuiltIn<TEdBase::NormalizedString> { using Type = Xsd::TXsdNormalizedString; };
template <> struct TBuiltIn<TEdBase::Decimal> { using Type = Xsd::TXsdDecimal; };
template <> struct TBuiltIn<TEdBase::Integer> { using Type = Xsd::TXsdInteger; };
template <> struct TBuiltIn<TEdBase::NonNegativeInteger> { using Type = Xsd::TXsdNonNegativeInteger; };
template <> struct TBuiltIn<TEdBase::Byte> { using Type = Xsd::TXsdByte; };
template <> struct TBuiltIn<TEdBase::Date> { using Type = Xsd::TXsdDate; };
template <> struct TBuiltIn<TEdBase::DateTime> { using Type = Xsd::TXsdDateTime; };

template <class Tag> constexpr const TEdRow& RowOf(int code)
{
    for (const TEdRow& row : Tag::Rows)
        if (row.Code == code)
            return row;
    throw "no row of this code"; // a compile-time error when reached in a constant expression
}

template <class Tag, int Code> class TEdValue;

template <class Tag, int Code, TEdBase B = RowOf<Tag>(Code).Base> struct TEdBaseSelect
{
    using Type = std::conditional_t<RowOf<Tag>(Code).BaseCode != 0, TEdValue<Tag, RowOf<Tag>(Code).BaseCode>,
                                    typename TBuiltIn<B>::Type>;
};
template <class Tag, int Code, bool OwnRow = (RowOf<Tag>(Code).BaseCode != 0)> struct TEdForeignSelect
{
    using Type = TEdValue<Tag, RowOf<Tag>(Code).BaseCode>;
};
template <class Tag, int Code> struct TEdForeignSelect<Tag, Code, false>
{
    using Type = typename Tag::template TForeign<Code>::Type;
};
// A row may also derive from a row of its own tag that derives from another tag's class.
template <class Tag, int Code> struct TEdBaseSelect<Tag, Code, TEdBase::Foreign>
{
    using Type = typename TEdForeignSelect<Tag, Code>::Type;
};

template <class Tag, int Code> using TEdBaseOf = typename TEdBaseSelect<Tag, Code>::Type;

// The class of one row: its base's constructor first (a generated base sets its own facets), then
// the row's facets. Open for derivation: later bindings add or remove items in their constructors.
template <class Tag, int Code> class TEdValue : public TEdBaseOf<Tag, Code>
{
public:
    static constexpr int TypeCode = Code;

    explicit TEdValue(Xsd::TXsdAtom* owner) : TEdBaseOf<Tag, Code>(owner)
    {
        constexpr const TEdFacets& facets = RowOf<Tag>(Code).Facets;
        ApplyValueFacets(*this, facets);
        if constexpr (std::is_base_of_v<Xsd::TXsdNumericalBase, TEdValue>) {
            static const TEdParsedBounds parsed = ParsedBounds(facets);
            ApplyNumberFacets(*this, facets, parsed);
        }
        if constexpr (std::is_base_of_v<Xsd::TXsdDateTimeBase, TEdValue>)
            if (facets.Format != nullptr)
                this->Format = facets.Format;
    }
};

// Answers the codes of the tag's rows and nothing else (the built-in codes included). Making one
// instantiates the class of every row, so each generated header declares its factories extern
// and its source beside it makes them once.
template <class Tag> class TEdValueFactory : public Xsd::TXsdValueFactory
{
public:
    std::unique_ptr<Xsd::TXsdValue> CreateValue(int typeCode, Xsd::TXsdAtom* owner) override;

private:
    using TMaker = std::unique_ptr<Xsd::TXsdValue> (*)(Xsd::TXsdAtom* owner);

    static constexpr auto CodeBefore = [](const TEdRow& a, const TEdRow& b) { return a.Code < b.Code; };
    static constexpr int LowestCode =
        std::min_element(std::begin(Tag::Rows), std::end(Tag::Rows), CodeBefore)->Code;
    static constexpr int HighestCode =
        std::max_element(std::begin(Tag::Rows), std::end(Tag::Rows), CodeBefore)->Code;

    template <int Code> static std::unique_ptr<Xsd::TXsdValue> Make(Xsd::TXsdAtom* owner)
    {
        return Xsd::TXsdValue::Make<TEdValue<Tag, Code>>(owner);
    }
    // The maker of each code from the lowest to the highest, null for a code of no row: every value
    // of a large tree is made through this table, with no search of the rows.
    template <std::size_t... I> static auto MakersOf(std::index_sequence<I...>)
    {
        std::array<TMaker, HighestCode - LowestCode + 1> makers{};
        // The first row of a code answers it, as a search of the rows in order would.
        const auto put = [&makers](std::size_t at, TMaker maker) {
            if (makers[at] == nullptr)
                makers[at] = maker;
        };
        (put(static_cast<std::size_t>(Tag::Rows[I].Code - LowestCode), &Make<Tag::Rows[I].Code>), ...);
        return makers;
    }
};

template <class Tag>
std::unique_ptr<Xsd::TXsdValue> TEdValueFactory<Tag>::CreateValue(int typeCode, Xsd::TXsdAtom* owner)
{
    // Factories are asked in turn: most codes asked of this one belong to another.
    if (typeCode < LowestCode || typeCode > HighestCode)
        return nullptr;
    // Filled at the first call, not at compile time: evaluated as a constant, the table took every
    // source that includes a binding twice as long to compile.
    static const auto makers = MakersOf(std::make_index_sequence<std::size(Tag::Rows)>());
    const TMaker maker = makers[static_cast<std::size_t>(typeCode - LowestCode)];
    return maker != nullptr ? maker(owner) : nullptr;
}

} // namespace Edeclaration
