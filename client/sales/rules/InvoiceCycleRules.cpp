/*
 * Translates a cycle's document type to a list and row and back, and finds the first reason to
 * refuse saving or generating. One table, VatRows, serves both directions, so the row shown and
 * the kind stored for it agree. ChooseCycleVatRow builds on ApplyCycleVatRow and adds the default
 * remarks. The refusals return a message key, or null when nothing stands in the way.
 */
#include "client/sales/rules/InvoiceCycleRules.h"

#include "client/sales/rules/RegularInvoiceControls.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/cycles/InvoiceCycle.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <array>

namespace Clientsales {

namespace {

using Protocol::TDocumentKind;

// A kind's position is its row number, so reordering changes what a chosen row stores: row 1
// stores VatMp.
constexpr std::array<TDocumentKind, 3> VatRows{TDocumentKind::Vat, TDocumentKind::VatMp, TDocumentKind::ProForma};

bool IsBlankRemark(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

TCycleKindList CycleKindListOf(Gxdataspace::TDocumentType kind)
{
    if (kind == Protocol::Code(TDocumentKind::Receipt))
        return TCycleKindList::Receipt;
    if (kind == Protocol::Code(TDocumentKind::Margin))
        return TCycleKindList::Margin;
    for (const TDocumentKind row : VatRows)
        if (kind == Protocol::Code(row))
            return TCycleKindList::Vat;
    return TCycleKindList::None;
}

// Row 0 is both the answer for Vat and the fallback, so the result does not tell whether the kind
// is in the list; CycleKindListOf does.
int CycleVatRowOf(Gxdataspace::TDocumentType kind)
{
    for (std::size_t row = 0; row < VatRows.size(); ++row)
        if (kind == Protocol::Code(VatRows[row]))
            return static_cast<int>(row);
    return 0;
}

bool ApplyCycleVatRow(Gxdataspace::TInvoiceCycleBase& cycle, int row)
{
    // The cast also gives null for a cycle without a template. The range is tested while row is
    // still signed, because -1 converted to size_t would become a huge index.
    if (dynamic_cast<Gxdataspace::TRegularInvoice*>(cycle.GetTemplate()) == nullptr || row < 0 ||
        row >= static_cast<int>(VatRows.size()))
        return false;
    cycle.Prop<"document_type">().SetValue(Protocol::Code(VatRows[static_cast<std::size_t>(row)]));
    return true;
}

bool ChooseCycleVatRow(Gxdataspace::TInvoiceCycleBase& cycle, int row, Companysettings::TMySettings& settings)
{
    if (!ApplyCycleVatRow(cycle, row))
        return false;
    const Gxdataspace::TDocumentType kind = cycle.Prop<"document_type">().GetValue();
    // The reference cast relies on ApplyCycleVatRow having just accepted this template as a
    // regular one.
    auto& regular = dynamic_cast<Gxdataspace::TRegularInvoice&>(*cycle.GetTemplate());
    // False from here on speaks of the remarks only; the new kind is already stored.
    if (!Gxdataspace::DocumentTypeHasDefaultRemarks(kind))
        return false;
    const auto* remarks = settings.DefaultRemarks().FindItemByDocumentType(kind);
    if (remarks == nullptr || IsBlankRemark(remarks->Value))
        return false;
    regular.Header<"remarks">().SetValue(remarks->Value);
    return true;
}

const char* CycleTemplateRefusal(std::uint32_t missingDataFlags)
{
    if ((missingDataFlags & Gxdataspace::TSaleDocument::MissingSellerData) != 0)
        return "SellerBlanksWarn";
    if ((missingDataFlags & Gxdataspace::TRegularInvoiceBase::MissingRowData) != 0)
        return "ProductsBlanksWarn";
    return nullptr;
}

const char* CycleGenerationRefusal(const TCycleGenerationFacts& facts)
{
    // Only the server's automatic numbering gives the documents of one insert their numbers.
    constexpr std::int32_t AutomaticNumbering = 2;
    if (facts.seqNoMode != AutomaticNumbering)
        return "ErrorNoAutoNumber";
    if (facts.purchasers == 0)
        return "ErrorNoCustomers";
    // The ticked count matters only with selectedOnly: 5 purchasers and 0 ticked go on when all
    // are asked for.
    if (facts.selectedOnly && facts.ticked == 0)
        return "ErrorNoSelectedCustomers";
    return nullptr;
}

TCyclePurchasersState CyclePurchasersStateOf(const Gxdataspace::TSaleDocument& invoiceTemplate, int rows)
{
    return {DelayedOwnershipShown(invoiceTemplate), rows};
}

} // namespace Clientsales
