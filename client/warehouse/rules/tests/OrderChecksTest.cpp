// The order window's checks as tables: draft, offer and strict orders against each missing-data
// flag, the number refused before everything, the VAT number asked only of a defined domestic
// purchaser, the fixed rate's question last, and the facts read from a real order.
#include "client/warehouse/rules/OrderChecks.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/parties/Customer.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TOrder;
using A = Clientcommons::TCheckAnswer;
using P = Clientcommons::TDocumentPage;
using Clientcommons::TDocumentCheck;

// Draft is the lenient status: unless the order is strict, its blanks raise no question. Offer and
// Confirmed are treated alike in the cases below.
constexpr std::uint32_t Draft = 1;
constexpr std::uint32_t Offer = 4;
constexpr std::uint32_t Confirmed = 8;

struct TOrderCheckCase
{
    const char* name;
    std::uint32_t flags;
    std::uint32_t status;
    bool strict;
    // The checks in the order they are asked; an empty list lets the order through. A check that
    // names no page relies on the default one, while the items' check names its own.
    std::vector<TDocumentCheck> expected;
};

TEST(OrderChecksTest, EachFlagByStatusAndStrictness)
{
    // A missing number refuses at any status. For the other flags a draft is silent, a later
    // status asks, and a strict order refuses even as a draft. Questions add up, but a refusal
    // ends the list: with issuer and items both missing, a strict order reports only the seller.
    const TOrderCheckCase cases[] = {
        {"nothing missing", 0, Confirmed, false, {}},
        {"number, draft", OrderMissingSerialNo, Draft, false, {{A::Refuse, "", "ErrorNoSerialNo"}}},
        {"number before the rest", OrderMissingSerialNo | TOrder::MissingRecipient, Offer, true,
         {{A::Refuse, "", "ErrorNoSerialNo"}}},
        {"purchaser, draft", TOrder::MissingRecipient, Draft, false, {}},
        {"purchaser, offer", TOrder::MissingRecipient, Offer, false,
         {{A::Ask, "PurchaserBlanksPrompt", "PurchaserBlanksWarn"}}},
        {"purchaser, strict draft", TOrder::MissingRecipient, Draft, true,
         {{A::Refuse, "PurchaserBlanksPrompt", "PurchaserBlanksWarn"}}},
        {"seller, draft", TOrder::MissingIssuer, Draft, false, {}},
        {"seller, offer", TOrder::MissingIssuer, Offer, false,
         {{A::Ask, "SellerBlanksPrompt", "SellerBlanksWarn"}}},
        {"seller, strict", TOrder::MissingIssuer, Confirmed, true,
         {{A::Refuse, "SellerBlanksPrompt", "SellerBlanksWarn"}}},
        {"items, draft", TOrder::MissingItems, Draft, false, {}},
        {"items, offer", TOrder::MissingItems, Offer, false,
         {{A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"items, strict", TOrder::MissingItems, Offer, true,
         {{A::Refuse, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"all blanks in order", TOrder::MissingItems | TOrder::MissingIssuer | TOrder::MissingRecipient, Confirmed,
         false,
         {{A::Ask, "PurchaserBlanksPrompt", "PurchaserBlanksWarn"},
          {A::Ask, "SellerBlanksPrompt", "SellerBlanksWarn"},
          {A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items}}},
        {"strict stops at the first", TOrder::MissingItems | TOrder::MissingIssuer, Confirmed, true,
         {{A::Refuse, "SellerBlanksPrompt", "SellerBlanksWarn"}}},
    };
    for (const TOrderCheckCase& c : cases) {
        // Facts are rebuilt for every case. The purchaser's number stays empty, and an empty
        // number is not questioned, so the lists hold only what the flags cause.
        TOrderCheckFacts facts;
        facts.missingDataFlags = c.flags;
        facts.status = c.status;
        facts.strict = c.strict;
        EXPECT_EQ(FailingOrderChecks(facts), c.expected) << c.name;
    }
}

TEST(OrderChecksTest, TheVatNumberIsAskedOfADefinedDomesticPurchaserOnly)
{
    // The first two rows differ only in the number. 1234567890 fails the checksum, as its weighted
    // sum 230 leaves 10 modulo 11; 5260250274 gives 169, which leaves 4, its last digit. The
    // invalid number is then repeated with one other fact changed each time: an undefined
    // purchaser or a territoriality other than 0 drops the question. A country prefix also passes.
    const struct
    {
        const char* nip;
        bool undefined;
        std::uint32_t territoriality;
        bool asked;
    } cases[] = {
        {"1234567890", false, 0, true},  {"5260250274", false, 0, false}, {"", false, 0, false},
        {"1234567890", true, 0, false},  {"1234567890", false, 1, false}, {"1234567890", false, 2, false},
        {"DE123456789", false, 0, false},
    };
    for (const auto& c : cases) {
        TOrderCheckFacts facts;
        // Set explicitly so that the case does not depend on the default status or on how a draft
        // is treated.
        facts.status = Confirmed;
        facts.purchaserNip = c.nip;
        facts.undefinedRecipient = c.undefined;
        facts.territoriality = c.territoriality;
        // The question has no warning key and names no page.
        const TDocumentCheck nip{A::Ask, "InvalidNIPPrompt", ""};
        const std::vector<TDocumentCheck> expected =
            c.asked ? std::vector<TDocumentCheck>{nip} : std::vector<TDocumentCheck>{};
        EXPECT_EQ(FailingOrderChecks(facts), expected) << c.nip << " " << c.undefined << " " << c.territoriality;
    }
}

TEST(OrderChecksTest, TheFixedRateIsAskedLast)
{
    // Three checks fail together and all are questions, so none cuts the list short and their
    // order becomes visible: blanks, VAT number, fixed rate. The last one points to the items
    // page.
    TOrderCheckFacts facts;
    facts.status = Offer;
    facts.missingDataFlags = TOrder::MissingItems;
    facts.purchaserNip = "1234567890";
    facts.deviatesFromFixedRate = true;
    EXPECT_EQ(FailingOrderChecks(facts),
              (std::vector<TDocumentCheck>{{A::Ask, "ProductsBlanksPrompt", "ProductsBlanksWarn", P::Items},
                                           {A::Ask, "InvalidNIPPrompt", ""},
                                           {A::Ask, "FixedTaxRateWarning", "", P::Items}}));
}

TEST(OrderChecksTest, FactsComeFromTheOrder)
{
    // Must come before the order is constructed, as its parts are created from the registered
    // model. This test has no fixture to do it.
    Gxdataspace::RegisterDataModel();
    TOrder order;
    // The values set here differ from zero, so a fact left unread would not match by accident.
    order.GetOrderData()->Prop<"status">().SetValue(2u);
    order.GetOrderData()->Prop<"territoriality">().SetValue(1u);
    order.Header<"undefined_recipient">().SetValue(true);
    order.GetRecipient()->Prop<"nip">().SetValue("123");
    // Strictness is passed in by the caller, not read from the order.
    const TOrderCheckFacts facts = OrderCheckFactsOf(order, true);
    EXPECT_EQ(facts.status, 2u);
    EXPECT_EQ(facts.territoriality, 1u);
    EXPECT_TRUE(facts.undefinedRecipient);
    EXPECT_TRUE(facts.strict);
    EXPECT_EQ(facts.purchaserNip, "123");
    // The order was given neither a number nor an issuer, so both flags must be raised; each is
    // masked out separately because the flags share one integer.
    EXPECT_TRUE(facts.missingDataFlags & OrderMissingSerialNo);
    EXPECT_TRUE(facts.missingDataFlags & TOrder::MissingIssuer);
    EXPECT_FALSE(facts.missingDataFlags & TOrder::MissingRecipient) << "an undefined purchaser lacks nothing";
}

} // namespace
