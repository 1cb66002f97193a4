#pragma once

#include "client/render/printing/JobProgress.h"
#include "client/render/printing/PdfParams.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// The one gate through which the client prints renderer markup on the current printer and saves
// it as PDF. Markup comes as the lines a layout script made (UTF-8, joined with CR LF) or as the
// whole text.
//
// Only one run at a time: a run started while another one runs (from an event handled between its
// pages) is refused. Every step is checked; a failed one ends the run with the reason. PDF files
// are written through a save file: a failed or cancelled run leaves no file and keeps the one it
// would have replaced. GUI thread only (fonts, the printer, the progress window).
namespace Docoutput {

enum class TJobOutcome { Done, Cancelled, Failed };

struct TJobResult
{
    TJobOutcome Outcome = TJobOutcome::Failed;
    QString Reason; // why a failed run failed, for the user

    bool Done() const { return Outcome == TJobOutcome::Done; }
};

QByteArray JoinMarkup(const std::vector<std::string>& lines);

// Prints pages fromPage..toPage (from 1; 0 and 0 = all) with the document title as the job name.
TJobResult PrintDocument(const QByteArray& markup, bool showProgress, unsigned fromPage = 0,
                         unsigned toPage = 0);
TJobResult PrintDocument(const std::vector<std::string>& markup, bool showProgress, unsigned fromPage = 0,
                         unsigned toPage = 0);

// Writes the document to fileName (or, with AskForPath, to the name the user chooses, which
// params.UsersPath receives): vector pages, or one picture per page with AsGraphics.
TJobResult SaveDocumentToPDF(const QByteArray& markup, const QString& fileName, TPDFParams& params,
                             bool showProgress);
TJobResult SaveDocumentToPDF(const std::vector<std::string>& markup, const QString& fileName,
                             TPDFParams& params, bool showProgress);

// The current printer's orientation and upright sheet (whole mm), 300 dpi, neither flag.
void InitPDFParamsFromPrinter(TPDFParams& params);

// True while a run is active.
bool JobRunning();

// The progress that runs with ShowProgress report to; nullptr restores the progress window.
void SetJobProgress(TJobProgress* progress);

} // namespace Docoutput
