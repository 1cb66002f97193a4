#pragma once

#include "client/commons/reports/ReportFormats.h"
#include "client/framework/reports/ExportReportWnd.h"

// The report windows the whole program shares: one export window per kind and set (CSV and
// spreadsheet windows are the lists' for every set), the report format
// dialogs (the lists' and the sales register's) and the PDF page dialog, made on first use and kept until the application ends, so that
// the choices made in them persist across lists. GUI thread only.
namespace Velmocommons {

class TPdfExportParamsWnd;
class TPrintReportFormatWnd;

TExportReportWnd& ExportReportWindow(TExportKind kind, TReportWindowSet set = TReportWindowSet::Lists);
// The format dialog that edits the format: the sales register's own for its format, the shared one
// for the others.
TPrintReportFormatWnd& ReportFormatWindow(TExportReportWnd::TFormatOf format = &Clientcommons::TReportFormats::Lists);
TPdfExportParamsWnd& PdfParamsWindow();

} // namespace Velmocommons
