#pragma once

#include "client/render/scripts/TableScriptParams.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

namespace Clientcommons {
struct TReportFormat;
} // namespace Clientcommons

// The rows a list window shows, as a report table: the heading and the rows in the shown order
// (all, or the selected ones), the columns shown in the list (a hidden one never), their widths,
// alignments and types from the frame, the list reports' print format. A window with a report of
// its own overrides the hooks, which the build calls in this order: HeaderToStrings,
// RecordToStrings per row, AppendReportExtras, GetReportFormat (printed and PDF output),
// CustomizeTableParams, the table script, AppendReportSummary. GUI thread only.
namespace Velmocommons {

class TSelectResultFrame;

struct TReportChoice
{
    std::string Title;
    bool SelectedOnly = false;
    // The ids of the columns to report; null for every shown column.
    const std::set<std::uint32_t>* Columns = nullptr;
    // The document lists' amounts summary was asked for.
    bool AmountsSummary = false;
};

class TListReport
{
public:
    explicit TListReport(const TSelectResultFrame& frame) : FFrame(frame) {}
    TListReport(const TListReport&) = delete;
    TListReport& operator=(const TListReport&) = delete;
    virtual ~TListReport() = default;

    // The document of the form (its lines appended to out) over the sheet; false and nothing
    // written when the table script refuses the table.
    bool Build(Docoutput::TTableScriptType form, const TReportChoice& choice,
               const Docoutput::TSheetSizeSource& sheets, std::vector<std::string>& out);

    // The records reported, in the shown order.
    std::vector<const Datacore::TSelectRecord*> Rows(bool selectedOnly) const;
    // The title the export windows start with: the list's caption unless the report has its own.
    virtual std::string ReportTitle(const std::string& caption) const { return caption; }

protected:
    const TSelectResultFrame& Frame() const { return FFrame; }
    // The choice of the report being built.
    const TReportChoice& Choice() const { return *FChoice; }

    // Frame columns (positions in the list) reported, in order.
    using TColumns = std::vector<int>;

    virtual void HeaderToStrings(std::vector<std::string>& fields, const TColumns& columns,
                                 Docoutput::TTableScriptType form);
    virtual void RecordToStrings(std::vector<std::string>& fields, const Datacore::TSelectRecord& record,
                                 const TColumns& columns, Docoutput::TTableScriptType form);
    // A row under the table (a sums row); whether one was added.
    virtual bool AppendReportExtras(std::vector<std::string>& fields, const std::vector<const Datacore::TSelectRecord*>& rows,
                                    const TColumns& columns, Docoutput::TTableScriptType form);
    virtual const Clientcommons::TReportFormat& GetReportFormat() const;
    virtual void CustomizeTableParams(Docoutput::TTableScriptParams& params);
    virtual void AppendReportSummary(Docoutput::TTableScriptParams& params,
                                     const std::vector<const Datacore::TSelectRecord*>& rows);
    // What the list shows in the cell of the frame column.
    virtual std::string ShownText(const Datacore::TSelectRecord& record, int column) const;
    // The result position of a frame column.
    int ResultIndex(int column) const;

private:
    const TSelectResultFrame& FFrame;
    const TReportChoice* FChoice = nullptr;
};

} // namespace Velmocommons
