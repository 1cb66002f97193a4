/*
 * Turns the list the model holds into the parameters of one table script and hands them to
 * Docoutput::MakeTableScript, whose result is returned. Captions, width shares, alignments and
 * cell texts come from the model's static functions, so the report follows the list's columns
 * without a table of its own.
 */
#include "client/ksef/windows/metadata/KsefMetadataReport.h"

#include "client/framework/forms/QtText.h"
#include "client/ksef/windows/metadata/KsefMetadataModel.h"
#include "client/render/scripts/TableScript.h"

namespace Ksefwindows {

namespace {

unsigned AlignmentCode(Qt::Alignment alignment)
{
    // The flags are tested by mask, so vertical bits combined with them do not matter; a value
    // with neither the right nor the centre bit counts as left.
    if (alignment & Qt::AlignRight) {
        return Docoutput::TableAlignRight;
    }
    return alignment & Qt::AlignHCenter ? Docoutput::TableAlignCenter : Docoutput::TableAlignLeft;
}

} // namespace

bool BuildKsefMetadataReport(const TKsefMetadataModel& list, const std::string& title, Docoutput::TTableScriptType form,
                             std::vector<std::string>& out)
{
    if (list.Metadata() == nullptr || list.rowCount() == 0) {
        return false;
    }
    // One flat run of texts, row after row: the heading takes 0 to 12, and column c of row r lies
    // at 13 * (r + 1) + c, so two records give 39 fields.
    std::vector<std::string> fields;
    Docoutput::TTableScriptParams params;
    Docoutput::InitTableScriptParams(params, Docoutput::TFixedSheetSizeSource(ReportSheet));
    for (int column = 0; column < TKsefMetadataModel::ColumnCount; ++column) {
        fields.push_back(Velmocommons::ToStdString(TKsefMetadataModel::Caption(column)));
        params.ColWidths.push_back(TKsefMetadataModel::WidthShare(column));
        params.ColAligns.push_back(AlignmentCode(TKsefMetadataModel::Alignment(column)));
    }
    for (int row = 0; row < list.rowCount(); ++row) {
        for (int column = 0; column < TKsefMetadataModel::ColumnCount; ++column) {
            fields.push_back(
                Velmocommons::ToStdString(TKsefMetadataModel::CellText(*list.Metadata(), list.RecordOf(row), column)));
        }
    }
    // The parameters hold the address of the local vector, which must live until MakeTableScript
    // returns.
    params.Fields = &fields;
    params.ColCount = TKsefMetadataModel::ColumnCount;
    params.HasHeadingRow = true;
    params.Title = title;
    params.Output = &out;
    params.OutputForm = form;
    return Docoutput::MakeTableScript(params);
}

} // namespace Ksefwindows
