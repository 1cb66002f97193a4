#pragma once

#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"

#include <memory>

namespace Ui {
class TGoodsReceivedNoteWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TGoodsReceivedNote;
} // namespace Gxdataspace

// The editor of goods received notes (PZ) and their corrections (PZK), laid out by
// GoodsReceivedNoteWnd.ui, whose object names are the section's keys; the number field
// (SerialNoFrame) and the goods (RecordsFrame) take the connection and go into the form's places. It
// shows the note's header, the supplier (or an undefined one) and the goods with their purchase
// prices; Accept books the goods into the stock, for which no availability is needed. Section
// GOODSRECEIVEDNOTEWND. Made once and kept; GUI thread only.
namespace Clientwarehouse {

class TGoodsReceivedNoteRecordsFrame;

class TGoodsReceivedNoteWnd : public TInventoryDocumentBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; suppliersPick may be null (no supplier pick).
    TGoodsReceivedNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          Clientdictionaries::TProductsPickWnd& productsPick,
                          Clientdictionaries::TCustomersPickWnd* suppliersPick, QWidget* parent = nullptr);
    ~TGoodsReceivedNoteWnd() override;

    void OnShellLoaded() override;

protected:
    void ShowDocument(bool firstTime) override;
    bool TakeDocument(bool validate) override;
    std::vector<Clientcommons::TDocumentCheck> DocumentChecks() const override;
    bool CanAccept() override { return true; }
    void AfterAccepted() override;
    // Esc ends an edit in the goods list, never the window.
    bool EscapeStaysInWindow() const override;
    int DefaultPrintHeaders() const override;
    bool FillCorrection(std::uint32_t id) override;
    void ShowControls(const TNoteControls& /*controls*/) override {}

private:
    Gxdataspace::TGoodsReceivedNote* Note() const;

    std::unique_ptr<Ui::TGoodsReceivedNoteWnd> FUi;
    TGoodsReceivedNoteRecordsFrame* FRecordsFrame = nullptr;
};

} // namespace Clientwarehouse
