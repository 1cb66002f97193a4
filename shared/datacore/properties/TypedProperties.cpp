/*
 * Creates a property from a numeric type code through a constant table of creator functions. The
 * code is the index into the table, so the order of the entries is part of the data format. Empty
 * slots and codes outside the table give null, and nothing is constructed or attached then.
 */
#include "shared/datacore/properties/TypedProperties.h"

#include <array>

namespace Datacore {

namespace {

using TPropertyCreator = TObjectProperty* (*)(TBasicDataObject&, std::uint16_t);

template <typename Kind> TObjectProperty* CreateKind(TBasicDataObject& owner, std::uint16_t columnId)
{
    // The blob constructor takes no default value; for the others {} gives the kind's empty one.
    if constexpr (std::is_same_v<Kind, TBlobProperty>)
        return new TBlobProperty(owner, columnId);
    else
        return new Kind(owner, {}, columnId);
}

// Indexed by type code; there is no kind 12.
constexpr std::array<TPropertyCreator, 15> Creators = {
    nullptr,
    CreateKind<TBooleanProperty>,
    CreateKind<TIntegerProperty>,
    CreateKind<TUnsignedIntegerProperty>,
    CreateKind<TDoubleProperty>,
    CreateKind<TCurrencyProperty>,
    CreateKind<TVarcharProperty>,
    CreateKind<TDateTimeProperty>,
    CreateKind<TDateProperty>,
    CreateKind<TTimeProperty>,
    CreateKind<TTextProperty>,
    CreateKind<TBlobProperty>,
    nullptr,
    CreateKind<TByteProperty>,
    CreateKind<TWordProperty>,
};

} // namespace

TObjectProperty* CreatePropertyOfType(std::int32_t typeCode, TBasicDataObject& owner, std::uint16_t columnId)
{
    // The sign is tested before the cast, and both bounds before the table is read.
    if (typeCode < 0 || static_cast<std::size_t>(typeCode) >= Creators.size() ||
        Creators[typeCode] == nullptr)
        return nullptr;
    return Creators[typeCode](owner, columnId);
}

} // namespace Datacore
