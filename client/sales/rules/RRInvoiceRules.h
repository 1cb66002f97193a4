#pragma once

#include "client/commons/documentchecks/DocumentChecks.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {
class TRRInvoice;
} // namespace Gxdataspace

// What the VAT RR invoice window decides without widgets: the captions of its two party groups and
// the role of the counterparty's frame by who prints the invoice, the counterparty's numbers it
// asks about before a save (in order) and what the advanced dialog writes back. Any thread; no failures.
namespace Clientsales {

// Printed by the purchaser (0): the own company is the purchaser and the farmer supplier, in the
// frame's supplier role (2), is the recipient, picked from the suppliers (relation range 2); printed
// by the supplier the other way round, the purchaser picked from the purchasers (1).
struct TRRPartyGroups
{
    const char* issuerCaptionKey = "";
    const char* recipientCaptionKey = "";
    int recipientFrameRole = 0;
    int recipientPickRange = 1;
    // The keys are compared as texts: equal literals need not share an address.
    bool operator==(const TRRPartyGroups& other) const
    {
        return std::string_view(issuerCaptionKey) == other.issuerCaptionKey &&
               std::string_view(recipientCaptionKey) == other.recipientCaptionKey &&
               recipientFrameRole == other.recipientFrameRole && recipientPickRange == other.recipientPickRange;
    }
};
TRRPartyGroups RRPartyGroupsOf(std::uint32_t printedBy);

// The questions about the counterparty's numbers, their keys in the window's section.
namespace RRNumberCheck {
inline constexpr Clientcommons::TDocumentCheck InvalidSupplierNip{Clientcommons::TCheckAnswer::Ask,
                                                                  "InvalidSupplierNIPPrompt", ""};
inline constexpr Clientcommons::TDocumentCheck InvalidSupplierPesel{Clientcommons::TCheckAnswer::Ask,
                                                                    "InvalidSupplierPESELPrompt", ""};
inline constexpr Clientcommons::TDocumentCheck InvalidPurchaserNip{Clientcommons::TCheckAnswer::Ask,
                                                                   "InvalidPurchaserNIPPrompt", ""};
} // namespace RRNumberCheck

// Printed by the purchaser: the supplier's NIP, then the supplier's PESEL; otherwise the
// purchaser's NIP alone. An empty number passes. The window asks in this order and stops at a No.
std::vector<Clientcommons::TDocumentCheck> FailingRRNumberChecks(std::uint32_t printedBy, const std::string& supplierNip,
                                                  const std::string& supplierPesel,
                                                  const std::string& purchaserNip);
// The same for the invoice's seller (the supplier) and purchaser.
std::vector<Clientcommons::TDocumentCheck> FailingRRNumberChecksOf(const Gxdataspace::TRRInvoice& invoice);

// What the advanced dialog holds on OK.
struct TRRAdvancedValues
{
    std::uint32_t printedBy = 0;
    std::uint32_t calculationMode = 3;
    Velmocommons::TDateTime duplicateDate = 0;
};
// printed_by and calculation_mode always; duplicate_date only for a duplicate.
void ApplyRRAdvanced(Gxdataspace::TRRInvoice& invoice, const TRRAdvancedValues& values);

} // namespace Clientsales
