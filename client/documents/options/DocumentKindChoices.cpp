/*
 * Maps list positions in the sales windows to protocol codes and back, using fixed tables whose
 * order is the order of the entries on screen. The filter, the corrected kinds and the calculation
 * method each translate a position to a number, with 0 standing for no particular choice.
 * Reordering a table therefore changes what a position means and has to go together with the
 * window that shows it.
 */
#include "client/documents/options/DocumentKindChoices.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <array>

namespace Clientdocuments {

namespace {

using Protocol::Code;
using Protocol::TDocumentKind;

// The position in the array is the filter entry. The leading 0 stands for all kinds, so it takes
// entry 0 and shifts VAT to entry 1.
constexpr std::array<std::uint32_t, 11> FilterKinds{0,
                                                    Code(TDocumentKind::Vat),
                                                    Code(TDocumentKind::VatMp),
                                                    Code(TDocumentKind::VatRr),
                                                    Code(TDocumentKind::Margin),
                                                    Code(TDocumentKind::Receipt),
                                                    Code(TDocumentKind::CorrectingInvoice),
                                                    Code(TDocumentKind::CorrectingNote),
                                                    Code(TDocumentKind::Internal),
                                                    Code(TDocumentKind::DailyReport),
                                                    Code(TDocumentKind::ProForma)};

constexpr TKindColour DarkBlue{0x00, 0x00, 0x81};
// By kind 0-10.
constexpr std::array<TKindColour, 11> KindColours{
    DarkBlue, DarkBlue, DarkBlue, TKindColour{0x00, 0x81, 0x00}, TKindColour{0xA8, 0x60, 0x00},
    TKindColour{0x80, 0x00, 0x00}, TKindColour{0x50, 0x50, 0x50}, DarkBlue, DarkBlue, DarkBlue, DarkBlue};

constexpr std::array<std::uint32_t, 4> CorrectedKinds{Code(TDocumentKind::Vat), Code(TDocumentKind::VatMp),
                                                      Code(TDocumentKind::Margin),
                                                      Code(TDocumentKind::VatRr)};

// Bounds both directions of the method mapping, which is a plain shift by one: entries 0 to 2
// against methods 1 to 3.
constexpr std::uint32_t LastInvoiceMode = 3;

} // namespace

std::uint32_t DocumentKindOfFilterEntry(int entry)
{
    // Entry 0 and negative entries, such as a combo without a selection, both give 0, meaning no
    // filter by kind.
    if (entry < 1 || entry >= static_cast<int>(FilterKinds.size()))
        return 0;
    return FilterKinds[static_cast<std::size_t>(entry)];
}

std::optional<int> FilterEntryOfDocumentKind(std::uint32_t kind)
{
    // Searching the same table keeps this the inverse of the lookup above; kind 0 is found at
    // entry 0.
    const auto found = std::find(FilterKinds.begin(), FilterKinds.end(), kind);
    if (found == FilterKinds.end())
        return std::nullopt;
    return static_cast<int>(found - FilterKinds.begin());
}

TKindColour DocumentKindColor(std::uint32_t kind)
{
    return kind < KindColours.size() ? KindColours[kind] : KindColours[0];
}

std::span<const std::uint32_t> CorrectedInvoiceKinds()
{
    // The span points into a constant of static storage, so callers may keep it.
    return CorrectedKinds;
}

std::uint32_t CorrectedInvoiceKindOf(std::span<const bool> checked)
{
    // Both sizes bound the loop, so a shorter or longer list of buttons is accepted and the
    // surplus is ignored. With only the third button checked, i is 2 and the margin kind comes
    // back.
    for (std::size_t i = 0; i < checked.size() && i < CorrectedKinds.size(); ++i) {
        if (checked[i])
            return CorrectedKinds[i];
    }
    return 0;
}

std::uint32_t InvoiceModeOfEntry(int entry)
{
    // Entry 2 gives 3, while entry 3 and -1 give 0.
    return entry >= 0 && entry < static_cast<int>(LastInvoiceMode) ? static_cast<std::uint32_t>(entry) + 1 : 0;
}

std::optional<int> EntryOfInvoiceMode(std::uint32_t mode)
{
    if (mode < 1 || mode > LastInvoiceMode)
        return std::nullopt;
    return static_cast<int>(mode) - 1;
}

} // namespace Clientdocuments
