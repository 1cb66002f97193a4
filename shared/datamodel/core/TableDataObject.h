#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/core/ColumnTable.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace Gxdataspace {

// The base of a business class whose columns are the constexpr table Table: after Base is built it
// creates one property per row, in row order, and owns them. Prop<"name">() is the typed property
// of a column, found when compiled; a name that Table lacks is looked up in Base (for a class that
// adds columns to a table class). Single-threaded like every data object.
//
//   inline constexpr TColumn CountryColumns[] = {{2582, "value", TColumnKind::Varchar}, ...};
//   class TCountry : public TTableDataObject<CountryColumns> { ... };
template <const auto& Table, typename Base = Datacore::TBasicDataObject> class TTableDataObject : public Base
{
public:
    static constexpr std::size_t ColumnCount = std::size(Table);
    static constexpr std::uint16_t FirstColumnId = Table[0].id;

    template <TColumnName Name> auto& Prop() { return *Find<Name>(this); }
    template <TColumnName Name> const auto& Prop() const { return *Find<Name>(this); }

    // The column id of a name of the table.
    template <TColumnName Name> static constexpr std::uint16_t ColumnId()
    {
        constexpr std::size_t index = IndexOfColumn(Table, Name.View());
        static_assert(index < ColumnCount, "no such column in the table");
        return Table[index].id;
    }

protected:
    // The arguments are Base's.
    template <typename... BaseArguments>
    explicit TTableDataObject(BaseArguments&&... baseArguments)
        : Base(std::forward<BaseArguments>(baseArguments)...)
    {
        for (std::size_t i = 0; i < ColumnCount; ++i)
            m_columns[i] = CreateColumnProperty(*this, Table[i]);
    }

private:
    template <TColumnName Name, typename Self> static auto Find(Self* self)
    {
        constexpr std::size_t index = IndexOfColumn(Table, Name.View());
        if constexpr (index < ColumnCount) {
            using P = typename TPropertyOfKind<Table[index].kind>::Type;
            using Result = std::conditional_t<std::is_const_v<Self>, const P*, P*>;
            return static_cast<Result>(self->m_columns[index].get());
        } else {
            return &static_cast<std::conditional_t<std::is_const_v<Self>, const Base*, Base*>>(self)
                        ->template Prop<Name>();
        }
    }

    std::array<std::unique_ptr<Datacore::TObjectProperty>, ColumnCount> m_columns;
};

} // namespace Gxdataspace
