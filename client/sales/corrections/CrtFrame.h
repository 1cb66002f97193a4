#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TCrtFrame;
} // namespace Ui

namespace Gxdataspace {
class TCrtDocument;
} // namespace Gxdataspace

// The corrected invoice of a correction document, laid out by CrtFrame.ui: its number with the
// search button, its issue date, its date of sale (for a note and a legacy correction invoice) and
// its KSeF number (where the window shows it). The search offers the invoices of the corrected kind
// through PickInvoice and hands the pick to OnCorrectedInvoicePicked; the owner loads the invoice
// and refills the frame. The rules of CrtFrameRules decide what shows. Section CRTFRAME, through
// the window's. GUI thread only.
namespace Clientsales {

class TCrtFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TCrtFrame(QWidget* parent = nullptr);
    ~TCrtFrame() override;

    // The invoice picked among the kinds of the filter (one bit per kind, none: every kind); nothing
    // when cancelled.
    std::function<std::optional<Clientsales::TStoredDocument>(std::uint32_t kindFilter)> PickInvoice;
    std::function<void(const Clientsales::TStoredDocument& picked)> OnCorrectedInvoicePicked;

    void SetDocument(Gxdataspace::TCrtDocument* document) { FDocument = document; }
    void SetShowKsefNumber(bool show);
    void SetSearchEnabled(bool enabled);
    void DocumentToControls();
    void ControlsToDocument();
    void UpdateControls();
    void ApplyTexts();

private:
    void IssueDateChanged();
    void SearchClicked();

    std::unique_ptr<Ui::TCrtFrame> FUi;
    Gxdataspace::TCrtDocument* FDocument = nullptr;
    bool FSearchEnabled = true;
    bool FShowKsefNumber = false;
};

} // namespace Clientsales
