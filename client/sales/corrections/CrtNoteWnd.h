#pragma once

#include "client/sales/editor/InvoiceBaseWnd.h"

#include <memory>

namespace Ui {
class TCrtNoteWnd;
} // namespace Ui

namespace Gxdataspace {
class TCrtNote;
} // namespace Gxdataspace

// The editor of a correction note (a TCrtNote), laid out by CrtNoteWnd.ui, whose object names are
// the section's keys; the number field (SerialNoFrame) takes the connection and goes into its
// place. It shows the note's number and dates, its issuer and addressee, the invoice it refers to
// (CrtFrame, whose search loads the picked invoice into the note) with that invoice's seller and
// purchaser as typed fields, and the incorrect and the corrected content. A picked addressee
// becomes the corrected invoice's seller as well. The checks of CrtNoteChecks run before a save.
// Section CRTNOTEWND. Made once and kept; GUI thread only, server requests on it, their failures
// shown by the close query.
namespace Clientsales {

class TCrtFrame;

class TCrtNoteWnd : public Clientsales::TInvoiceBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; customersPick may be null (no addressee pick).
    TCrtNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent = nullptr);
    ~TCrtNoteWnd() override;

    void OnShellLoaded() override;
    TCrtFrame& CorrectedInvoiceFrame() const;

protected:
    void DocumentOpened() override;
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    void UpdateControls() override;

private:
    void BuildControls();
    void ConnectControls(Clientdictionaries::TCustomersPickWnd* customersPick);
    void RecipientPicked();
    void CorrectedInvoicePicked(std::uint32_t kind, std::uint32_t id);
    void CorrectedPartiesToControls();

    Clientcommons::TServerConnection& FConnection;
    std::unique_ptr<Ui::TCrtNoteWnd> FUi;
    Clientnumbering::TSerialNoFrame* FSerialNoFrame = nullptr;
    Gxdataspace::TCrtNote* FDocument = nullptr;
};

} // namespace Clientsales
