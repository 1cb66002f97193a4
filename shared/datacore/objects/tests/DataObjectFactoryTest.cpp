#include "shared/datacore/objects/DataObjectFactory.h"

#include "shared/foundation/application/Exceptions.h"
#include "testsupport/datacore/TestDataObjects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// The fallback creator while this lives; none after it.
struct TFallbackCreatorScope
{
    explicit TFallbackCreatorScope(TFallbackCreator creator) { SetFallbackCreator(std::move(creator)); }
    ~TFallbackCreatorScope() { SetFallbackCreator(nullptr); }
    TFallbackCreatorScope(const TFallbackCreatorScope&) = delete;
    TFallbackCreatorScope& operator=(const TFallbackCreatorScope&) = delete;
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

// No test of this program sets a program factory: outside a scope nothing is created, not even by
// the fallback, and only the rules that need no order of tags answer.
TEST(DataObjectFactoryTest, WithoutAFactoryNothingIsCreated)
{
    int fallbackCalls = 0;
    const TFallbackCreatorScope fallback([&](TDataObjectFactory&, unsigned, bool) {
        ++fallbackCalls;
        return std::make_unique<TBasicDataObject>(55);
    });
    EXPECT_EQ(CreateDataObject(55, false), nullptr);
    EXPECT_EQ(fallbackCalls, 0);
    EXPECT_FALSE(IsKnownDataVersion("V1"));
    EXPECT_FALSE(IsDataVersionAtLeast("TMP", ""));
    EXPECT_TRUE(IsDataVersionAtLeast("V2", ""));
    EXPECT_TRUE(IsDataVersionAtLeast("", "V2"));
    EXPECT_TRUE(IsDataVersionAtLeast("V2", "V2"));
    EXPECT_THROW(IsDataVersionAtLeast("V1", "V2"), Velmocommons::EConvertError);
}

// A scope's factory creates and answers while it lives, a nested scope's instead of it, and each
// end puts the one before back; the fallback is asked with the factory in use.
TEST(DataObjectFactoryTest, ScopesNestAndPutThePreviousBack)
{
    TTestFactory testFactory;
    TOtherFactory otherFactory;
    std::vector<TDataObjectFactory*> asked;
    const TFallbackCreatorScope fallback(
        [&](TDataObjectFactory& factory, unsigned typeId, bool) -> std::unique_ptr<TBasicDataObject> {
            asked.push_back(&factory);
            return typeId == 55 ? std::make_unique<TBasicDataObject>(55) : nullptr;
        });
    {
        const TDataObjectFactoryScope outer(testFactory);
        const std::unique_ptr<TBasicDataObject> mixed = CreateDataObject(TMixedObject::TypeId, true);
        ASSERT_NE(mixed, nullptr);
        EXPECT_NE(dynamic_cast<TMixedObject*>(mixed.get()), nullptr);
        EXPECT_TRUE(mixed->IsReferential());
        EXPECT_TRUE(IsDataVersionAtLeast("V1", "V2"));
        EXPECT_TRUE(IsKnownDataVersion("V3"));
        {
            const TDataObjectFactoryScope inner(otherFactory);
            EXPECT_EQ(CreateDataObject(TMixedObject::TypeId, false), nullptr);
            ASSERT_NE(CreateDataObject(7, false), nullptr);
            EXPECT_FALSE(IsKnownDataVersion("V3"));
            EXPECT_FALSE(IsDataVersionAtLeast("V1", "V2"));
        }
        EXPECT_EQ(CreateDataObject(7, false), nullptr);
        const std::unique_ptr<TBasicDataObject> fallen = CreateDataObject(55, false);
        ASSERT_NE(fallen, nullptr);
        EXPECT_EQ(fallen->GetTypeId(), 55);
        EXPECT_TRUE(IsKnownDataVersion("V3"));
    }
    EXPECT_EQ(CreateDataObject(TMixedObject::TypeId, false), nullptr);
    EXPECT_FALSE(IsKnownDataVersion("V3"));
    const std::vector<TDataObjectFactory*> expected{&otherFactory, &testFactory, &testFactory};
    EXPECT_EQ(asked, expected);
}

// The first factory registered is the program's for good: registering it again, or another, keeps
// it, and a scope still lends another. In a child process, as the registration outlives the test;
// the child names the checks that fail.
TEST(DataObjectFactoryDeathTest, TheFirstFactoryRegisteredStaysTheProgramsOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TTestFactory first;
            TOtherFactory second;
            std::string failed;
            const auto check = [&failed](bool holds, const char* what) {
                if (!holds)
                    failed += std::string(what) + "; ";
            };
            check(RegisterDataObjectFactory(first), "the first is listed");
            check(!RegisterDataObjectFactory(first), "the first again is not");
            check(RegisterDataObjectFactory(second), "another is listed");
            check(!RegisterDataObjectFactory(second), "another again is not");
            check(CreateDataObject(TMixedObject::TypeId, false) != nullptr, "the first creates");
            check(CreateDataObject(7, false) == nullptr, "another does not");
            {
                const TDataObjectFactoryScope scope(second);
                check(CreateDataObject(7, false) != nullptr, "a scope lends another");
            }
            check(CreateDataObject(TMixedObject::TypeId, false) != nullptr, "the first after the scope");
            std::fputs(failed.c_str(), stderr);
            std::exit(failed.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}
