/*
 * Wraps a combo box of calculation methods and a hint button. Callers deal in method numbers,
 * which two helper functions turn into combo entries and back, so the order of the list stays out
 * of their code.
 */
#include "client/documents/invoicemode/InvoiceModeFrame.h"

#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/DocumentKindChoices.h"
#include "ui_InvoiceModeFrame.h" // made by uic from InvoiceModeFrame.ui

#include <QDialog>

namespace Clientdocuments {

TInvoiceModeFrame::TInvoiceModeFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TInvoiceModeFrame>())
{
    FUi->setupUi(this);
    // Focus given to the frame goes straight to the combo box.
    setFocusProxy(FUi->CBInvoiceMode);
    ApplyTexts();
    FUi->CBInvoiceMode->setCurrentIndex(0);
    // Qt sends activated only for a user's choice, even of the same entry, so SetInvoiceMode does
    // not call OnChange.
    connect(FUi->CBInvoiceMode, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
    connect(FUi->SBHint, &QToolButton::clicked, this, [this] {
        if (FInfoWindow != nullptr)
            FInfoWindow->exec();
    });
}

TInvoiceModeFrame::~TInvoiceModeFrame() = default;

std::uint32_t TInvoiceModeFrame::GetInvoiceMode() const
{
    return InvoiceModeOfEntry(FUi->CBInvoiceMode->currentIndex());
}

void TInvoiceModeFrame::SetInvoiceMode(std::uint32_t mode)
{
    if (const std::optional<int> entry = EntryOfInvoiceMode(mode))
        FUi->CBInvoiceMode->setCurrentIndex(*entry);
}

void TInvoiceModeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*FUi->CBInvoiceMode, "INVOICEMODEFRAME", "CBInvoiceMode");
    FUi->SBHint->setToolTip(Clientdocuments::FrameText("INVOICEMODEFRAME", "SBHint"));
}

} // namespace Clientdocuments
