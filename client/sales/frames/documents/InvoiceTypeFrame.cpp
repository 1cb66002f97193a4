/*
 * Shows the document kinds in a coloured combo box and translates between its entries and kind
 * numbers. The same DocumentKindOfFilterEntry serves reading the choice and colouring the entries,
 * so an entry's colour matches the kind it returns.
 */
#include "client/sales/frames/documents/InvoiceTypeFrame.h"

#include "client/framework/frames/choices/ChoiceCombo.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/DocumentKindChoices.h"

#include <QColor>
#include <QComboBox>

namespace Clientsales {

TInvoiceTypeFrame::TInvoiceTypeFrame(QWidget* parent)
    : QWidget(parent), CBInvoiceType(Velmocommons::AddChoiceCombo(*this, "CBInvoiceType", 11))
{
    setObjectName(QStringLiteral("InvoiceTypeFrame"));
    ApplyTexts();
    CBInvoiceType->setCurrentIndex(0);
    // Qt sends activated only when the user picks an entry, which keeps SelectDocumentKind silent.
    connect(CBInvoiceType, &QComboBox::activated, this, [this] {
        if (OnChange)
            OnChange(*this);
    });
}

std::uint32_t TInvoiceTypeFrame::GetDocumentKind() const
{
    return Clientdocuments::DocumentKindOfFilterEntry(CBInvoiceType->currentIndex());
}

void TInvoiceTypeFrame::SelectDocumentKind(std::uint32_t kind)
{
    if (const std::optional<int> entry = Clientdocuments::FilterEntryOfDocumentKind(kind))
        CBInvoiceType->setCurrentIndex(*entry);
}

void TInvoiceTypeFrame::ApplyTexts()
{
    Clientdocuments::FillComboFromList(*CBInvoiceType, "INVOICESLISTWND", "CBInvoiceType");
    // The colours are stored with the items, so they are set after the list is filled and must be
    // set again whenever it is refilled.
    for (int entry = 0; entry < CBInvoiceType->count(); ++entry) {
        const Clientdocuments::TKindColour colour = Clientdocuments::DocumentKindColor(Clientdocuments::DocumentKindOfFilterEntry(entry));
        CBInvoiceType->setItemData(entry, QColor(colour.red, colour.green, colour.blue), Qt::ForegroundRole);
    }
}

} // namespace Clientsales
