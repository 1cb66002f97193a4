#pragma once

// Small data model for the data core's tests: a factory that ranks three data versions and a few
// classes declared the way business classes are.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/DataObjectOfType.h"
#include "shared/datacore/properties/TypedProperties.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace DatacoreTest {

using namespace Datacore;

// Oldest first.
inline constexpr std::array<std::string_view, 3> TestVersions = {"V1", "V2", "V3"};

// An object with no properties of its own whose container owns what is created in it.
class TGenericHolder : public TBasicDataObject
{
public:
    TGenericHolder() : TBasicDataObject(1) { m_properties.SetOwnsObjects(true); }
};

// One property of every kind; two columns appeared in V2, one only in V3, one is temporary.
class TMixedObject : public TDataObjectOfType<100>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TBooleanProperty active{*this, true, 1001};
    TIntegerProperty count{*this, -3, 1002};
    TUnsignedIntegerProperty parentId{*this, 7, 1003};
    TDoubleProperty ratio{*this, 0.25, 1004, "V2"};
    TCurrencyProperty price{*this, Velmocommons::Currency::FromScaled(125000), 1005};
    TVarcharProperty name{*this, "Zażółć", 1006};
    TDateTimeProperty created{*this, 45356.5, 1007};
    TDateProperty due{*this, 45356.75, 1008};
    TTimeProperty at{*this, 45356.25, 1009};
    TTextProperty note{*this, "", 1010, "V2"};
    TBlobProperty picture{*this, 1011};
    TByteProperty level{*this, 3, 1012, "V3"};
    TWordProperty flags{*this, 513, 1013, "TMP"};
};

// A small class for trees: its column 2001 holds an owner's id, 2002 a value.
class TChildObject : public TDataObjectOfType<101>
{
public:
    using TDataObjectOfType::TDataObjectOfType;

    TUnsignedIntegerProperty ownerId{*this, 0, 2001};
    TVarcharProperty value{*this, "", 2002};
};

// Holds the ids of two single sub-objects: an owned one (column 3002) and a referential one (3003).
class TParentObject : public TDataObjectOfType<102>
{
public:
    explicit TParentObject(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool referential = false)
        : TDataObjectOfType(owner, linkColumn, referential)
    {
        new TChildObject(this, 3002, false);
        new TChildObject(this, 3003, true);
    }

    TVarcharProperty title{*this, "", 3001};
    TUnsignedIntegerProperty ownedId{*this, 0, 3002};
    TUnsignedIntegerProperty referenceId{*this, 0, 3003};

    TChildObject& Owned() const { return static_cast<TChildObject&>(*GetSubObject(0)); }
    TChildObject& Reference() const { return static_cast<TChildObject&>(*GetSubObject(1)); }
};

class TTestFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        static constexpr TDataObjectType Types[] = {
            {TMixedObject::TypeId, CreateDataObjectOf<TMixedObject>},
            {TChildObject::TypeId, CreateDataObjectOf<TChildObject>},
            {TParentObject::TypeId, CreateDataObjectOf<TParentObject>},
        };
        return CreateFromTable(Types, typeId, referential);
    }
    bool IsDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion) override
    {
        return IsDataVersionAtLeastIn(TestVersions, requiredVersion, availableVersion);
    }
    bool IsKnownDataVersion(std::string_view version) override
    {
        return std::find(TestVersions.begin(), TestVersions.end(), version) != TestVersions.end();
    }
};

// The test factory creates objects while this lives: a fixture holds one.
struct TTestFactoryScope
{
    TTestFactory factory;
    TDataObjectFactoryScope scope{factory};
};

} // namespace DatacoreTest
