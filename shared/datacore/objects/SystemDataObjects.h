#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datacore/properties/StringProperties.h"
#include "shared/datacore/requests/Datacoreconst.h"

#include <cstdint>

namespace Datacore {

// The framework's own tables, which travel in the same object XML and list forms as business data.
// The object's id is the table's id column; the properties are the other columns.

// tb_users. The business data model extends it and creates it under type id 1.
class TSystemUserBase : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 1;

    explicit TSystemUserBase(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool referential = false);
    ~TSystemUserBase() override;

    TVarcharProperty login{*this, "", 2};
    TVarcharProperty password{*this, "", 3};
    TVarcharProperty name{*this, "", 4};
    TUnsignedIntegerProperty privileges{*this, 1, 5};
    TVarcharProperty signature{*this, "", 6};
    TBooleanProperty active{*this, true, 7};
    TDateTimeProperty passwordExpiration{*this, EmptyDate, 8};
};

// tb_objectshistory: when and by whom an object was created, last modified and last read.
class TSystemObjectHistory : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 2;

    explicit TSystemObjectHistory(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                  bool referential = false);
    ~TSystemObjectHistory() override;

    TUnsignedIntegerProperty objType{*this, 0, 22};
    TUnsignedIntegerProperty objId{*this, 0, 23};
    TDateTimeProperty creationTime{*this, EmptyDate, 24};
    TDateTimeProperty modificationTime{*this, EmptyDate, 25};
    TDateTimeProperty accessTime{*this, EmptyDate, 26};
    TUnsignedIntegerProperty createdBy{*this, 0, 27};
    TUnsignedIntegerProperty modifiedBy{*this, 0, 28};
    TUnsignedIntegerProperty accessedBy{*this, 0, 29};
};

// tb_history: one log-in history entry.
class TSystemHistory : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 3;

    explicit TSystemHistory(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool referential = false);
    ~TSystemHistory() override;

    // An id of tb_sysevents.
    TUnsignedIntegerProperty event{*this, 0, 62};
    // An id of tb_users.
    TUnsignedIntegerProperty user{*this, 0, 63};
    TVarcharProperty ip{*this, "", 64};
    TDateTimeProperty time{*this, EmptyDate, 65};
};

// tb_sysevents: the name of a history event (1 log-in, 2 log-out, 3 session expiry).
class TSystemEvent : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 4;

    explicit TSystemEvent(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool referential = false);
    ~TSystemEvent() override;

    TVarcharProperty value{*this, "", 912};
};

// tb_settings. There is always exactly one row, id 1, so the object needs no owner and starts with
// that id. The business data model extends it and creates it under type id 5.
class TSystemSettingsBase : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 5;

    TSystemSettingsBase();
    ~TSystemSettingsBase() override;

    TUnsignedIntegerProperty sessionTimeout{*this, 0, 72};
};

// tb_objects: an object held open by a session (an edit lock).
class TSystemObject : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 6;

    explicit TSystemObject(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool referential = false);
    ~TSystemObject() override;

    TUnsignedIntegerProperty objType{*this, 0, 12};
    TUnsignedIntegerProperty objId{*this, 0, 13};
    TVarcharProperty sessionId{*this, "", 14};
    TDateTimeProperty lastAccess{*this, EmptyDate, 15};
};

// tb_sessions.
class TSystemSession : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 8;

    explicit TSystemSession(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool referential = false);
    ~TSystemSession() override;

    TUnsignedIntegerProperty user{*this, 0, 152};
    TVarcharProperty sessionId{*this, "", 153};
    TDateTimeProperty lastAccess{*this, EmptyDate, 154};
    // The session's dictionaries changed and its client is to reload them.
    TBooleanProperty updateDicts{*this, false, 155};
};

// tb_database: the schema versions.
class TSystemDatabase : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 9;

    explicit TSystemDatabase(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool referential = false);
    ~TSystemDatabase() override;

    TVarcharProperty coreVersion{*this, "", 162};
    TVarcharProperty customVersion{*this, "", 163};
};

} // namespace Datacore
