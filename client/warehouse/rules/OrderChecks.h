#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// What the order window checks before a checked save, in the order it asks, without Qt: the blank
// number (a refusal that ends the list), the purchaser's, seller's and items' blanks (a question,
// none for a draft, a refusal with the warning while a command needs complete data), the domestic
// purchaser's VAT number (a question) and items off the rate the transaction prescribes (a question
// of the invoice base's section). The server's date check is the editor's, before all of them.
// Any thread; no failures.
namespace Clientwarehouse {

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

// The blank number: a refusal, and the only check then.
Clientcommons::TDocumentCheck NoSerialNoCheck();

// Appends the failing blanks in table order: none for a draft, each asked, or refused while strict;
// false once one refused, which ends the list.
bool AppendBlankChecks(std::span<const Clientcommons::TBlankCheck> blanks, std::uint32_t missingDataFlags,
                       bool strict, bool draft, std::vector<Clientcommons::TDocumentCheck>& failing);

// The checks that fail, in order; a refusal ends the list.
std::vector<Clientcommons::TDocumentCheck> FailingOrderChecks(const TOrderCheckFacts& facts);

TOrderCheckFacts OrderCheckFactsOf(const Gxdataspace::TOrder& order, bool strict);

} // namespace Clientwarehouse
