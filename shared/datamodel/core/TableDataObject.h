#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datamodel/core/ColumnTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace Gxdataspace {

// The base of a business class whose columns are the constexpr table Table: after Base is built it
// creates one property per row, in row order, and owns them. They live inside the object, laid out
// when compiled: a loaded tree makes thousands of them, and one allocation each was most of its
// cost. Prop<"name">() is the typed property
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
        this->ReserveProperties(ColumnCount);
        std::size_t made = 0;
        try {
            for (; made < ColumnCount; ++made)
                m_columns[made] = MakeColumnPropertyAt(m_storage + Offsets[made], *this, Table[made]);
        } catch (...) {
            DestroyColumns(made);
            throw;
        }
    }
    TTableDataObject(const TTableDataObject&) = delete;
    TTableDataObject& operator=(const TTableDataObject&) = delete;

public:
    ~TTableDataObject() override { DestroyColumns(ColumnCount); }

private:
    // Where each row's property starts in the storage; the last entry is the storage's size.
    static constexpr std::array<std::size_t, ColumnCount + 1> Offsets = [] {
        std::array<std::size_t, ColumnCount + 1> offsets{};
        std::size_t at = 0;
        for (std::size_t i = 0; i < ColumnCount; ++i) {
            const std::size_t alignment = PropertyAlignment(Table[i].kind);
            if (alignment > alignof(std::max_align_t))
                throw "a property class is aligned beyond the storage";
            at = (at + alignment - 1) / alignment * alignment;
            offsets[i] = at;
            at += PropertySize(Table[i].kind);
        }
        offsets[ColumnCount] = at;
        return offsets;
    }();

    // The first count properties, last first, as members go.
    void DestroyColumns(std::size_t count)
    {
        while (count > 0)
            std::destroy_at(m_columns[--count]);
    }

    template <TColumnName Name, typename Self> static auto Find(Self* self)
    {
        constexpr std::size_t index = IndexOfColumn(Table, Name.View());
        if constexpr (index < ColumnCount) {
            using P = typename TPropertyOfKind<Table[index].kind>::Type;
            using Result = std::conditional_t<std::is_const_v<Self>, const P*, P*>;
            return static_cast<Result>(self->m_columns[index]);
        } else {
            return &static_cast<std::conditional_t<std::is_const_v<Self>, const Base*, Base*>>(self)
                        ->template Prop<Name>();
        }
    }

    alignas(std::max_align_t) std::byte m_storage[Offsets[ColumnCount]];
    std::array<Datacore::TObjectProperty*, ColumnCount> m_columns{};
};

} // namespace Gxdataspace
