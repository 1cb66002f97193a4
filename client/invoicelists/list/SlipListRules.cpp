/*
 * Answers the list's questions from two inputs: the kind chosen, which is turned into an index for
 * the view and caption tables, and the selected rows, whose fields are read by column id. A
 * missing or empty field reads as 0, and the rules treat that as "none". View planning, delete
 * listing and currency sums are handed to the shared list functions with this list's own columns.
 */
#include "client/invoicelists/list/SlipListRules.h"

#include "client/invoicelists/display/InvoiceSumBans.h"
#include "client/invoicelists/display/RowFields.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/PaymentDocumentListViews.h"
#include "shared/schema/CoreSchemaTables.h"

#include <algorithm>
#include <stdexcept>

namespace Clientinvoicelists {

namespace {

constexpr std::uint32_t IdColumn = Fieldnames::ColumnId<Gxdataspace::TPaymentDocument, "id">();
constexpr std::uint32_t KindColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "document_type">();
constexpr std::uint32_t ParentLinkColumn = Fieldnames::ColumnId<Gxdataspace::TBasicInvoice, "basic_invoice_data">();
constexpr std::uint32_t CurrencyColumn = Fieldnames::ListColumnId<"PAYMENTDOCUMENT_CURRENCY">();
// Stops the build if the id column read here and the key column of the protocol's list ever
// differ.
static_assert(IdColumn == Protocol::PaymentDocumentListKeyColumn);

// The index is shared by SlipListKinds, the protocol's view table and the caption keys, so all of
// them must keep the same order. Kind 12, for example, sits at index 2 and gets "CaptionKW".
std::size_t IndexOfKind(std::uint32_t kind)
{
    const auto found = std::find(SlipListKinds.begin(), SlipListKinds.end(), kind);
    if (found == SlipListKinds.end()) {
        throw std::out_of_range("payment documents list kind " + std::to_string(kind) + " does not exist");
    }
    return static_cast<std::size_t>(found - SlipListKinds.begin());
}

std::uint32_t UnsignedOf(const Datacore::TSelectRecord& row, std::uint32_t column)
{
    const Datacore::TSelectField* field = FieldOf(row, column);
    return field == nullptr || field->IsEmpty() ? 0 : field->AsUnsigned();
}

} // namespace

TInvoiceListViewPlan PlanSlipListView(std::uint32_t kind, bool objectsHistory, bool paymentTerms,
                                      const std::string& firstDay, const std::string& lastDay)
{
    TInvoiceListSwitches switches;
    // The payment terms switch is not copied here: it reaches the query as the third parameter but
    // adds no column group to the plan.
    switches.objectsHistory = objectsHistory;
    TInvoiceListViewPlan plan =
        PlanListViewColumns(Protocol::PaymentDocumentListViews[IndexOfKind(kind)], switches);
    plan.parameters = {firstDay, lastDay, paymentTerms ? "1" : "0"};
    return plan;
}

std::string_view SlipListCaptionKey(std::uint32_t kind)
{
    static constexpr std::array<std::string_view, 4> keys{"Caption", "CaptionKP", "CaptionKW", "CaptionRemittance"};
    return keys[IndexOfKind(kind)];
}

std::uint32_t SlipEditorKind(std::uint32_t shownKind, std::span<Datacore::TSelectRecord* const> selected)
{
    // This comes first because front() needs a row, and because a fixed kind without a selection
    // must also give 0.
    if (selected.empty()) {
        return 0;
    }
    return shownKind != 0 ? shownKind : UnsignedOf(*selected.front(), KindColumn);
}

TSlipListCommands SlipListCommandStates(std::span<Datacore::TSelectRecord* const> selected, int rowCount)
{
    // The count is tested before front() is read, so an empty selection never touches a row.
    // Printing depends on the listed rows and not on the selection.
    const bool one = selected.size() == 1;
    return {.open = one,
            .clone = one,
            .openParent = one && UnsignedOf(*selected.front(), ParentLinkColumn) != 0,
            .print = rowCount > 0};
}

TListedSlip ListedSlipOf(const Datacore::TSelectRecord& row)
{
    return {UnsignedOf(row, KindColumn), UnsignedOf(row, IdColumn), UnsignedOf(row, ParentLinkColumn)};
}

std::vector<TListedDocument> SelectedSlips(std::span<Datacore::TSelectRecord* const> selected)
{
    // Each row names its own type, also in the lists of one kind.
    return ListedDocuments(selected, 0, IdColumn);
}

bool IsSlipRow(const Datacore::TSelectRecord& row, std::uint32_t kind, std::uint32_t id)
{
    // Both parts must match: a KP of kind 11 and a remittance form of kind 13 can both have id 5.
    return UnsignedOf(row, IdColumn) == id && UnsignedOf(row, KindColumn) == kind;
}

bool HasSingleSlipCurrency(std::span<Datacore::TSelectRecord* const> rows)
{
    // Uses the same currency column as the sums line below, so both judge the rows by the same
    // field.
    return HasSingleCurrency(rows, CurrencyColumn);
}

std::optional<std::vector<std::string>> SlipReportSumsLine(std::span<Datacore::TSelectRecord* const> rows,
                                                           const std::vector<TReportColumn>& columns,
                                                           const Velmocommons::TFormatSettings& format)
{
    return ReportSumsLine(rows, columns, CurrencyColumn, format);
}

} // namespace Clientinvoicelists
