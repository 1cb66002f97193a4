#include "client/accountingdocs/rules/ReminderRecordColumns.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/rules/VindicationRecordCells.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecord.h"

namespace Clientaccountingdocs {

namespace {

using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Clientcommons::TRowShading;
using Gxdataspace::TReminderRecord;
using ReminderCells = TRowCells<TReminderRecord>;

std::string PendingText(const TReminderRecord& record)
{
    return RecordAmountText(record.GetOutstandingAmount());
}

std::string ReminderDelayText(const TReminderRecord& record)
{
    return std::to_string(record.GetDaysOverdue());
}

// The rate of a row is read outside the statutory mode.
bool TakeReminderRate(TReminderRecord& record, const std::string& typed)
{
    return TakeRate(record, typed, InterestModeOf(record) != Gxdataspace::InterestModeStatutory);
}

const TItemColumn ReminderColumns[] = {
    {"", {}, TCellEditor::Check, 0.04, TCellAlignment::Centre},
    {"SEQNO_COL",
     ReminderCells::Typed<&NumberText<TReminderRecord>, &TakeNumber<TReminderRecord>,
                          &NumberTypable<TReminderRecord>>(),
     TCellEditor::Text, 0.11, TCellAlignment::Centre},
    {"DATE_COL", ReminderCells::Date<"document_date">(), TCellEditor::Date, 0.11},
    {"AMOUNT_COL", ReminderCells::Property<"total_amount", &RecordAmountText, &ReadTypedAmount>(),
     TCellEditor::Text, 0.09, TCellAlignment::Right},
    {"PAID_COL", ReminderCells::Property<"paid_amount", &RecordAmountText, &ReadTypedAmount>(),
     TCellEditor::Text, 0.09, TCellAlignment::Right},
    {"PENDING_COL", ReminderCells::Computed<&PendingText>(), TCellEditor::None, 0.09, TCellAlignment::Right},
    {"PAYMENTMATURITY_COL", ReminderCells::Date<"payment_maturity">(), TCellEditor::Date, 0.11},
    // Wider than their titles' share of old, so the titles show whole.
    {"DELAY_COL", ReminderCells::Computed<&ReminderDelayText>(), TCellEditor::None, 0.06},
    {"INTERESTRATE_COL",
     ReminderCells::Typed<&RateText<TReminderRecord>, &TakeReminderRate, &RateTypable<TReminderRecord>>(),
     TCellEditor::Text, 0.07, TCellAlignment::Centre},
    {"INTERESTAMOUNT_COL", ReminderCells::Computed<&InterestText<TReminderRecord>>(), TCellEditor::None, 0.09,
     TCellAlignment::Right},
};
static_assert(std::size(ReminderColumns) == TReminderColumnIndexes::interestAmount + 1);

const TItemButton ReminderButtons[] = {
    {TItemButtonKind::Pick},
    {TItemButtonKind::Add},
    {TItemButtonKind::Remarks, "BRemarks"},
    {TItemButtonKind::Own, "BSort"},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Stretch},
};

bool Demand(std::uint32_t kind)
{
    return kind == Gxdataspace::KindDemandForPayment;
}

} // namespace

const TItemsFrameSpec& ReminderRecordsSpec()
{
    static const TItemsFrameSpec spec{.Name = "ReminderRecordsFrame",
                                      .Section = "REMINDERRECORDSFRAME",
                                      .RowType = TReminderRecord::TypeId,
                                      .Columns = ReminderColumns,
                                      .Buttons = ReminderButtons,
                                      .TakeEachCell = true,
                                      .RelativeWidths = true,
                                      .Shading = TRowShading::StripedChecked,
                                      .NewRow = &ChargeDocumentRate<TReminderRecord>};
    return spec;
}

int ReminderColumnCount(std::uint32_t kind)
{
    return Demand(kind) ? TReminderColumnIndexes::interestAmount + 1 : TReminderColumnIndexes::delay + 1;
}

std::string InterestRateCell(std::uint32_t interestMode, double rowRate, double documentRate)
{
    if (interestMode == Gxdataspace::InterestModeStatutory)
        return "auto";
    return InterestRateText(interestMode == Gxdataspace::InterestModeRowRate ? rowRate : documentRate);
}

TRecordEditing RecordEditing(bool linked, std::uint32_t interestMode)
{
    return {.number = !linked, .rate = interestMode == Gxdataspace::InterestModeRowRate};
}

const std::vector<TSortEntry>& ReminderSortEntries()
{
    static const std::vector<TSortEntry> entries{
        {"popDocumentSeqNo", TRecordSortKey::Number},
        {"popDocumentDate", TRecordSortKey::Date},
        {"popDocumentAmount", TRecordSortKey::Amount},
        {"popPaidAmount", TRecordSortKey::Paid},
        {"popPendingAmount", TRecordSortKey::Pending},
        {"popPaymentMaturity", TRecordSortKey::Maturity},
        {"popDelay", TRecordSortKey::Delay},
        {"popInterestRate", TRecordSortKey::InterestRate},
        {"popInterestAmount", TRecordSortKey::InterestAmount},
    };
    return entries;
}

bool ReminderSortEnabled(TRecordSortKey key, std::uint32_t kind, std::uint32_t interestMode)
{
    if (key == TRecordSortKey::InterestRate)
        return Demand(kind) && interestMode != Gxdataspace::InterestModeStatutory;
    if (key == TRecordSortKey::InterestAmount)
        return Demand(kind);
    return true;
}

namespace {

TRecordSortKey ReminderKeyOfEntry(std::size_t entry)
{
    return ReminderSortEntries()[entry].key;
}

bool ReminderOffered(std::size_t entry, const Gxdataspace::TVindicationDocument& document)
{
    return ReminderSortEnabled(ReminderKeyOfEntry(entry), document.Header<"document_type">().GetValue(),
                               document.GetVindicationData()->Prop<"interest_mode">().GetValue());
}

bool ReminderByText(std::size_t entry)
{
    return ReminderKeyOfEntry(entry) == TRecordSortKey::Number;
}

std::optional<TRecordSortValue> ReminderKey(std::size_t entry, const Datacore::TBasicDataObject& object)
{
    const auto& record = static_cast<const TReminderRecord&>(object);
    switch (ReminderKeyOfEntry(entry)) {
    case TRecordSortKey::Number:
        return TRecordSortValue{record.Prop<"document_seq_no">().GetValue()};
    case TRecordSortKey::Date:
        return SortNumber(record.Prop<"document_date">().GetValue());
    case TRecordSortKey::Amount:
        return SortNumber(record.Prop<"total_amount">().GetValue().ToDouble());
    case TRecordSortKey::Paid:
        return SortNumber(record.Prop<"paid_amount">().GetValue().ToDouble());
    case TRecordSortKey::Pending:
        return SortNumber(record.GetOutstandingAmount().ToDouble());
    case TRecordSortKey::Maturity:
        return SortNumber(record.Prop<"payment_maturity">().GetValue());
    case TRecordSortKey::Delay:
        return SortNumber(record.GetDaysOverdue());
    case TRecordSortKey::InterestRate:
        return RateSortValue(record);
    case TRecordSortKey::InterestAmount:
        return SortNumber(record.GetInterest().ToDouble());
    }
    return std::nullopt;
}

} // namespace

const TRecordSortMenu& ReminderSortMenu()
{
    static const TRecordSortMenu menu =
        SortMenuOf(ReminderSortEntries(), &ReminderOffered, &ReminderByText, &ReminderKey);
    return menu;
}

} // namespace Clientaccountingdocs
