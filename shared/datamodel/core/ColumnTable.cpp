/*
 * Turns one row of a column table into a live property: picks the class for the column's kind,
 * constructs it in the caller's memory and then applies the default text.
 */
#include "shared/datamodel/core/ColumnTable.h"

#include <memory>
#include <new>

namespace Gxdataspace {

Datacore::TObjectProperty* MakeColumnPropertyAt(void* place, Datacore::TBasicDataObject& owner,
                                                const TColumn& column)
{
    Datacore::TObjectProperty* property = VisitColumnKind(column.kind, [&](auto kind) -> Datacore::TObjectProperty* {
        constexpr TColumnKind K = decltype(kind)::value;
        using P = typename TPropertyOfKind<K>::Type;
        // The constructors differ: a blob takes no starting value, texts start empty, and the
        // other kinds start from the zero of their own value type.
        if constexpr (K == TColumnKind::Blob)
            return ::new (place) P(owner, column.id, column.gxTag, column.kvTag);
        else if constexpr (K == TColumnKind::Varchar || K == TColumnKind::Text)
            return ::new (place) P(owner, "", column.id, column.gxTag, column.kvTag);
        else
            return ::new (place) P(owner, std::remove_cvref_t<decltype(std::declval<P>().GetValue())>{}, column.id,
                                   column.gxTag, column.kvTag);
    });
    // No change handler is installed yet, so the default is stored as written.
    try {
        if (!column.defaultValue.empty())
            property->SetAsString(column.defaultValue);
    } catch (...) {
        // The caller never receives the pointer when the default can't be set, so the property
        // must be destroyed here; the memory stays the caller's.
        std::destroy_at(property);
        throw;
    }
    return property;
}

} // namespace Gxdataspace
