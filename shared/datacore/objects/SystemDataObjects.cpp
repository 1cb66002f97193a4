#include "shared/datacore/objects/SystemDataObjects.h"

namespace Datacore {

TSystemUserBase::TSystemUserBase(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemUserBase::~TSystemUserBase() = default;

TSystemObjectHistory::TSystemObjectHistory(TBasicDataObject* owner, std::uint16_t linkColumn,
                                           bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemObjectHistory::~TSystemObjectHistory() = default;

TSystemHistory::TSystemHistory(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemHistory::~TSystemHistory() = default;

TSystemEvent::TSystemEvent(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemEvent::~TSystemEvent() = default;

TSystemSettingsBase::TSystemSettingsBase() : TBasicDataObject(TypeId)
{
    SetId(1);
}

TSystemSettingsBase::~TSystemSettingsBase() = default;

TSystemObject::TSystemObject(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemObject::~TSystemObject() = default;

TSystemSession::TSystemSession(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemSession::~TSystemSession() = default;

TSystemDatabase::TSystemDatabase(TBasicDataObject* owner, std::uint16_t linkColumn, bool referential)
    : TBasicDataObject(TypeId, owner, linkColumn, referential)
{
}

TSystemDatabase::~TSystemDatabase() = default;

} // namespace Datacore
