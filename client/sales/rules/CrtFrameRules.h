#pragma once

#include <cstdint>

// What the corrected-invoice frame of the correction windows shows and which invoices its search
// offers, without Qt: the date of sale shows for a note and for a legacy correction invoice, and
// follows the issue date for an exempt seller's legacy dates; the KSeF number shows where the
// window asks for it and takes input only in a current-layout correction invoice. Any thread.
namespace Clientsales {

struct TCrtFrameFacts
{
    bool searchEnabled = true;
    bool showKsefNumber = false;
    bool correctionInvoice = false; // else a correction note
    bool legacyLayout = false;
    bool exempted = false;
    bool legacyExemptedDates = false;

    bool operator==(const TCrtFrameFacts&) const = default;
};

struct TCrtFrameControls
{
    bool searchShown = false;
    bool dateOfSaleShown = false;
    bool dateOfSaleEnabled = false;
    bool ksefNoShown = false;
    bool ksefNoEnabled = false;

    bool operator==(const TCrtFrameControls&) const = default;
};

TCrtFrameControls CrtFrameControlsOf(const TCrtFrameFacts& facts);
// The corrected invoice's date of sale is its issue date.
bool CrtSaleDateFollowsIssueDate(const TCrtFrameFacts& facts);
// The kinds the search lists, one bit per kind: the corrected kind when it is one (1-25), else none,
// which lists every kind.
std::uint32_t CrtPickKindFilter(std::uint32_t correctedKind);

} // namespace Clientsales
