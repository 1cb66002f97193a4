/*
 * Offers the invoice modes in a combo box, with a "?" button beside it that opens a help window if
 * one is set. InvoiceModeOfEntry and EntryOfInvoiceMode translate between entries and mode
 * numbers, so the order of the list texts must agree with both. ApplyTexts fills the list before
 * the constructor chooses the first entry.
 */
#include "client/sales/frames/documents/InvoiceModeFrame.h"

#include "client/sales/frames/SalesTexts.h"
#include "client/sales/options/DocumentKindChoices.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QToolButton>

namespace Clientsales {

TInvoiceModeFrame::TInvoiceModeFrame(QWidget* parent)
    : QWidget(parent), CBInvoiceMode(new QComboBox(this)), SBHint(new QToolButton(this))
{
    setObjectName(QStringLiteral("InvoiceModeFrame"));
    CBInvoiceMode->setObjectName(QStringLiteral("CBInvoiceMode"));
    SBHint->setObjectName(QStringLiteral("SBHint"));
    SBHint->setText(QStringLiteral("?"));
    SBHint->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(CBInvoiceMode, 1);
    layout->addWidget(SBHint);
    setFocusProxy(CBInvoiceMode);
    ApplyTexts();
    CBInvoiceMode->setCurrentIndex(0);
    // Qt sends activated for the user's choice but not for setCurrentIndex, so SetInvoiceMode does
    // not fire OnChange.
    connect(CBInvoiceMode, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
    connect(SBHint, &QToolButton::clicked, this, [this] {
        if (FInfoWindow != nullptr)
            FInfoWindow->exec();
    });
}

std::uint32_t TInvoiceModeFrame::GetInvoiceMode() const
{
    return InvoiceModeOfEntry(CBInvoiceMode->currentIndex());
}

void TInvoiceModeFrame::SetInvoiceMode(std::uint32_t mode)
{
    // A mode without an entry leaves the current choice as it is.
    if (const std::optional<int> entry = EntryOfInvoiceMode(mode))
        CBInvoiceMode->setCurrentIndex(*entry);
}

void TInvoiceModeFrame::ApplyTexts()
{
    FillComboFromList(*CBInvoiceMode, "INVOICEMODEFRAME", "CBInvoiceMode");
    SBHint->setToolTip(SalesText("INVOICEMODEFRAME", "SBHint"));
}

} // namespace Clientsales
