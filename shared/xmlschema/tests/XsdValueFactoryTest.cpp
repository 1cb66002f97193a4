// The composite value factory: built-in codes first, then the sub-factories in the order added.
#include "XsdTestSupport.h"

#include "shared/xmlschema/types/XsdBoolean.h"
#include "shared/xmlschema/types/XsdByte.h"
#include "shared/xmlschema/types/XsdDate.h"
#include "shared/xmlschema/types/XsdDateTime.h"
#include "shared/xmlschema/types/XsdGYear.h"
#include "shared/xmlschema/types/XsdInteger.h"
#include "shared/xmlschema/types/XsdNonNegativeInteger.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace XsdTest;

namespace {

// Answers the codes it is given with a token whose MaxLength tells the factories apart, and counts
// its destruction.
class TCountingFactory : public TXsdValueFactory
{
public:
    // The destruction counter is only pointed to, so it must outlive the factory. The tests
    // declare it ahead of, or in a scope outside, whatever owns the factories.
    TCountingFactory(std::vector<int> codes, int mark, int* destroyed)
        : m_codes(std::move(codes)), m_mark(mark), m_destroyed(destroyed)
    {
    }
    ~TCountingFactory() override { ++*m_destroyed; }

    std::unique_ptr<TXsdValue> CreateValue(int typeCode, TXsdAtom* owner) override
    {
        // Null means "not mine" and lets the search go on to other factories. The base class is
        // not asked, so this factory does not answer the built-in codes unless they are in its
        // list.
        if (std::find(m_codes.begin(), m_codes.end(), typeCode) == m_codes.end())
            return nullptr;
        // The function passed in runs on the new token and stamps it with the mark, so a test can
        // tell from MaxLength which factory answered.
        return MakeXsdValue<TXsdToken>(owner, [this](TXsdToken& v) { v.MaxLength = m_mark; });
    }

private:
    std::vector<int> m_codes;
    int m_mark;
    int* m_destroyed;
};

} // namespace

TEST(XsdValueFactory, BuiltInCodesMakeTheirClassesAndWinOverSubFactories)
{
    int destroyed = 0;
    TXsdValueFactory composite;
    ASSERT_TRUE(
        composite.AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{1, 2, 200}, 7, &destroyed)));
    // A free-standing element with neither parent nor structure is enough, as the values here only
    // need an owner to point back to.
    TXsdElement owner(nullptr, "Owner", 0, nullptr);
    const std::pair<int, const std::type_info*> classes[] = {
        {XsdToken, &typeid(TXsdToken)},
        {XsdString, &typeid(TXsdString)},
        {XsdDecimal, &typeid(TXsdDecimal)},
        {XsdDate, &typeid(TXsdDate)},
        {XsdDateTime, &typeid(TXsdDateTime)},
        {XsdInteger, &typeid(TXsdInteger)},
        {XsdNonNegativeInteger, &typeid(TXsdNonNegativeInteger)},
        {XsdByte, &typeid(TXsdByte)},
        {XsdBoolean, &typeid(TXsdBoolean)},
        {XsdGYear, &typeid(TXsdGYear)},
    };
    // The sub-factory claims 1 and 2 as well as 200. Were it asked first, a built-in code among
    // those would come back as a token, and the comparison of classes would fail for any other
    // type.
    for (const auto& [code, type] : classes) {
        SCOPED_TRACE(code);
        const std::unique_ptr<TXsdValue> value = composite.FindValue(code, &owner);
        // Has to stop the test on null, since typeid applied to the object behind an empty pointer
        // would throw.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(typeid(*value), *type);
        EXPECT_EQ(value->Owner, &owner);
    }
    // Codes that nobody answers, here 0 and 11, give null and no exception.
    EXPECT_EQ(composite.FindValue(0, &owner), nullptr);
    EXPECT_EQ(composite.FindValue(11, &owner), nullptr);
    // Only a code the built-in classes leave unanswered gets to the sub-factory, which the mark 7
    // proves.
    EXPECT_EQ(composite.FindValue(200, &owner)->MaxLength, 7);
}

TEST(XsdValueFactory, SubFactoriesAnswerInTheOrderAddedDepthFirst)
{
    // Declared outside the inner block so that it can still be read after the composite and its
    // sub-factories are gone.
    int destroyed = 0;
    {
        TXsdValueFactory composite;
        auto first = std::make_unique<TCountingFactory>(std::vector<int>{300}, 1, &destroyed);
        // Nested before first is handed over; the sub-factory travels with its parent and is
        // searched through it.
        first->AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{301, 302}, 2, &destroyed));
        composite.AddFactory(std::move(first));
        composite.AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{301, 303}, 3, &destroyed));
        // Adding nothing is refused by the return value and leaves the search below unaffected.
        EXPECT_FALSE(composite.AddFactory(nullptr));
        TXsdElement owner(nullptr, "Owner", 0, nullptr);
        EXPECT_EQ(composite.FindValue(300, &owner)->MaxLength, 1);
        // Both the factory nested in the first one and the later sibling list 301. The search goes
        // down into the first before moving on to the next, so the mark is 2 and not 3.
        EXPECT_EQ(composite.FindValue(301, &owner)->MaxLength, 2);
        EXPECT_EQ(composite.FindValue(303, &owner)->MaxLength, 3);
        EXPECT_EQ(composite.FindValue(304, &owner), nullptr);
        // A generated factory answers its own codes only.
        TCountingFactory alone({300}, 1, &destroyed);
        EXPECT_EQ(alone.CreateValue(XsdToken, &owner), nullptr);
        // FindValue on this factory stays within its codes as well: the built-in classes come from
        // the base CreateValue, which the override replaces.
        EXPECT_EQ(alone.FindValue(XsdToken, &owner), nullptr);
    }
    // The first factory, the one nested in it, the sibling and the one standing alone: each
    // destroyed exactly once.
    EXPECT_EQ(destroyed, 4);
}

TEST(XsdValueFactory, AskedAgainTheSameSubFactoriesAnswerInTheSameOrder)
{
    // The factory that answered a code is asked first the next time: the answers must not change,
    // whatever is asked in between or added later.
    int destroyed = 0;
    TXsdValueFactory composite;
    auto first = std::make_unique<TCountingFactory>(std::vector<int>{500}, 1, &destroyed);
    first->AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{501, 502, 5000}, 2, &destroyed));
    composite.AddFactory(std::move(first));
    composite.AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{501, 503}, 3, &destroyed));
    TXsdElement owner(nullptr, "Owner", 0, nullptr);
    // Code and expected mark. 501 is listed by two factories and belongs to the earlier, nested
    // one. The token is made by the composite itself and shows its own MaxLength of 255, not a
    // mark.
    const std::pair<int, int> answers[] = {{500, 1}, {501, 2}, {502, 2}, {503, 3}, {5000, 2}, {XsdToken, 255}};
    // The first round asks each code afresh, the later rounds ask again after other codes and a
    // miss came in between.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [code, mark] : answers) {
            const std::unique_ptr<TXsdValue> value = composite.FindValue(code, &owner);
            ASSERT_NE(value, nullptr) << code;
            EXPECT_EQ(value->MaxLength, mark) << code << " in round " << round;
            EXPECT_EQ(value->Owner, &owner);
        }
        // A code without an answer is asked in every round, as a miss must neither be taken for a
        // hit nor upset the codes that follow.
        EXPECT_EQ(composite.FindValue(-1, &owner), nullptr);
        // Added after the first round: it answers only the code that no factory before it does.
        const std::unique_ptr<TXsdValue> late = composite.FindValue(504, &owner);
        EXPECT_EQ(late != nullptr ? late->MaxLength : 0, round == 0 ? 0 : 4);
        // The newcomer lists 501 too, yet the next rounds must still get mark 2 for it, since it
        // stands last in the order.
        if (round == 0)
            composite.AddFactory(std::make_unique<TCountingFactory>(std::vector<int>{501, 504}, 4, &destroyed));
    }
}

TEST(XsdValueFactory, StructureDestroysTheTreeBeforeTheFactory)
{
    int destroyed = 0;
    bool factoryAliveWhenTreeDies = false;
    // Local classes cannot use the variables of the function around them, so the counter and the
    // flag are handed through as pointers.
    class TWatchedValue : public TXsdToken
    {
    public:
        TWatchedValue(TXsdAtom* owner, int* destroyed, bool* seen)
            : TXsdToken(owner), m_destroyed(destroyed), m_seen(seen)
        {
        }
        // Runs when the tree lets go of the value. A counter still at 0 means that the factory has
        // not been destroyed yet.
        ~TWatchedValue() override { *m_seen = *m_destroyed == 0; }

    private:
        int* m_destroyed;
        bool* m_seen;
    };
    class TWatchingFactory : public TCountingFactory
    {
    public:
        TWatchingFactory(int* destroyed, bool* seen)
            : TCountingFactory({}, 0, destroyed), m_destroyed(destroyed), m_seen(seen)
        {
        }
        std::unique_ptr<TXsdValue> CreateValue(int typeCode, TXsdAtom* owner) override
        {
            // Bypasses the list of codes in the base class, which is empty here, and answers 400
            // alone.
            return typeCode == 400 ? std::make_unique<TWatchedValue>(owner, m_destroyed, m_seen) : nullptr;
        }

    private:
        int* m_destroyed;
        bool* m_seen;
    };
    // Supplies the factory and the tree through the two virtual functions. Initialize is called on
    // the finished object, as a base constructor could not reach these overrides.
    class TWatchedSchema : public TXsdStructure
    {
    public:
        TWatchedSchema(int* destroyed, bool* seen) : m_destroyed(destroyed), m_seen(seen) {}
        std::unique_ptr<TXsdValueFactory> CreateValueFactory() override
        {
            return std::make_unique<TWatchingFactory>(m_destroyed, m_seen);
        }
        std::unique_ptr<TXsdDocument> CreateDocument() override
        {
            auto document = std::make_unique<TXsdDocument>("Root", this);
            document->Add<TXsdElement>("Leaf", 400);
            return document;
        }

    private:
        int* m_destroyed;
        bool* m_seen;
    };
    {
        TWatchedSchema schema(&destroyed, &factoryAliveWhenTreeDies);
        schema.Initialize();
        // Looking at the value is what makes it. Without this step no watched value would exist,
        // and the flag would stay false whatever the order of destruction.
        ASSERT_NE(static_cast<TXsdElement*>(schema.RootDocument->Child(0))->Value, nullptr);
    }
    EXPECT_TRUE(factoryAliveWhenTreeDies);
    // The structure made and destroyed a single factory.
    EXPECT_EQ(destroyed, 1);
}
