/*
 * Checks how a document owns its header, reports a missing number, recognises the same document,
 * answers currency questions and passes through the two document hooks. Most tests set header
 * columns on fresh documents and compare the answers with a table of cases. The hooks outlive a
 * single test, so their fixture removes them after each one.
 */
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/documents/DocumentHooks.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;

TEST(BasicDocumentTest, OwnsItsHeaderAndReachesThePartiesThroughIt)
{
    TBasicDocument document;
    EXPECT_EQ(document.GetTypeId(), 21);
    // The header is dereferenced further down, so the test stops here if it is null.
    ASSERT_NE(document.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(document.GetSubObjectCount(), 1);
    EXPECT_EQ(document.GetBasicDocumentData()->GetLinkColumn(), 2762);
    EXPECT_EQ(document.GetBasicDocumentData()->GetOwner(), &document);
    // The document's first property is the column that links it to its header, hence the same
    // number as the link column above.
    EXPECT_EQ(document.GetProperty(0)->GetColumnId(), 2762);
    const TBasicDocumentData& header = *document.GetBasicDocumentData();
    // These compare addresses: the document has to hand out the header's own party objects, not
    // copies.
    EXPECT_EQ(document.GetIssuer(), header.GetIssuer());
    EXPECT_EQ(document.GetRecipient(), header.GetRecipient());
    EXPECT_EQ(document.GetActualIssuers(), header.GetActualIssuers());
    EXPECT_EQ(document.GetThirdParties(), header.GetThirdParties());
    EXPECT_EQ(document.GetAuthorizedParties(), header.GetAuthorizedParties());
    // Without this line the comparisons above would also pass if both sides were null.
    EXPECT_NE(document.GetIssuer(), nullptr);
}

TEST(BasicDocumentTest, LightDocumentHasNoHeader)
{
    const TBasicDocument document(nullptr, 0, true);
    EXPECT_EQ(document.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(document.GetSubObjectCount(), 0);
    // The link column remains as a property although the header object it refers to is not
    // created.
    EXPECT_EQ(document.GetPropertyCount(), 1);
}

TEST(BasicDocumentTest, BlankNumberIsMissing)
{
    // Blank covers tabs as well as spaces. Outer spaces do not make a number missing, and a single
    // "." is enough to count as one.
    const struct
    {
        const char* serialNo;
        std::uint32_t flags;
    } cases[] = {{"", 1}, {"   ", 1}, {" \t ", 1}, {"A", 0}, {" 1/2024 ", 0}, {".", 0}};
    for (const auto& c : cases) {
        TBasicDocument document;
        document.Header<"serial_no">().SetValue(c.serialNo);
        // The quotes in the message make a failing case of spaces or tabs visible.
        EXPECT_EQ(document.GetMissingDataFlags(), c.flags) << '"' << c.serialNo << '"';
    }
}

TEST(BasicDocumentTest, SameNumberIgnoresCaseAndOuterSpacesUnlessDuplicate)
{
    // Only outer spaces are ignored: the doubled inner space in "A  1/2024" makes a different
    // number. A duplicate flag on either side is enough to prevent a match, and two blank numbers
    // do match.
    const struct
    {
        const char* a;
        const char* b;
        bool duplicateA;
        bool duplicateB;
        bool same;
    } cases[] = {
        {"A 1/2024", "a 1/2024 ", false, false, true},
        {"  FV/7", "fv/7", false, false, true},
        {"A 1/2024", "a 1/2024 ", true, false, false},
        {"A 1/2024", "a 1/2024 ", false, true, false},
        {"A 1/2024", "A 2/2024", false, false, false},
        {"A 1/2024", "A  1/2024", false, false, false},
        {"", " ", false, false, true},
    };
    for (const auto& c : cases) {
        TBasicDocument a;
        TBasicDocument b;
        a.Header<"serial_no">().SetValue(c.a);
        b.Header<"serial_no">().SetValue(c.b);
        a.Header<"duplicate">().SetValue(c.duplicateA);
        b.Header<"duplicate">().SetValue(c.duplicateB);
        // Asked in both directions, because the answer must not depend on which document is the
        // argument.
        EXPECT_EQ(a.IsDuplicateOf(b), c.same) << c.a << " | " << c.b;
        EXPECT_EQ(b.IsDuplicateOf(a), c.same) << c.a << " | " << c.b;
    }
}

TEST(BasicDocumentTest, OtherObjectsAreNeverTheSameDocument)
{
    TBasicDocument document;
    // The customer gets the same text as its name, so a comparison by text alone would wrongly
    // match.
    document.Header<"serial_no">().SetValue("ACME");
    TCustomer customer;
    customer.Prop<"name">().SetValue("ACME");
    TProduct product;
    EXPECT_FALSE(document.IsDuplicateOf(customer));
    EXPECT_FALSE(document.IsDuplicateOf(product));
    // The document's own header holds the very same number, yet it is not a document.
    EXPECT_FALSE(document.IsDuplicateOf(*document.GetBasicDocumentData()));
}

// One row of the currency test: the first five fields are written to the header, the last five are
// the expected answers.
struct TCurrencyCase
{
    std::uint32_t base;
    bool recalc;
    std::uint32_t recalcCurrency;
    bool render;
    std::uint32_t visibility;
    bool home;
    bool recalculated;
    bool renders;
    bool onlyRecalculated;
    bool both;
};

TEST(BasicDocumentTest, CurrencyQuestionsFollowTheHeader)
{
    // Currency 1 is the home currency, and base 0 behaves like it. With base 2, home amounts
    // appear only if recalculation is on and goes into 1. Recalculation needs a target other than
    // 0 that differs from the base, so 1 into 1 does not count. Visibility 1 shows both values and
    // 2 only the recalculated ones; 0 and 7 answer false to both questions although the
    // recalculation is still rendered.
    const TCurrencyCase cases[] = {
        // base, recalc, into, render, visibility -> home, recalculated, renders, only, both
        {1, false, 0, true, 1, true, false, false, false, false},
        {1, false, 2, true, 1, true, false, false, false, false},
        {2, true, 1, true, 1, true, true, true, false, true},
        {1, true, 1, true, 1, true, false, false, false, false},
        {2, true, 3, true, 1, false, true, true, false, true},
        {2, true, 3, true, 2, false, true, true, true, false},
        {2, true, 3, true, 0, false, true, true, false, false},
        {2, true, 3, true, 7, false, true, true, false, false},
        {2, true, 3, false, 2, false, true, false, false, false},
        {0, true, 1, true, 1, true, false, false, false, false},
        {2, true, 0, true, 1, false, false, false, false, false},
        {2, false, 1, true, 1, false, false, false, false, false},
        {1, true, 2, true, 2, true, true, true, true, false},
    };
    for (const TCurrencyCase& c : cases) {
        // A new document for each case, so no column keeps a value from the case before.
        TBasicDocument document;
        document.Header<"base_currency">().SetValue(c.base);
        document.Header<"recalc_between_currencies">().SetValue(c.recalc);
        document.Header<"recalc_currency">().SetValue(c.recalcCurrency);
        document.Header<"render_currency_recalc">().SetValue(c.render);
        document.Header<"currency_recalc_visibility">().SetValue(c.visibility);
        // Adds the inputs to a failure message, since the expectations below are the same lines
        // for each case.
        SCOPED_TRACE(std::to_string(c.base) + (c.recalc ? " -> " : " / ") + std::to_string(c.recalcCurrency) +
                     " render " + std::to_string(c.render) + " visibility " + std::to_string(c.visibility));
        EXPECT_EQ(document.HasHomeCurrencyAmounts(), c.home);
        EXPECT_EQ(document.IsRecalculatedBetweenCurrencies(), c.recalculated);
        EXPECT_EQ(document.RendersCurrencyRecalculation(), c.renders);
        EXPECT_EQ(document.RendersRecalculatedValuesOnly(), c.onlyRecalculated);
        EXPECT_EQ(document.RendersBaseAndRecalculatedValues(), c.both);
    }
}

// A document class that recalculates whatever its header says.
class TAlwaysRecalculated : public TBasicDocument
{
public:
    bool IsRecalculatedBetweenCurrencies() const override { return true; }
};

TEST(BasicDocumentTest, RenderingQuestionsAskTheOverriddenRecalculation)
{
    // No currencies are set here, so a positive answer has to come through the virtual call and
    // not from the header's columns.
    TAlwaysRecalculated document;
    document.Header<"currency_recalc_visibility">().SetValue(2);
    EXPECT_TRUE(document.RendersCurrencyRecalculation());
    EXPECT_TRUE(document.RendersRecalculatedValuesOnly());
    EXPECT_FALSE(document.RendersBaseAndRecalculatedValues());
}

// Gives each hook test two documents and two logs of the pairs its hooks received. TearDown
// removes both hooks because the lambdas capture the fixture: a hook left behind would write into
// a destroyed object.
class DocumentHooksTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SetDerivedDocumentHook({});
        SetPreparedDocumentHook({});
    }

    TBasicDocument source;
    TBasicDocument target;
    // Addresses are recorded instead of copies, so a test can prove that the hook got the very
    // same documents.
    std::vector<std::pair<const TBasicDocument*, const TBasicDocument*>> derived;
    std::vector<std::pair<const TBasicDocument*, const TBasicDocument*>> prepared;
};

TEST_F(DocumentHooksTest, WithoutHooksNotifiersDoNothing)
{
    source.Header<"remarks">().SetValue("x");
    NotifyDerivedDocument(source, target);
    NotifyPreparedDocument(target, source);
    // The source keeps its text and the target stays empty, so nothing was copied between them.
    EXPECT_EQ(source.Header<"remarks">().GetValue(), "x");
    EXPECT_EQ(target.Header<"remarks">().GetValue(), "");
}

TEST_F(DocumentHooksTest, HooksReceiveSourceThenTarget)
{
    SetDerivedDocumentHook([this](const TBasicDocument& s, TBasicDocument& d) { derived.emplace_back(&s, &d); });
    SetPreparedDocumentHook([this](const TBasicDocument& s, TBasicDocument& p) {
        prepared.emplace_back(&s, &p);
        // Writes to the second argument, which shows that a hook can change the prepared document.
        p.Header<"remarks">().SetValue("default remarks");
    });
    NotifyDerivedDocument(source, target);
    // This notifier takes the prepared document first, yet its hook receives the source first; the
    // checks on prepared below pin that swap down.
    NotifyPreparedDocument(target, source);
    // The size is asserted before the first element is read, as indexing an empty vector is
    // undefined.
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(derived[0].first, &source);
    EXPECT_EQ(derived[0].second, &target);
    ASSERT_EQ(prepared.size(), 1u);
    EXPECT_EQ(prepared[0].first, &source);
    EXPECT_EQ(prepared[0].second, &target);
    // The text is on the target and the source is untouched, which confirms the order of the
    // arguments once more.
    EXPECT_EQ(target.Header<"remarks">().GetValue(), "default remarks");
    EXPECT_EQ(source.Header<"remarks">().GetValue(), "");

    // An empty hook removes it.
    SetDerivedDocumentHook({});
    // The log still holds the one entry from before, so the second notification reached no hook.
    NotifyDerivedDocument(source, target);
    EXPECT_EQ(derived.size(), 1u);
}

} // namespace
