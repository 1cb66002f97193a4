#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The document kind filter of the invoices list: all kinds or one of ten, each entry written in
// its kind's colour (DocumentKindColor). The entries' texts are the owning list window's (section
// INVOICESLISTWND, key CBInvoiceType). OnChange fires when the user picks an entry, never for
// SelectDocumentKind. GUI thread only.
namespace Clientsales {

class TInvoiceTypeFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInvoiceTypeFrame(QWidget* parent = nullptr);

    // 0 for all kinds.
    std::uint32_t GetDocumentKind() const;
    // Kind 0 chooses all; kinds without an entry (11 and above) keep the choice.
    void SelectDocumentKind(std::uint32_t kind);
    void ApplyTexts();

    std::function<void(TInvoiceTypeFrame& sender)> OnChange;
    QComboBox* CBInvoiceType;
};

} // namespace Clientsales
