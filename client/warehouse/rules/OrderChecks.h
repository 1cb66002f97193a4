#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// What the order window checks before a checked save, in the order it asks, without Qt: the blank
// number (a refusal that ends the list), the purchaser's, seller's and items' blanks (a question,
// none for a draft, a refusal with the warning while a command needs complete data), the domestic
// purchaser's VAT number (a question) and items off the rate the transaction prescribes (a question
// of the invoice base's section). The server's date check is left out, as in the invoice window.
// Any thread; no failures.
namespace Clientwarehouse {

enum class TOrderCheckAnswer {
    // Shown as an error; the save stops.
    Refuse,
    // A Yes/No question; No stops.
    Ask,
};

// The tab a failing check opens.
enum class TOrderPage { Order, Products };

struct TOrderCheck
{
    TOrderCheckAnswer answer;
    // A key of the order window's section, but for FixedTaxRateWarning (the invoice base's, with the
    // rate's text for its %s).
    const char* key;
    TOrderPage page;

    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TOrderCheck& other) const
    {
        return answer == other.answer && std::string_view(key) == other.key && page == other.page;
    }
};

struct TOrderCheckFacts
{
    std::uint32_t missingDataFlags = 0;
    std::uint32_t status = 0;
    // A printout or an operation needs complete data: missing data refuses, never asks.
    bool strict = false;
    bool undefinedRecipient = false;
    std::uint32_t territoriality = 0;
    std::string purchaserNip;
    bool deviatesFromFixedRate = false;
};

inline constexpr std::uint32_t OrderMissingSerialNo = 1;

// A missing-data bit of a document's parties or items: asked, unless a draft keeps it silently, or
// refused with its warning where complete data is needed.
struct TBlankCheck
{
    std::uint32_t bit;
    const char* promptKey;
    const char* warningKey;
    TOrderPage page;
};

// Appends the failing blanks in table order; false once one refused, which ends the list.
bool AppendBlankChecks(std::span<const TBlankCheck> blanks, std::uint32_t missingDataFlags, bool strict, bool draft,
                       std::vector<TOrderCheck>& failing);

// The checks that fail, in order; a refusal ends the list.
std::vector<TOrderCheck> FailingOrderChecks(const TOrderCheckFacts& facts);

TOrderCheckFacts OrderCheckFactsOf(const Gxdataspace::TOrder& order, bool strict);

} // namespace Clientwarehouse
