#pragma once

#include "client/invoicelists/list/DocumentDeleteRequests.h"
#include "client/invoicelists/display/InvoiceReportSums.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// What the saved payment documents' list decides without Qt: the kind choice (all kinds, KP, KW,
// remittance forms) with its view, caption and query parameters, the edit window of the
// selection, the commands a selection allows, the documents a delete sends one by one and the rows
// a new document selects. A KP and a remittance form may share an id: in "All" a row is told
// apart by its object type and kind, never by its id alone. Any thread.
namespace Clientinvoicelists {

// The kinds of the choice, by its index; 0 is every kind.
inline constexpr std::array<std::uint32_t, 4> SlipListKinds{0, Gxdataspace::KindCashReceived,
                                                            Gxdataspace::KindCashPaidOut, Gxdataspace::KindRemittance};

// The view of a kind of the choice (0 all, 11, 12, 13), its parameters the period's days and the
// payment terms switch; throws std::out_of_range for another kind.
TInvoiceListViewPlan PlanSlipListView(std::uint32_t kind, bool objectsHistory, bool paymentTerms,
                                      const std::string& firstDay, const std::string& lastDay);
// The caption's key in the list's section.
std::string_view SlipListCaptionKey(std::uint32_t kind);

// The document kind whose window opens the selection: the kind shown, or in "All" the kind of the
// first selected row; 0 without a selection.
std::uint32_t SlipEditorKind(std::uint32_t shownKind, std::span<Datacore::TSelectRecord* const> selected);

struct TSlipListCommands
{
    bool open = false;
    bool clone = false;
    bool openParent = false;
    bool print = false;

    bool operator==(const TSlipListCommands&) const = default;
};
TSlipListCommands SlipListCommandStates(std::span<Datacore::TSelectRecord* const> selected, int rowCount);

// A row's document: its kind, id and the parent link it hangs by (0 for none).
struct TListedSlip
{
    std::uint32_t kind = 0;
    std::uint32_t id = 0;
    std::uint32_t parentLink = 0;

    bool operator==(const TListedSlip&) const = default;
};
TListedSlip ListedSlipOf(const Datacore::TSelectRecord& row);

// The selected documents by (object type, id), in the order of the selection.
std::vector<TListedDocument> SelectedSlips(std::span<Datacore::TSelectRecord* const> selected);

// Whether the row is the document of that kind and id that a save just made.
bool IsSlipRow(const Datacore::TSelectRecord& row, std::uint32_t kind, std::uint32_t id);

// Whether the rows carry one currency, rows without one skipped; false for no rows.
bool HasSingleSlipCurrency(std::span<Datacore::TSelectRecord* const> rows);

// The report's summary row: each reported amount column's sum over the reported rows, two decimals
// in the format; other columns empty. None when the rows are not of one currency.
std::optional<std::vector<std::string>> SlipReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                           const std::vector<TReportColumn>& columns,
                                                           const Velmocommons::TFormatSettings& format);

} // namespace Clientinvoicelists
