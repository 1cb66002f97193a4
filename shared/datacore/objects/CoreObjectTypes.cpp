/*
 * Turns a type id into a new default-constructed object by searching a constant table from the
 * top. The first row with the id wins, so each id needs a row of its own.
 */
#include "shared/datacore/objects/CoreObjectTypes.h"

#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "shared/datacore/objects/SystemDataObjects.h"

namespace Datacore {

namespace {

// Gives each class a plain function of one signature, whose address can stand in the constant
// table; the class needs a default constructor.
template <typename T> std::unique_ptr<TBasicDataObject> Create()
{
    return std::make_unique<T>();
}

struct TCoreType
{
    unsigned typeId;
    std::unique_ptr<TBasicDataObject> (*create)();
};

constexpr TCoreType CoreTypes[] = {
    {TSystemObjectHistory::TypeId, Create<TSystemObjectHistory>},
    {TSystemHistory::TypeId, Create<TSystemHistory>},
    {TSystemEvent::TypeId, Create<TSystemEvent>},
    {TSystemObject::TypeId, Create<TSystemObject>},
    {TSystemSession::TypeId, Create<TSystemSession>},
    {TSystemDatabase::TypeId, Create<TSystemDatabase>},
    {TMemoDictItem::TypeId, Create<TMemoDictItem>},
};

} // namespace

std::unique_ptr<TBasicDataObject> CreateCoreObjectType(unsigned typeId)
{
    for (const TCoreType& type : CoreTypes)
        if (type.typeId == typeId)
            return type.create();
    return nullptr;
}

} // namespace Datacore
