#pragma once

#include "client/framework/reports/ExportReportWnd.h"

// The report windows the whole program shares: one export window per kind and set (CSV and
// spreadsheet windows are the lists' for every set), the report format
// dialog and the PDF page dialog, made on first use and kept until the application ends, so that
// the choices made in them persist across lists. GUI thread only.
namespace Velmocommons {

class TPdfExportParamsWnd;
class TPrintReportFormatWnd;

TExportReportWnd& ExportReportWindow(TExportKind kind, TReportWindowSet set = TReportWindowSet::Lists);
TPrintReportFormatWnd& ReportFormatWindow();
TPdfExportParamsWnd& PdfParamsWindow();

} // namespace Velmocommons
