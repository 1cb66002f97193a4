#include "client/accountingdocs/rules/ReminderRecordColumns.h"

#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "shared/datamodel/vindication/VindicationDocument.h"

#include <numeric>

namespace Clientaccountingdocs {

namespace {

using A = TRecordAlignment;

const TRecordColumn AllColumns[] = {
    {"", A::Centre, 0.04},
    {"SEQNO_COL", A::Centre, 0.11},
    {"DATE_COL", A::Left, 0.11},
    {"AMOUNT_COL", A::Right, 0.09},
    {"PAID_COL", A::Right, 0.09},
    {"PENDING_COL", A::Right, 0.09},
    {"PAYMENTMATURITY_COL", A::Left, 0.11},
    // Wider than their titles' share of old, so the titles show whole.
    {"DELAY_COL", A::Left, 0.06},
    {"INTERESTRATE_COL", A::Centre, 0.07},
    {"INTERESTAMOUNT_COL", A::Right, 0.09},
};

bool Demand(std::uint32_t kind)
{
    return kind == Gxdataspace::KindDemandForPayment;
}

} // namespace

TReminderColumnIndexes ReminderColumnIndexes(std::uint32_t kind)
{
    TReminderColumnIndexes indexes;
    if (Demand(kind)) {
        indexes.interestRate = 8;
        indexes.interestAmount = 9;
    }
    return indexes;
}

std::vector<TRecordColumn> ReminderColumns(std::uint32_t kind)
{
    std::vector<TRecordColumn> columns(std::begin(AllColumns), std::end(AllColumns) - (Demand(kind) ? 0 : 2));
    const double sum = std::accumulate(columns.begin(), columns.end(), 0.0,
                                       [](double total, const TRecordColumn& column) { return total + column.width; });
    for (TRecordColumn& column : columns)
        column.width /= sum;
    return columns;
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
        {"popDocumentSeqNo", TRecordSortKey::Number},   {"popDocumentDate", TRecordSortKey::Date},
        {"popDocumentAmount", TRecordSortKey::Amount},  {"popPaidAmount", TRecordSortKey::Paid},
        {"popPendingAmount", TRecordSortKey::Pending},  {"popPaymentMaturity", TRecordSortKey::Maturity},
        {"popDelay", TRecordSortKey::Delay},            {"popInterestRate", TRecordSortKey::InterestRate},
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

} // namespace Clientaccountingdocs
