#pragma once

#include "shared/protocol/KsefStatus.h"

#include <cstdint>
#include <string_view>
#include <vector>

// What the invoice window's KSeF commands check before an operation, without Qt: which kinds show
// the KSeF button and its visualisation, which KSeF takes at all, and the steps before sending, a technical correction,
// making an invoice offline or fetching its UPO, in the order the window runs them. Messages are
// keys of section KSEF2COMMONS.
namespace Clientsales {

// The KSeF button and its commands (kinds with a KSeF footer, and VAT RR invoices).
bool HasKsefEntry(std::uint32_t kind);
// The kinds KSeF takes: as FA(3), or a VAT RR invoice as FA_RR(1).
bool IsKsefDocumentKind(std::uint32_t kind);
// The visualisation shows FA(3) documents, which a VAT RR invoice and a correction of one (both
// FA_RR(1)) are not.
bool HasKsefVisualization(std::uint32_t kind, bool rrCorrection);

// The KSeF button's commands, in its menu's order.
enum class TKsefCommand {
    Visualization,
    Structure,
    SaveXml,
    Send,
    TechnicalCorrection,
    Offline,
    Status,
    RetrieveUpo,
    ShowUpo,
};

// Whether the menu's command is enabled for an invoice of that KSeF status: the status window once
// KSeF or the buyer holds the invoice in any state, the UPO commands once KSeF has it (an invoice
// issued offline and never sent has no UPO).
bool KsefCommandEnabled(TKsefCommand command, Protocol::TKsefStatus status);

enum class TKsefOperation {
    // Visualisation, structure, XML, status, showing the UPO: nothing changes.
    ReadOnly,
    Send,
    TechnicalCorrection,
    Offline,
    RetrieveUpo,
};

struct TKsefOperationFacts
{
    std::uint32_t kind = 0;
    bool duplicate = false;
    bool readOnly = false;
    Protocol::TKsefStatus ksefStatus = Protocol::TKsefStatus::None;
    bool offline = false;
    bool offlineHashBlank = true;
    bool stored = false;
};

enum class TKsefStepKind {
    // Shows the error and stops.
    Error,
    // Stops without a word.
    Stop,
    // The window's quiet validation of its input; a failure stops.
    Validate,
    // Asks; No stops.
    Confirm,
    // Clears every KSeF value of the document.
    ResetKsef,
    // Saves the document; a failure stops.
    Save,
};

struct TKsefStep
{
    TKsefStepKind Kind;
    // The message or question of Error and Confirm.
    std::string_view Key = {};

    bool operator==(const TKsefStep&) const = default;
};

// The steps, in order; the operation goes on when the last step ran and did not stop.
std::vector<TKsefStep> PrepareKsefOperation(const TKsefOperationFacts& facts, TKsefOperation operation);

} // namespace Clientsales
