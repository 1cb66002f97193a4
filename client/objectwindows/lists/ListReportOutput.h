#pragma once

#include "client/objectwindows/lists/ListReport.h"
#include "client/render/printing/Printing.h"

#include <QString>

// A list report printed, previewed or saved: printed and previewed on the current printer's sheet,
// PDF through the printing gate, HTML and spreadsheet files written whole through a save file (a
// spreadsheet starting with the UTF-8 mark). A table the script refuses is a failure and writes no
// file. GUI thread only.
namespace Velmocommons {

// Prints on the current printer.
Docoutput::TJobResult PrintListReport(TListReport& report, const TReportChoice& choice);
struct TListPreview
{
    Docoutput::TJobResult Job;
    // The user printed from the preview (and the print ran).
    bool Printed = false;
};

// Shows the preview; when the user prints from it, prints.
TListPreview PreviewListReport(TListReport& report, const TReportChoice& choice);
// The PDF's pages shown in the PDF preview; ModalResult 1 when the user chose to save.
Docoutput::TPreviewResult PreviewListReportPdf(TListReport& report, const TReportChoice& choice,
                                               const Docoutput::TPDFParams& params);
// The report laid out on the PDF's page (landscape swaps it) and saved to fileName.
Docoutput::TJobResult SaveListReportPdf(TListReport& report, const TReportChoice& choice, const QString& fileName,
                                        Docoutput::TPDFParams params);
// An XHTML page (tsHTML) or a spreadsheet (tsXLS).
Docoutput::TJobResult SaveListReportFile(TListReport& report, Docoutput::TTableScriptType form,
                                         const TReportChoice& choice, const QString& fileName);

} // namespace Velmocommons
