/*
 * Builds the printed or exported form of the register from the list's rows. Heading and rows get
 * an item number before the cells that TListReport adds, and CustomizeTableParams() adds the table
 * column that goes with it; after the rows come the sums, and the summary by rate is inserted into
 * the output. Rate cells pass through RateText(), so list and report show the same text.
 */
#include "client/sales/salesregister/SalesRegisterListReport.h"

#include "client/commons/reports/ReportFormats.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/salesregister/SalesRegisterRecord.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientsales {

namespace {

constexpr std::string_view ReportSection = "SALESREGISTERWND";
constexpr std::uint32_t RateColumn = Gxdataspace::TSalesRegisterRecord::ColumnId<"tax_rate">();

std::string Text(std::string_view key)
{
    return Velmocommons::GTL_LngStr(ReportSection, key);
}

} // namespace

std::string TSalesRegisterReport::RateText(const Datacore::TSelectRecord& record)
{
    // Finds the field by column id in the record's own result, so its position may change; a
    // missing field gives an empty text.
    const Datacore::TSelectField* rate = record.GetField(record.GetOwner()->IndexOfColumn(RateColumn));
    return rate == nullptr ? std::string{} : Velmocommons::VatRateToText(rate->AsFloat(), false, true);
}

void TSalesRegisterReport::HeaderToStrings(std::vector<std::string>& fields, const TColumns& columns,
                                           Docoutput::TTableScriptType form)
{
    FNumbers.AppendHeading(fields, form, Text("ItemNo"));
    TListReport::HeaderToStrings(fields, columns, form);
}

void TSalesRegisterReport::RecordToStrings(std::vector<std::string>& fields, const Datacore::TSelectRecord& record,
                                           const TColumns& columns, Docoutput::TTableScriptType form)
{
    // The number goes in before the base class appends its cells, which keeps it in the first
    // column, under the heading added the same way.
    FNumbers.AppendNumber(fields, form);
    TListReport::RecordToStrings(fields, record, columns, form);
}

bool TSalesRegisterReport::AppendReportExtras(std::vector<std::string>& fields,
                                              const std::vector<const Datacore::TSelectRecord*>& rows,
                                              const TColumns& columns, Docoutput::TTableScriptType form)
{
    // The sums are taken from the query result, so the report's columns are first mapped to their
    // indexes there.
    std::vector<int> resultColumns;
    for (const int column : columns) {
        resultColumns.push_back(ResultIndex(column));
    }
    return Clientcommons::AppendRegisterSumsRow(fields, form, Frame().Query->result, resultColumns, rows);
}

const Clientcommons::TReportFormat& TSalesRegisterReport::GetReportFormat() const
{
    return Clientcommons::ReportFormats().SalesRegister;
}

void TSalesRegisterReport::CustomizeTableParams(Docoutput::TTableScriptParams& params)
{
    Clientcommons::AddItemNumberColumn(params);
}

void TSalesRegisterReport::AppendReportSummary(Docoutput::TTableScriptParams& params,
                                               const std::vector<const Datacore::TSelectRecord*>& rows)
{
    const Clientcommons::TRegisterSummaryTexts texts{Text("SummaryHeader"), Text("Rate"), Text("Net"),
                                                     Text("Tax"), Text("Gross"), Text("Total")};
    Clientcommons::InsertBeforeBody(
        *params.Output, Clientcommons::RateSummaryLines(Clientcommons::RegisterRateSummary(rows), params.OutputForm, texts));
}

std::string TSalesRegisterReport::ShownText(const Datacore::TSelectRecord& record, int column) const
{
    // The column is a position in the list's model, so its id is looked up there before the
    // comparison. Without this branch the rate would not go through RateText() in the report.
    if (Frame().Model().Columns()[static_cast<std::size_t>(column)].id == RateColumn) {
        return RateText(record);
    }
    return TListReport::ShownText(record, column);
}

} // namespace Clientsales
