/*
 * Gives the look-up windows their translated texts, shows them modally over a parent, lays out
 * report rows and passes report markup on to the preview, the printer or a PDF. The output
 * functions hand their job results to ShowJobFailure, which decides whether the user sees a
 * message.
 */
#include "client/lookups/regon/LookupWindows.h"

#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>

namespace Clientlookups {

namespace {

// Ties InitializeDynamicPopup and UninitializeDynamicPopup to a scope, so the second call also
// runs when an exception passes. It holds a reference, so the window must outlive it; a copy would
// undo the popup twice, hence the deleted copying.
class TPopupOver
{
public:
    TPopupOver(Velmocommons::TBaseForm& window, QWidget* parent) : FWindow(window)
    {
        FWindow.InitializeDynamicPopup(parent);
    }
    ~TPopupOver() { FWindow.UninitializeDynamicPopup(); }
    TPopupOver(const TPopupOver&) = delete;
    TPopupOver& operator=(const TPopupOver&) = delete;

private:
    Velmocommons::TBaseForm& FWindow;
};

void ShowJobFailure(const Docoutput::TJobResult& result)
{
    // Any outcome other than Failed stays silent, and so does a failure without a reason, which
    // would give an empty message.
    if (result.Outcome == Docoutput::TJobOutcome::Failed && !result.Reason.isEmpty()) {
        Velmocommons::ErrorMsg(Velmocommons::ToStdString(result.Reason));
    }
}

} // namespace

QString LookupText(const char* section, const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(section, key));
}

QString LookupText(const char* section, const char* key, std::string_view argument)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(section, key, argument));
}

int ShowModalOver(Velmocommons::TBaseForm& window, QWidget* parent)
{
    // The guard needs its name: an unnamed temporary would be destroyed at the end of its own
    // statement, before exec runs.
    const TPopupOver popup(window, parent);
    return window.exec();
}

QLineEdit* NewReportField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setFrame(false);
    return field;
}

void AddReportRow(QGridLayout& grid, QLabel* caption, QWidget* field)
{
    // Read once, before the caption is added: adding it grows the grid, and a second rowCount()
    // would put the field one row lower.
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
}

std::string ReportFileName(std::string_view stem, std::string_view suffix)
{
    // The time pattern writes minutes as nn, since mm is the month: 14:07:09 gives 140709. The
    // whole name is sanitized, stem and suffix included.
    return Velmocommons::SanitizedFileName(std::string(stem) + "_" +
                                           Velmocommons::FormatDateTime("yyyymmdd_hhnnss", Velmocommons::Now()) +
                                           std::string(suffix));
}

void PreviewAndPrintReport(std::vector<std::string>& markup)
{
    const Docoutput::TPreviewResult preview = Docoutput::PreviewDocument(markup, false, nullptr, false);
    ShowJobFailure(preview.Job);
    if (preview.ModalResult == 1) {
        ShowJobFailure(Docoutput::PrintDocument(markup, false, 0, 0));
    }
}

void SaveReportToPdf(const std::vector<std::string>& markup, const std::string& fileName)
{
    Docoutput::TPDFParams params;
    Docoutput::InitPDFParamsFromPrinter(params);
    // Set after InitPDFParamsFromPrinter, so that these two values hold whatever it filled in.
    params.AsGraphics = false;
    params.AskForPath = true;
    ShowJobFailure(Docoutput::SaveDocumentToPDF(markup, Velmocommons::ToQString(fileName), params, false));
}

void ChooseReportPrinter(QWidget* parent)
{
    // The dialog works on the printer object itself and writes an accepted set-up into it, so the
    // result of exec is not needed.
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), parent);
    dialog.exec();
}

} // namespace Clientlookups
