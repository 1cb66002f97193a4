#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The small document lists of the sales windows, without widgets: the invoices list's kind filter
// and the text colour of each kind, the kinds a new correction may correct, and the calculation
// method combo. Any thread.
namespace Clientdocuments {

// The filter's entries 0-10 by document kind: all, VAT, VAT MP, VAT RR, margin, receipt,
// correction, correction note, internal, daily sales summary, pro forma.
std::uint32_t DocumentKindOfFilterEntry(int entry);
// The entry of a kind 0-10; none for kinds 11 and above.
std::optional<int> FilterEntryOfDocumentKind(std::uint32_t kind);

struct TKindColour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    bool operator==(const TKindColour&) const = default;
};
// The text colour of a document kind 0-10 (kinds above 10 take the colour of 0).
TKindColour DocumentKindColor(std::uint32_t kind);

// The kinds of invoice a correction corrects, in the order of the window's radio buttons:
// VAT, VAT MP, margin, VAT RR.
std::span<const std::uint32_t> CorrectedInvoiceKinds();
// The kind of the first checked radio button; 0 when none is.
std::uint32_t CorrectedInvoiceKindOf(std::span<const bool> checked);

// The calculation method of the combo's entries 0-2: 1 net, 2 gross, 3 mixed; 0 for no entry.
std::uint32_t InvoiceModeOfEntry(int entry);
// None for a method outside 1-3.
std::optional<int> EntryOfInvoiceMode(std::uint32_t mode);

} // namespace Clientdocuments
