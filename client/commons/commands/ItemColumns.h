#pragma once

#include "shared/datamodel/core/ColumnTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// The column table of an items frame, without Qt: for each column its title's key, the row's
// property it shows (by name, or a function of the row for a computed cell), how its cells are
// edited and its share of the width. The frame (TDeclaredItemsFrame) builds its columns from the
// table, shows every cell through it and hands each typed value to it, so what a typed text does
// to a row is a function of the table, tested without widgets:
//
//   using Cells = TRowCells<Gxdataspace::TAccountingNoteRecord>;
//   {"TITLE_COL", Cells::Text<"title">(), TCellEditor::Text, 0.7},
//   {"DEBIT_COL", Cells::Property<"debit", &AmountText, &ReadAmount>(), TCellEditor::Text, 0.15, Right},
//
// Constant data and pure functions, any thread.
namespace Clientcommons {

enum class TCellEditor {
    None,  // shown only; it follows its row
    Text,  // typed text
    Date,  // a date; the cell holds it as a number
    Check, // the row's check box, which the row commands act on; the list holds its value
    Actions, // the row's own buttons (its delete); the list holds them
};

enum class TCellAlignment { Left, Centre, Right };

// A date cell's value is the date as a number; every other cell's is its text.
using TCellValue = std::variant<std::string, double>;

// What one column's cells show of their row and what a typed value does to it. The functions take
// the rows of the frame's row type only (TRowCells makes them for it).
struct TItemCell
{
    // The row's property the cell shows, by name; empty where a function of the row gives it.
    std::string_view Property;
    TCellValue (*Show)(const Datacore::TBasicDataObject& row) = nullptr;
    // False when the row refuses the value: the row keeps its own, the cell keeps what was typed.
    // Null: the cell is not typed into.
    bool (*Take)(Datacore::TBasicDataObject& row, const TCellValue& typed) = nullptr;
    // Whether this row's cell may be typed into; null: every row's, as its column says.
    bool (*Typable)(const Datacore::TBasicDataObject& row) = nullptr;
};

struct TItemColumn
{
    // The title's key in the frame's section; empty: no title.
    std::string_view Caption;
    TItemCell Cell;
    TCellEditor Editor;
    // The share of the list's width.
    double Width;
    TCellAlignment Alignment = TCellAlignment::Left;
    // The key of the message that names a refused value's row (%s) and text (%s) when the rows are
    // taken strictly; empty: a refused value is kept back quietly.
    std::string_view RefusedKey = {};
};

// The cells of a row class: a property by name, or the functions of the row that show and take it.
template <typename TRow> class TRowCells
{
public:
    // A text property, shown and taken as it is.
    template <Gxdataspace::TColumnName Name> static constexpr TItemCell Text()
    {
        return {Name.View(), &ShowProperty<Name, &AsIs>, &TakeProperty<Name, &TextAsIs>};
    }
    // A date property: the cell holds the date as a number.
    template <Gxdataspace::TColumnName Name> static constexpr TItemCell Date()
    {
        return {Name.View(), &ShowDate<Name>, &TakeDate<Name>};
    }
    // A property through its conversions: toText(value) -> text; fromText(text) -> the value, or
    // none for a text the property refuses.
    template <Gxdataspace::TColumnName Name, auto ToText, auto FromText> static constexpr TItemCell Property()
    {
        return {Name.View(), &ShowProperty<Name, ToText>, &TakeProperty<Name, FromText>};
    }
    // A cell that a function of the row gives: show(row) -> text.
    template <auto ShowText> static constexpr TItemCell Computed() { return {{}, &ShowComputed<ShowText>}; }
    // A cell that one function of the row shows and another takes: take(row, text) -> taken;
    // typable(row) says which rows' cells may be typed into (nullptr: all).
    template <auto ShowText, auto TakeText, auto RowTypable = nullptr> static constexpr TItemCell Typed()
    {
        if constexpr (std::is_null_pointer_v<decltype(RowTypable)>)
            return {{}, &ShowComputed<ShowText>, &TakeTyped<TakeText>};
        else
            return {{}, &ShowComputed<ShowText>, &TakeTyped<TakeText>, &IsTypable<RowTypable>};
    }

private:
    static const TRow& RowOf(const Datacore::TBasicDataObject& row) { return static_cast<const TRow&>(row); }
    static TRow& RowOf(Datacore::TBasicDataObject& row) { return static_cast<TRow&>(row); }
    static const std::string& TextOf(const TCellValue& value)
    {
        static const std::string none;
        const std::string* text = std::get_if<std::string>(&value);
        return text != nullptr ? *text : none;
    }
    static std::string AsIs(const std::string& text) { return text; }
    static std::optional<std::string> TextAsIs(const std::string& text) { return text; }

    template <Gxdataspace::TColumnName Name, auto ToText>
    static TCellValue ShowProperty(const Datacore::TBasicDataObject& row)
    {
        return TCellValue(std::string(ToText(RowOf(row).template Prop<Name>().GetValue())));
    }
    template <Gxdataspace::TColumnName Name, auto FromText>
    static bool TakeProperty(Datacore::TBasicDataObject& row, const TCellValue& typed)
    {
        const auto value = FromText(TextOf(typed));
        if (!value)
            return false;
        RowOf(row).template Prop<Name>().SetValue(*value);
        return true;
    }
    template <Gxdataspace::TColumnName Name> static TCellValue ShowDate(const Datacore::TBasicDataObject& row)
    {
        return TCellValue(static_cast<double>(RowOf(row).template Prop<Name>().GetValue()));
    }
    template <Gxdataspace::TColumnName Name>
    static bool TakeDate(Datacore::TBasicDataObject& row, const TCellValue& typed)
    {
        const double* date = std::get_if<double>(&typed);
        if (date == nullptr)
            return false;
        RowOf(row).template Prop<Name>().SetValue(*date);
        return true;
    }
    template <auto ShowText> static TCellValue ShowComputed(const Datacore::TBasicDataObject& row)
    {
        return TCellValue(std::string(ShowText(RowOf(row))));
    }
    template <auto TakeText> static bool TakeTyped(Datacore::TBasicDataObject& row, const TCellValue& typed)
    {
        return TakeText(RowOf(row), TextOf(typed));
    }
    template <auto RowTypable> static bool IsTypable(const Datacore::TBasicDataObject& row)
    {
        return RowTypable(RowOf(row));
    }
};

// What is wrong with a column table, one text a fault; none for a sound table. A table is sound
// when it has columns, each with a width above 0 and together at most the whole width (relative:
// any sum), at most one check column, which shows and takes nothing, every other column showing
// its cells, a typed column taking its values, and a shown-only column taking none.
std::vector<std::string> ItemColumnFaults(std::span<const TItemColumn> columns, bool relativeWidths);

// The shares of the first count columns: their widths, or, relative, their widths scaled so that
// they fill the whole width.
std::vector<double> ItemColumnShares(std::span<const TItemColumn> columns, std::size_t count,
                                     bool relativeWidths);

// The check column's index; none without one.
std::optional<std::size_t> CheckColumnOf(std::span<const TItemColumn> columns);

} // namespace Clientcommons
