/*
 * Edits the page settings for PDF reports in a modal window: orientation, sheet and resolution.
 * The constructor fills both lists once from the shared tables, and Edit loads the given page into
 * the widgets, runs the window and writes the page back only on OK.
 */
#include "client/framework/reports/PdfExportParamsWnd.h"

#include "client/commons/reports/PdfSheets.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_PdfExportParamsWnd.h" // made by uic from PdfExportParamsWnd.ui

namespace Velmocommons {

TPdfExportParamsWnd::TPdfExportParamsWnd(QWidget* parent)
    : TBaseForm("PdfExportParamsWnd", parent), FUi(std::make_unique<Ui::TPdfExportParamsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    // Items are added in table order without data of their own, so a list index is also an index
    // into PdfSheets.
    for (const Clientcommons::TPdfSheet& sheet : Clientcommons::PdfSheets()) {
        FUi->CBFormat->addItem(ToQString(sheet.Name));
    }
    for (const unsigned resolution : Clientcommons::PdfResolutions()) {
        FUi->CBResolution->addItem(QString::number(resolution));
    }
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

TPdfExportParamsWnd::~TPdfExportParamsWnd() = default;

bool TPdfExportParamsWnd::Edit(Clientcommons::TPdfReportPage& page)
{
    (page.Landscape ? FUi->RBLandscape : FUi->RBPortrait)->setChecked(true);
    FUi->CBFormat->setCurrentIndex(Clientcommons::PdfSheetIndex(page.WidthMm, page.HeightMm));
    FUi->CBResolution->setCurrentIndex(Clientcommons::PdfResolutionIndex(page.Resolution));
    // Cancelling leaves the caller's page untouched.
    if (exec() != QDialog::Accepted) {
        return false;
    }
    // currentIndex is -1 when nothing is selected; the clamp then takes the first sheet.
    const Clientcommons::TPdfSheet& sheet =
        Clientcommons::PdfSheets()[static_cast<std::size_t>(std::max(0, FUi->CBFormat->currentIndex()))];
    // The resolution goes from its text back through the table, so the stored value is one of the
    // listed ones.
    page = {FUi->RBLandscape->isChecked(), sheet.WidthMm, sheet.HeightMm,
            Clientcommons::PdfResolutions()[static_cast<std::size_t>(
                Clientcommons::PdfResolutionIndex(FUi->CBResolution->currentText().toUInt()))]};
    return true;
}

} // namespace Velmocommons
