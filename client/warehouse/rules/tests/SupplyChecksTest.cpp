// The supply window's checks as tables: draft, awaiting and strict supplies against each
// missing-data flag in the supplier, receiver, items order, the number refused before everything,
// and the facts read from a real supply (an undefined supplier lacks nothing).
#include "client/warehouse/rules/SupplyChecks.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/supplies/Supply.h"

#include <gtest/gtest.h>

namespace SupplyChecksTest {
namespace {

using namespace Clientwarehouse;
using Gxdataspace::TSupply;
using A = Clientcommons::TCheckAnswer;
using P = Clientcommons::TDocumentPage;
using Clientcommons::TDocumentCheck;

constexpr std::uint32_t Draft = 1;
constexpr std::uint32_t Awaiting = 2;
constexpr std::uint32_t Completed = 3;

TEST(SupplyChecksTest, EachFlagByStatusAndStrictness)
{
    const struct
    {
        const char* name;
        std::uint32_t flags;
        std::uint32_t status;
        bool strict;
        std::vector<TDocumentCheck> expected;
    } cases[] = {
        {"nothing missing", 0, Awaiting, true, {}},
        {"number, draft", OrderMissingSerialNo, Draft, false, {{A::Refuse, "", "ErrorNoSerialNo"}}},
        {"number before the rest", OrderMissingSerialNo | TSupply::MissingSupplier, Awaiting, true,
         {{A::Refuse, "", "ErrorNoSerialNo"}}},
        {"supplier, draft", TSupply::MissingSupplier, Draft, false, {}},
        {"supplier, awaiting", TSupply::MissingSupplier, Awaiting, false,
         {{A::Ask, "SupplierBlanksPrompt", "SupplierBlanksWarn"}}},
        {"supplier, strict draft", TSupply::MissingSupplier, Draft, true,
         {{A::Refuse, "SupplierBlanksPrompt", "SupplierBlanksWarn"}}},
        {"receiver, completed", TSupply::MissingIssuer, Completed, false,
         {{A::Ask, "IssuerBlanksPrompt", "IssuerBlanksWarn"}}},
        {"receiver, strict", TSupply::MissingIssuer, Draft, true,
         {{A::Refuse, "IssuerBlanksPrompt", "IssuerBlanksWarn"}}},
        {"items, draft", TSupply::MissingItems, Draft, false, {}},
        {"items, awaiting", TSupply::MissingItems, Awaiting, false,
         {{A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"items, strict", TSupply::MissingItems, Awaiting, true,
         {{A::Refuse, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"all blanks in order", TSupply::MissingItems | TSupply::MissingIssuer | TSupply::MissingSupplier, Awaiting,
         false,
         {{A::Ask, "SupplierBlanksPrompt", "SupplierBlanksWarn"},
          {A::Ask, "IssuerBlanksPrompt", "IssuerBlanksWarn"},
          {A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"strict stops at the first", TSupply::MissingItems | TSupply::MissingIssuer, Awaiting, true,
         {{A::Refuse, "IssuerBlanksPrompt", "IssuerBlanksWarn"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailingSupplyChecks({c.flags, c.status, c.strict}), c.expected) << c.name;
}

TEST(SupplyChecksTest, FactsComeFromTheSupply)
{
    Gxdataspace::RegisterDataModel();
    TSupply supply;
    supply.GetSupplyData()->Prop<"status">().SetValue(Awaiting);
    TSupplyCheckFacts facts = SupplyCheckFactsOf(supply, true);
    EXPECT_EQ(facts.status, Awaiting);
    EXPECT_TRUE(facts.strict);
    EXPECT_TRUE(facts.missingDataFlags & OrderMissingSerialNo);
    EXPECT_TRUE(facts.missingDataFlags & TSupply::MissingSupplier);
    supply.Header<"undefined_recipient">().SetValue(true);
    facts = SupplyCheckFactsOf(supply, false);
    EXPECT_FALSE(facts.strict);
    EXPECT_FALSE(facts.missingDataFlags & TSupply::MissingSupplier) << "an undefined supplier lacks nothing";
}

} // namespace
} // namespace SupplyChecksTest
