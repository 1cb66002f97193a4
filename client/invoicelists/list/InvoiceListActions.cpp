#include "client/invoicelists/list/InvoiceListActions.h"

#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <algorithm>
#include <array>

namespace Clientinvoicelists {

namespace {

using Protocol::Code;
using Protocol::TDocumentKind;

constexpr std::uint32_t CorrectingNote = 4;
constexpr std::uint32_t DailyReport = 10;
// VAT, VAT MP, VAT RR and margin invoices can be corrected.
constexpr std::array<std::uint32_t, 4> CorrectedKinds{Code(TDocumentKind::Vat), Code(TDocumentKind::VatMp),
                                                      Code(TDocumentKind::VatRr),
                                                      Code(TDocumentKind::Margin)};

// The sale documents a goods dispatched note is drawn from.
constexpr std::array<std::uint32_t, 6> DispatchingKinds{
    Code(TDocumentKind::Vat),     Code(TDocumentKind::VatMp),    Code(TDocumentKind::ProForma),
    Code(TDocumentKind::Receipt), Code(TDocumentKind::Internal), Code(TDocumentKind::Margin)};

} // namespace

TInvoiceListActionStates InvoiceListActionStates(const TInvoiceListSelection& selection)
{
    const bool one = selection.count == 1;
    const std::uint32_t kind = selection.viewKind == 0 ? selection.firstRowKind : selection.viewKind;
    TInvoiceListActionStates states;
    states.open = one;
    states.clone = one;
    states.cloneWithSlips = one && kind != CorrectingNote && kind != DailyReport;
    states.duplicate = one;
    states.correct = one && std::ranges::find(CorrectedKinds, kind) != CorrectedKinds.end();
    states.deleteWithSlips = selection.count >= 1;
    // The all-kinds view offers it: each document decides on the server. Whether the list shows the
    // payment columns is no matter: a part-paid invoice is settled with the columns hidden too.
    states.makeFullyPaid =
        selection.count >= 1 &&
        (selection.viewKind == 0 || Gxdataspace::DocumentTypeStoresPaymentInformation(selection.viewKind));
    states.drawGdn =
        one && selection.inventoryWrite && std::ranges::find(DispatchingKinds, kind) != DispatchingKinds.end();
    const bool ofOrder = one && selection.orderId.value_or(0) != 0 && !selection.orderNumber.empty();
    states.filterGroup = ofOrder && selection.headerFilters;
    states.openGroup = ofOrder;
    states.newInGroup = ofOrder;
    states.showOrder = ofOrder && selection.ordersRead;
    return states;
}

std::optional<TDrawGdnRefusal> DrawGdnRefusalOf(const TDrawGdnFacts& facts)
{
    if (facts.orderExists)
        return TDrawGdnRefusal{"ORDERS", "ErrorStocksToOrderRelated"};
    if (facts.attached)
        return TDrawGdnRefusal{"INVOICESLISTWND", "ErrorInvoiceAlreadyAttachedToInventory"};
    if (facts.stocksUpdated)
        return TDrawGdnRefusal{"INVOICESLISTWND", "ErrorInvoiceWithAcceptedDispatch"};
    if (facts.stockRecords == 0)
        return TDrawGdnRefusal{"INVOICESLISTWND", "ErrorNoStockManagedProducts"};
    return std::nullopt;
}

} // namespace Clientinvoicelists
