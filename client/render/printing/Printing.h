#pragma once

#include "client/render/preview/PrintPreviewWnd.h"
#include "client/render/printing/JobProgress.h"
#include "client/render/printing/PdfParams.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// The one gate through which the client previews renderer markup, prints it on the current printer and saves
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

// What a preview ended with: Print (1) or Close (2, also whenever nothing could be shown).
struct TPreviewResult
{
    TJobResult Job;
    int ModalResult = 2;
};

// Lays the document out for the current printer's sheet (A4 without a printer) and shows it in
// window (nullptr: the program's preview window) until the user closes it; the run holds the gate
// meanwhile. Precise: pages drawn at the printer's resolution, at most 600 dpi; fast: at the
// screen's. The list variant lets the window rewrite the markup after a paper change.
TPreviewResult PreviewDocument(const QByteArray& markup, bool showProgress,
                               TPrintPreviewWnd* window = nullptr, bool precisePreview = true);
TPreviewResult PreviewDocument(std::vector<std::string>& markup, bool showProgress,
                               TPrintPreviewWnd* window = nullptr, bool precisePreview = true);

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
