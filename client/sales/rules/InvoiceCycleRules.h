#pragma once

#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TInvoiceCycleBase;
class TSaleDocument;
} // namespace Gxdataspace

// What the cyclic invoice window decides without Qt: the kind list it shows for the cycle's kind
// and the row it selects, the VAT kind chosen into the cycle, the checks that refuse saving and
// generating in the order they are made, and what follows the purchasers and payment terms. GUI
// thread (the settings); no failures.
namespace Clientsales {

enum class TCycleKindList { Vat, Margin, Receipt, None };

// The VAT list for VAT, VAT MP and pro forma, the margin list for 9, the receipt list for 7.
TCycleKindList CycleKindListOf(Gxdataspace::TDocumentType kind);
// The VAT list's row of the kind: 0 VAT, 1 VAT MP, 2 pro forma; 0 for any other kind.
int CycleVatRowOf(Gxdataspace::TDocumentType kind);
// The VAT list's row becomes the kind of a cycle with the regular template; other rows and
// templates change nothing. True when the kind was stored.
bool ApplyCycleVatRow(Gxdataspace::TInvoiceCycleBase& cycle, int row);
// The user chose the row: it is applied, and the kind's default remarks, unless blank, replace the
// template's. True when they did.
bool ChooseCycleVatRow(Gxdataspace::TInvoiceCycleBase& cycle, int row, Companysettings::TMySettings& settings);

// The error key that refuses a template with these missing-data flags: the seller's gap first,
// then the rows'; null when neither is missing.
const char* CycleTemplateRefusal(std::uint32_t missingDataFlags);

struct TCycleGenerationFacts
{
    std::int32_t seqNoMode = 0;
    // Purchasers not marked deleted, and the ticked rows of the list.
    int purchasers = 0;
    bool selectedOnly = false;
    int ticked = 0;
};

// The error key that stops a generation before its question: numbering not automatic, no
// purchaser, none ticked when only the ticked ones are asked for; null when it may go on.
const char* CycleGenerationRefusal(const TCycleGenerationFacts& facts);

struct TCyclePurchasersState
{
    bool delayedOwnershipShown = false;
    // The number the purchasers' page names.
    int purchasers = 0;
    bool operator==(const TCyclePurchasersState&) const = default;
};

// The delayed-ownership box shows while the template is paid in cash or by transfer.
TCyclePurchasersState CyclePurchasersStateOf(const Gxdataspace::TSaleDocument& invoiceTemplate, int rows);

} // namespace Clientsales
