#pragma once

#include "shared/datacore/properties/BlobProperty.h"
#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Gxdataspace {

// The kinds of a column, numbered by their property type codes.
enum class TColumnKind : std::int32_t {
    Boolean = 1,
    Integer = 2,
    UnsignedInteger = 3,
    Double = 4,
    Currency = 5,
    Varchar = 6,
    DateTime = 7,
    Date = 8,
    Time = 9,
    Text = 10,
    Blob = 11,
    Byte = 13,
    Word = 14,
};

// One column of a business class: its id (the identity of the value in object XML, streams and the
// server's catalog), its name in the class's table, its kind, its default and its pair of
// data-version tags (GX line, KV line; empty: every version). A class's columns are one constexpr
// array of these in property order, the only place the class states them.
struct TColumn
{
    std::uint16_t id;
    std::string_view name;
    TColumnKind kind;
    // The default in the value's wire text ("1", "0.5", "-1"); empty for the kind's zero.
    std::string_view defaultValue = {};
    std::string_view gxTag = {};
    std::string_view kvTag = {};
};

// The property class of a kind.
template <TColumnKind K> struct TPropertyOfKind;
template <> struct TPropertyOfKind<TColumnKind::Boolean>
{
    using Type = Datacore::TBooleanProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Integer>
{
    using Type = Datacore::TIntegerProperty;
};
template <> struct TPropertyOfKind<TColumnKind::UnsignedInteger>
{
    using Type = Datacore::TUnsignedIntegerProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Double>
{
    using Type = Datacore::TDoubleProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Currency>
{
    using Type = Datacore::TCurrencyProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Varchar>
{
    using Type = Datacore::TVarcharProperty;
};
template <> struct TPropertyOfKind<TColumnKind::DateTime>
{
    using Type = Datacore::TDateTimeProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Date>
{
    using Type = Datacore::TDateProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Time>
{
    using Type = Datacore::TTimeProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Text>
{
    using Type = Datacore::TTextProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Blob>
{
    using Type = Datacore::TBlobProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Byte>
{
    using Type = Datacore::TByteProperty;
};
template <> struct TPropertyOfKind<TColumnKind::Word>
{
    using Type = Datacore::TWordProperty;
};

// A column name as a template argument, so that Prop<"discount">() is checked when compiled.
template <std::size_t N> struct TColumnName
{
    char text[N]{};
    constexpr TColumnName(const char (&name)[N]) { std::copy_n(name, N, text); }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

// The row of the name; the row count when the table has none.
template <std::size_t N> constexpr std::size_t IndexOfColumn(const TColumn (&table)[N], std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].name == name)
            return i;
    return N;
}

// visit(std::integral_constant<TColumnKind, K>()) for the kind K; EConvertError for no kind.
template <typename TVisit> constexpr decltype(auto) VisitColumnKind(TColumnKind kind, TVisit visit)
{
    switch (kind) {
    case TColumnKind::Boolean:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Boolean>());
    case TColumnKind::Integer:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Integer>());
    case TColumnKind::UnsignedInteger:
        return visit(std::integral_constant<TColumnKind, TColumnKind::UnsignedInteger>());
    case TColumnKind::Double:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Double>());
    case TColumnKind::Currency:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Currency>());
    case TColumnKind::Varchar:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Varchar>());
    case TColumnKind::DateTime:
        return visit(std::integral_constant<TColumnKind, TColumnKind::DateTime>());
    case TColumnKind::Date:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Date>());
    case TColumnKind::Time:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Time>());
    case TColumnKind::Text:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Text>());
    case TColumnKind::Blob:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Blob>());
    case TColumnKind::Byte:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Byte>());
    case TColumnKind::Word:
        return visit(std::integral_constant<TColumnKind, TColumnKind::Word>());
    }
    throw Velmocommons::EConvertError("A column has no kind.");
}

// The size and the alignment of a kind's property class.
constexpr std::size_t PropertySize(TColumnKind kind)
{
    return VisitColumnKind(kind, [](auto k) { return sizeof(typename TPropertyOfKind<decltype(k)::value>::Type); });
}
constexpr std::size_t PropertyAlignment(TColumnKind kind)
{
    return VisitColumnKind(kind,
                           [](auto k) { return alignof(typename TPropertyOfKind<decltype(k)::value>::Type); });
}

// The property of a row with its default and tags, made at place (PropertySize bytes aligned to
// PropertyAlignment) and attached to the owner as its next property. The caller destroys it.
Datacore::TObjectProperty* MakeColumnPropertyAt(void* place, Datacore::TBasicDataObject& owner,
                                                const TColumn& column);

} // namespace Gxdataspace
