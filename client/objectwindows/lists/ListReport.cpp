/*
 * Turns the rows and columns a list frame shows into the parameters of a table script and appends
 * the resulting lines to the caller's document. Build drives it all: it picks column positions and
 * records, lets the hooks fill one flat list of cell texts, then adds widths, alignments and page
 * format by output form. The hooks share the current choice through FChoice, which Build sets
 * before it calls them.
 */
#include "client/objectwindows/lists/ListReport.h"

#include "client/commons/reports/ExportTexts.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/objectwindows/lists/ReportColumnWidths.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/render/scripts/TableScript.h"
#include "shared/datacore/requests/SelectResult.h"

#include <algorithm>

namespace Velmocommons {

namespace {

// Left leaves the switch for the last return, so a value outside the enumerators comes out
// left-aligned as well.
unsigned AlignCode(TColumnAlignment alignment)
{
    switch (alignment) {
    case TColumnAlignment::Right:
        return Docoutput::TableAlignRight;
    case TColumnAlignment::Centre:
        return Docoutput::TableAlignCenter;
    case TColumnAlignment::Left:
        break;
    }
    return Docoutput::TableAlignLeft;
}

} // namespace

std::vector<const Datacore::TSelectRecord*> TListReport::Rows(bool selectedOnly) const
{
    // The pointers are the frame's own records and are not owned by the caller.
    std::vector<const Datacore::TSelectRecord*> rows;
    for (int i = 0; i < FFrame.GetRecordCount(); ++i) {
        if (!selectedOnly || FFrame.IsIndexSelected(i)) {
            rows.push_back(FFrame.GetVisibleRecord(i));
        }
    }
    return rows;
}

// Maps a position in the list to the field's place in a record; the two can differ, so column must
// be a valid position in the model's columns.
int TListReport::ResultIndex(int column) const
{
    return FFrame.Model().Columns()[static_cast<std::size_t>(column)].resultIndex;
}

bool TListReport::Build(Docoutput::TTableScriptType form, const TReportChoice& choice,
                        const Docoutput::TSheetSizeSource& sheets, std::vector<std::string>& out)
{
    // Set before the first hook, because Choice() dereferences it; it points at the caller's
    // object, so hooks may use it during the build.
    FChoice = &choice;
    const std::vector<TFrameColumn>& shown = FFrame.Model().Columns();
    TColumns columns;
    for (std::size_t c = 0; c < shown.size(); ++c) {
        // Keeps positions, not ids, in the list's order: with shown ids 7, 3, 9 and a choice of 3
        // and 9, columns becomes 1, 2.
        if (choice.Columns == nullptr || choice.Columns->contains(shown[c].id)) {
            columns.push_back(static_cast<int>(c));
        }
    }
    const std::vector<const Datacore::TSelectRecord*> rows = Rows(choice.SelectedOnly);

    std::vector<std::string> fields;
    Docoutput::TTableScriptParams params;
    Docoutput::InitTableScriptParams(params, sheets);
    // Cells go into one flat list, heading first and then row by row, and ColCount cuts it into
    // rows again. Three columns and two records make 3 + 6 = 9 fields, so an override must add
    // exactly one text per column or the later cells shift.
    HeaderToStrings(fields, columns, form);
    for (const Datacore::TSelectRecord* row : rows) {
        RecordToStrings(fields, *row, columns, form);
    }
    params.HasSummary = AppendReportExtras(fields, rows, columns, form);
    params.Fields = &fields;
    params.ColCount = static_cast<unsigned>(columns.size());
    params.HasHeadingRow = true;
    params.Title = choice.Title;
    params.OutputForm = form;
    const std::vector<double> widths = FFrame.ColumnLayout;
    // Without a layout, no widths, alignments or types are given at all; with one, the three lists
    // grow together, one entry per reported column.
    if (!widths.empty()) {
        for (const int c : columns) {
            const auto at = static_cast<std::size_t>(c);
            // The layout may be shorter than the column list; a column past its end gets width 0.
            params.ColWidths.push_back(at < widths.size() ? widths[at] : 0);
            params.ColAligns.push_back(AlignCode(shown[at].alignment));
            params.ColTypes.push_back(shown[at].type);
        }
    }
    if (form == Docoutput::tsDocRender || form == Docoutput::tsPDF) {
        const Clientcommons::TReportFormat& format = GetReportFormat();
        params.FontName = format.FontName;
        params.FontSize = format.FontSize;
        params.PageMargins = {format.MarginLeft, format.MarginTop, format.MarginRight, format.MarginBottom};
    }
    // Spreadsheet output skips this hook and AppendReportSummary.
    if (form != Docoutput::tsXLS) {
        CustomizeTableParams(params);
    }
    // Comes after CustomizeTableParams, so the fitting sees what the hook changed.
    if (form == Docoutput::tsDocRender || form == Docoutput::tsPDF) {
        // The shares of the list's columns on the screen would break numbers on the page.
        FitColumnsToTexts(params);
    }
    // Collected apart from out, so a refused table leaves the caller's lines untouched.
    std::vector<std::string> document;
    params.Output = &document;
    if (!Docoutput::MakeTableScript(params)) {
        return false;
    }
    // params.Output still points at document here, so lines the hook writes there follow the table
    // and reach out with it.
    if (form != Docoutput::tsXLS) {
        AppendReportSummary(params, rows);
    }
    out.insert(out.end(), document.begin(), document.end());
    return true;
}

void TListReport::HeaderToStrings(std::vector<std::string>& fields, const TColumns& columns, Docoutput::TTableScriptType)
{
    for (const int c : columns) {
        fields.push_back(FFrame.Model().Columns()[static_cast<std::size_t>(c)].caption.toStdString());
    }
}

void TListReport::RecordToStrings(std::vector<std::string>& fields, const Datacore::TSelectRecord& record,
                                  const TColumns& columns, Docoutput::TTableScriptType form)
{
    for (const int c : columns) {
        const TFrameColumn& column = FFrame.Model().Columns()[static_cast<std::size_t>(c)];
        const Datacore::TSelectField* field = record.GetField(column.resultIndex);
        const std::string shown = ShownText(record, c);
        // Spreadsheet cells are made from the field and the column type; a record without the
        // field falls back to the shown text.
        fields.push_back(field != nullptr && form == Docoutput::tsXLS
                             ? Clientcommons::SpreadsheetCellText(*field, column.type, shown)
                             : shown);
    }
}

bool TListReport::AppendReportExtras(std::vector<std::string>&, const std::vector<const Datacore::TSelectRecord*>&,
                                     const TColumns&, Docoutput::TTableScriptType)
{
    return false;
}

const Clientcommons::TReportFormat& TListReport::GetReportFormat() const
{
    return Clientcommons::ReportFormats().Lists;
}

void TListReport::CustomizeTableParams(Docoutput::TTableScriptParams&) {}

void TListReport::AppendReportSummary(Docoutput::TTableScriptParams&, const std::vector<const Datacore::TSelectRecord*>&)
{
}

std::string TListReport::ShownText(const Datacore::TSelectRecord& record, int column) const
{
    const TResultModel& model = FFrame.Model();
    // The row is found by the record's address, so record must be one of the frame's own, not a
    // copy.
    const int row = FFrame.IndexOfRecord(&record);
    return model.data(model.index(row, column), Qt::DisplayRole).toString().toStdString();
}

} // namespace Velmocommons
