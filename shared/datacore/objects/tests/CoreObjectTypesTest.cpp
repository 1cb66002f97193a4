/*
 * Checks what the core type table creates for a type id: the class, the id and the state of the
 * new object. The table is asked directly, through the factory's own method, and through
 * CreateDataObject with a business factory in use. The fixture lends that factory to each test, so
 * ids the table answers with null, such as 1, 5 and 7, can fall through to it. Id 11 is known to
 * both sides and shows which one is asked first.
 */
#include "shared/datacore/objects/CoreObjectTypes.h"

#include "shared/datacore/dictionaries/MemoDictItem.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

// A business model's subclasses of the user and settings bases.
class TUser : public TSystemUserBase
{
};

class TSettings : public TSystemSettingsBase
{
};

// A type of the business model's own that the core table does not know.
constexpr unsigned BusinessOnlyTypeId = 7;

// Knows the user and settings types, the business-only type and its own object under the remark text's id.
class TBusinessFactory : public TTestFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        switch (typeId) {
        case TSystemUserBase::TypeId:
            return std::make_unique<TUser>();
        case TSystemSettingsBase::TypeId:
            return std::make_unique<TSettings>();
        case BusinessOnlyTypeId:
        // Shares the return of id 7, so this factory answers id 11 with a generic object that is
        // no TMemoDictItem.
        case TMemoDictItem::TypeId:
            return std::make_unique<TBasicDataObject>(typeId, nullptr, 0, referential);
        default:
            return TTestFactory::CreateObject(typeId, referential);
        }
    }
};

struct CoreTypeCase
{
    unsigned typeId;
    // Tests the dynamic class, as the type id alone cannot tell a generic object with id 11 from a
    // TMemoDictItem.
    std::function<bool(const TBasicDataObject&)> isOfClass;
};

template <typename T> bool IsA(const TBasicDataObject& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

// Ids 1 and 5 are left out on purpose of the list: the table gives null for the user and settings
// bases, and the business factory supplies its subclasses.
const CoreTypeCase CoreTypes[] = {
    {2, IsA<TSystemObjectHistory>}, {3, IsA<TSystemHistory>}, {4, IsA<TSystemEvent>},
    {6, IsA<TSystemObject>},        {8, IsA<TSystemSession>}, {9, IsA<TSystemDatabase>},
    {11, IsA<TMemoDictItem>},
};

class CoreObjectTypesTest : public ::testing::Test
{
protected:
    TBusinessFactory factory;
    // Must stay below factory: members are built in order and destroyed in reverse, so the factory
    // exists before it is lent and outlasts the loan.
    TDataObjectFactoryScope factoryScope{factory};
};

} // namespace

TEST_F(CoreObjectTypesTest, TableOfTheCoreTypes)
{
    for (const CoreTypeCase& c : CoreTypes) {
        SCOPED_TRACE(c.typeId);
        for (const bool referential : {false, true}) {
            for (const std::unique_ptr<TBasicDataObject>& object :
                 {CreateCoreObjectType(c.typeId), factory.CreateCoreDataObject(c.typeId, referential)}) {
                ASSERT_NE(object, nullptr);
                EXPECT_TRUE(c.isOfClass(*object));
                EXPECT_EQ(object->GetTypeId(), c.typeId);
                EXPECT_EQ(object->GetOwner(), nullptr);
                EXPECT_EQ(object->GetLinkColumn(), 0);
                EXPECT_FALSE(object->IsReferential()); // the flag is ignored
            }
        }
    }
    // 65536 + 2 has 2 in its low sixteen bits. An id cut to sixteen bits would pass for type 2 and
    // create an object, so the whole number has to be compared.
    for (const unsigned typeId : {0u, 1u, 5u, 7u, 10u, 12u, 101u, 65535u, 65536u + 2u}) {
        SCOPED_TRACE(typeId);
        EXPECT_EQ(CreateCoreObjectType(typeId), nullptr);
        EXPECT_EQ(factory.CreateCoreDataObject(typeId, false), nullptr);
    }
}

// The registry asks the core table before the business factory.
TEST_F(CoreObjectTypesTest, CreatedThroughTheRegisteredFactory)
{
    for (const CoreTypeCase& c : CoreTypes) {
        SCOPED_TRACE(c.typeId);
        // With id 11 the order shows: had TBusinessFactory been asked first, the object would be
        // generic and referential, and both checks below would fail.
        const std::unique_ptr<TBasicDataObject> object = CreateDataObject(c.typeId, true);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.isOfClass(*object));
        EXPECT_FALSE(object->IsReferential());
    }

    const std::unique_ptr<TBasicDataObject> user = CreateDataObject(1, false);
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(IsA<TUser>(*user));
    const std::unique_ptr<TBasicDataObject> settings = CreateDataObject(5, false);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(IsA<TSettings>(*settings));
    // TSettings adds nothing, so the id 1 comes from its base.
    EXPECT_EQ(settings->GetId(), 1u);
    const std::unique_ptr<TBasicDataObject> seven = CreateDataObject(BusinessOnlyTypeId, true);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->IsReferential()); // from the business factory, which passes the flag
    EXPECT_EQ(CreateDataObject(10, false), nullptr);
}

// Copies go through the factory too.
TEST_F(CoreObjectTypesTest, CreateSameTypeCopiesACoreObject)
{
    TSystemSession session;
    session.SetId(12);
    session.sessionId.SetValue("abc");
    session.updateDicts.SetValue(true);
    const std::unique_ptr<TBasicDataObject> copy = session.CreateSameType();
    ASSERT_NE(copy, nullptr);
    // The cast shows that the copy keeps its class behind the base pointer; the values below show
    // that it is filled and not just newly created.
    const auto* typed = dynamic_cast<const TSystemSession*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetId(), 12u);
    EXPECT_EQ(typed->sessionId.GetValue(), "abc");
    EXPECT_TRUE(typed->updateDicts.GetValue());
}
