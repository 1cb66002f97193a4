#include "shared/datamodel/core/ColumnTable.h"

#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/foundation/application/Exceptions.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Gxdataspace {

namespace {

template <TColumnKind K>
std::unique_ptr<Datacore::TObjectProperty> Create(Datacore::TBasicDataObject& owner, const TColumn& column)
{
    using P = typename TPropertyOfKind<K>::Type;
    if constexpr (K == TColumnKind::Blob)
        return std::make_unique<P>(owner, column.id, column.gxTag, column.kvTag);
    else if constexpr (K == TColumnKind::Varchar || K == TColumnKind::Text)
        return std::make_unique<P>(owner, "", column.id, column.gxTag, column.kvTag);
    else
        return std::make_unique<P>(owner, std::remove_cvref_t<decltype(std::declval<P>().GetValue())>{},
                                   column.id, column.gxTag, column.kvTag);
}

} // namespace

std::unique_ptr<Datacore::TObjectProperty> CreateColumnProperty(Datacore::TBasicDataObject& owner,
                                                                const TColumn& column)
{
    std::unique_ptr<Datacore::TObjectProperty> property;
    switch (column.kind) {
    case TColumnKind::Boolean:
        property = Create<TColumnKind::Boolean>(owner, column);
        break;
    case TColumnKind::Integer:
        property = Create<TColumnKind::Integer>(owner, column);
        break;
    case TColumnKind::UnsignedInteger:
        property = Create<TColumnKind::UnsignedInteger>(owner, column);
        break;
    case TColumnKind::Double:
        property = Create<TColumnKind::Double>(owner, column);
        break;
    case TColumnKind::Currency:
        property = Create<TColumnKind::Currency>(owner, column);
        break;
    case TColumnKind::Varchar:
        property = Create<TColumnKind::Varchar>(owner, column);
        break;
    case TColumnKind::DateTime:
        property = Create<TColumnKind::DateTime>(owner, column);
        break;
    case TColumnKind::Date:
        property = Create<TColumnKind::Date>(owner, column);
        break;
    case TColumnKind::Time:
        property = Create<TColumnKind::Time>(owner, column);
        break;
    case TColumnKind::Text:
        property = Create<TColumnKind::Text>(owner, column);
        break;
    case TColumnKind::Blob:
        property = Create<TColumnKind::Blob>(owner, column);
        break;
    case TColumnKind::Byte:
        property = Create<TColumnKind::Byte>(owner, column);
        break;
    case TColumnKind::Word:
        property = Create<TColumnKind::Word>(owner, column);
        break;
    default:
        throw Velmocommons::Exception("The column " + std::to_string(column.id) + " has no kind.");
    }
    // No change handler is installed yet, so the default is stored as written.
    if (!column.defaultValue.empty())
        property->SetAsString(column.defaultValue);
    return property;
}

} // namespace Gxdataspace
