/*
 * One window, filled afresh for each showing, lists messages in two modes that differ in their
 * buttons. Show and ShowRefusal both go through Run and differ in the heading. The list widget
 * itself holds the messages, so SaveReport writes what is on screen and needs no copy of them.
 */
#include "client/ksef/windows/KsefInvoiceErrorsWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/ksef/windows/KsefFiles.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_KsefInvoiceErrorsWnd.h" // made by uic from KsefInvoiceErrorsWnd.ui

#include <QFileDialog>

namespace Ksefwindows {

TKsefInvoiceErrorsWnd::TKsefInvoiceErrorsWnd(QWidget* parent)
    : TBaseForm("KsefInvoiceErrorsWnd", parent), FUi(std::make_unique<Ui::TKsefInvoiceErrorsWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing a report ends the dialog as a rejection, just as Cancel does.
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BSaveReport, &QPushButton::clicked, this, &TKsefInvoiceErrorsWnd::SaveReport);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsefInvoiceErrorsWnd::~TKsefInvoiceErrorsWnd() = default;

bool TKsefInvoiceErrorsWnd::Show(QWidget* parent, const std::vector<std::string>& messages, bool confirmMode)
{
    return Run(parent, messages, confirmMode, "LHeader");
}

void TKsefInvoiceErrorsWnd::ShowRefusal(QWidget* parent, const std::vector<std::string>& breaches)
{
    // The result can be dropped: with confirmMode false, Run answers false however the window is
    // closed.
    Run(parent, breaches, false, "RefusedHeader");
}

bool TKsefInvoiceErrorsWnd::Run(QWidget* parent, const std::vector<std::string>& messages, bool confirmMode,
                                const char* headerKey)
{
    struct TPopupScope
    {
        TKsefInvoiceErrorsWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FUi->LHeader->setText(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr("KSEFINVOICEERRORSWND", headerKey)));
    // Rows of the previous showing would otherwise stay and also end up in a saved report.
    FUi->LBErrors->clear();
    for (const std::string& message : messages) {
        FUi->LBErrors->addItem(Velmocommons::ToQString(message));
    }
    FUi->BOK->setVisible(confirmMode);
    FUi->BCancel->setVisible(confirmMode);
    // The default button set next is the one that does not go on: BCancel when confirming, BClose
    // in a report.
    FUi->BClose->setVisible(!confirmMode);
    (confirmMode ? FUi->BCancel : FUi->BClose)->setDefault(true);
    FUi->LBErrors->setFocus();
    return exec() == Accepted && confirmMode;
}

// Leaves the window open, so the user can still decide after saving.
void TKsefInvoiceErrorsWnd::SaveReport()
{
    const QString path = QFileDialog::getSaveFileName(
        this, windowTitle(), QString(), QStringLiteral("Pliki tekstowe (*.txt);;Wszystkie pliki (*)"));
    if (path.isEmpty()) {
        return;
    }
    std::string text;
    for (int row = 0; row < FUi->LBErrors->count(); ++row) {
        // The last row gets a line end too: rows "A" and "B" give "A\r\nB\r\n", and an empty list
        // gives an empty file.
        text += Velmocommons::ToStdString(FUi->LBErrors->item(row)->text()) + "\r\n";
    }
    std::string error;
    if (!WriteFileWhole(Velmocommons::ToStdString(path), text, error)) {
        Velmocommons::ErrorMsg(error);
    }
}

} // namespace Ksefwindows
