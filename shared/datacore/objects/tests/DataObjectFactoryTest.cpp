#include "shared/datacore/objects/DataObjectFactory.h"

#include "shared/foundation/application/Exceptions.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

using namespace Datacore;
using namespace DatacoreTest;

namespace {

// Knows type 7 and type 11 and no data versions.
class TOtherFactory : public TDataObjectFactory
{
public:
    std::unique_ptr<TBasicDataObject> CreateObject(unsigned typeId, bool referential) override
    {
        return typeId == 7 || typeId == 11
                   ? std::make_unique<TBasicDataObject>(typeId, nullptr, 0, referential)
                   : nullptr;
    }
    bool IsDataVersionAtLeast(std::string_view, std::string_view) override { return false; }
    bool IsKnownDataVersion(std::string_view) override { return false; }
};

struct VersionCase
{
    std::string_view required;
    std::string_view available;
    bool atLeast;
};

} // namespace

TEST(DataObjectFactoryTest, VersionOrderOfAListOfTags)
{
    const VersionCase cases[] = {
        {"V1", "V2", true}, {"V2", "V2", true}, {"V3", "V2", false}, {"TMP", "V3", false}, {"TMP", "", false},
        {"V3", "", true},   {"", "V1", true},   {"V1", "X9", false}, {"X9", "V1", true},   {"X8", "X9", true},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::string(c.required) + " / " + std::string(c.available));
        EXPECT_EQ(IsDataVersionAtLeastIn(TestVersions, c.required, c.available), c.atLeast);
    }
}

// The registry is process-wide, so this one test walks it from empty to two factories.
TEST(DataObjectFactoryTest, RegistryFromStartUpOn)
{
    // Factories are static objects of their modules.
    static TTestFactory testFactory;
    static TOtherFactory otherFactory;
    int fallbackCalls = 0;
    SetFallbackCreator(
        [&](TDataObjectFactory& factory, unsigned typeId, bool) -> std::unique_ptr<TBasicDataObject> {
            ++fallbackCalls;
            EXPECT_EQ(&factory, &testFactory);
            return typeId == 55 ? std::make_unique<TBasicDataObject>(55) : nullptr;
        });

    // Before any registration: nothing is created, not even by the fallback.
    EXPECT_EQ(CreateDataObject(55, false), nullptr);
    EXPECT_EQ(fallbackCalls, 0);
    EXPECT_FALSE(IsKnownDataVersion("V1"));
    EXPECT_FALSE(IsDataVersionAtLeast("TMP", ""));
    EXPECT_TRUE(IsDataVersionAtLeast("V2", ""));
    EXPECT_TRUE(IsDataVersionAtLeast("", "V2"));
    EXPECT_TRUE(IsDataVersionAtLeast("V2", "V2"));
    EXPECT_THROW(IsDataVersionAtLeast("V1", "V2"), Velmocommons::EConvertError);

    EXPECT_TRUE(RegisterDataObjectFactory(testFactory));
    EXPECT_FALSE(RegisterDataObjectFactory(testFactory));
    EXPECT_TRUE(RegisterDataObjectFactory(otherFactory));
    const CommonContainer<TDataObjectFactory>& factories = RegisteredDataObjectFactories();
    ASSERT_EQ(factories.Count(), 2);
    EXPECT_EQ(factories[0], &testFactory);
    EXPECT_EQ(factories[1], &otherFactory);
    EXPECT_FALSE(factories.GetOwnsObjects());

    // Only the default (first) factory answers.
    EXPECT_TRUE(IsDataVersionAtLeast("V1", "V2"));
    EXPECT_FALSE(IsDataVersionAtLeast("V3", "V2"));
    EXPECT_TRUE(IsKnownDataVersion("V3"));
    EXPECT_FALSE(IsKnownDataVersion("V4"));

    const std::unique_ptr<TBasicDataObject> mixed = CreateDataObject(TMixedObject::TypeId, true);
    ASSERT_NE(mixed, nullptr);
    EXPECT_NE(dynamic_cast<TMixedObject*>(mixed.get()), nullptr);
    EXPECT_TRUE(mixed->IsReferential());
    EXPECT_EQ(CreateDataObject(7, false), nullptr); // the second factory is listed, not asked
    EXPECT_EQ(fallbackCalls, 1);

    const std::unique_ptr<TBasicDataObject> fallback = CreateDataObject(55, false);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->GetTypeId(), 55);
    EXPECT_EQ(CreateDataObject(56, false), nullptr);
    EXPECT_EQ(fallbackCalls, 3);
    SetFallbackCreator(nullptr);
    EXPECT_EQ(CreateDataObject(55, false), nullptr);
}
