/*
 * Runs the dialog with the advanced options of an RR invoice. Edit puts the caller's values into
 * the controls, shows the dialog modally and returns new values on OK or nothing on Cancel. The
 * copy settings take another path: they stay in the dialog's frame between calls, and callers use
 * LoadCopySettings and the two getters for them.
 */
#include "client/sales/editor/RRAdvancedWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/documents/invoicemode/InvoiceModeInfoWnd.h"
#include "client/sales/frames/documents/CopyHeadersFrame.h"
#include "client/documents/invoicemode/InvoiceModeFrame.h"
#include "client/sales/options/RRPrintedByChoices.h"

#include "ui_RRAdvancedWnd.h" // made by uic from RRAdvancedWnd.ui

#include <QComboBox>

namespace Clientsales {

TRRAdvancedWnd::TRRAdvancedWnd(QWidget* parent)
    : TBaseForm("RRAdvancedWnd", parent), FUi(std::make_unique<Ui::TRRAdvancedWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    FUi->DuplicateFrame->SetEditable(true);
    FUi->CopyHeadersFrame->SetShowCopyCount(true);
    FUi->InvoiceModeFrame->SetInfoWindow(new Clientdocuments::TInvoiceModeInfoWnd(this));
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here, where the generated header makes the Ui type complete, as unique_ptr needs in
// order to delete it.
TRRAdvancedWnd::~TRRAdvancedWnd() = default;

std::optional<TRRAdvancedValues> TRRAdvancedWnd::Edit(QWidget* parent, const TRRAdvancedValues& values,
                                                      bool duplicate)
{
    // Undoes InitializeDynamicPopup on every way out of Edit, an exception included.
    struct TPopupScope
    {
        TRRAdvancedWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // A value with no matching item leaves the list's current choice as it was.
    if (const std::optional<int> item = RRPrintedByItem(values.printedBy))
        FUi->PrintedByFrame->setCurrentIndex(*item);
    FUi->DuplicateFrame->SetDate(values.duplicateDate);
    FUi->LDuplicate->setVisible(duplicate);
    FUi->DuplicateFrame->setVisible(duplicate);
    FUi->InvoiceModeFrame->SetInvoiceMode(values.calculationMode);
    FUi->PrintedByFrame->setFocus();
    // Remembered because the frame is edited directly: if the count goes from 2 to 5 and the user
    // cancels, it is set back to 2.
    const int copies = GetCopyHeaders();
    const int count = GetCopyCount();
    if (exec() != Accepted) {
        LoadCopySettings(copies, count);
        return std::nullopt;
    }
    return TRRAdvancedValues{RRPrintedByOfItem(FUi->PrintedByFrame->currentIndex()),
                             FUi->InvoiceModeFrame->GetInvoiceMode(), FUi->DuplicateFrame->GetDate()};
}

void TRRAdvancedWnd::LoadCopySettings(int mode, int count)
{
    FUi->CopyHeadersFrame->SetCopyHeaders(mode);
    FUi->CopyHeadersFrame->SetCopyCount(count);
}

int TRRAdvancedWnd::GetCopyHeaders() const
{
    return FUi->CopyHeadersFrame->GetCopyHeaders();
}

int TRRAdvancedWnd::GetCopyCount() const
{
    return FUi->CopyHeadersFrame->GetCopyCount();
}

} // namespace Clientsales
