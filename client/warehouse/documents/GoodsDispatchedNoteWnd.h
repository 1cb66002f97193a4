#pragma once

#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"
#include "client/warehouse/rules/Availability.h"

#include <memory>

namespace Ui {
class TGoodsDispatchedNoteWnd;
} // namespace Ui

namespace Clientdictionaries {
class TCustomersPickWnd;
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Clientsales {
class TProductsGridFrame;
} // namespace Clientsales

namespace Gxdataspace {
class TGoodsDispatchedNote;
} // namespace Gxdataspace

// The editor of goods dispatched notes (WZ) and their corrections (WZK), laid out by
// GoodsDispatchedNoteWnd.ui, whose object names are the section's keys; the number field
// (SerialNoFrame) and the items grid (ProductsGridFrame) take the connection and go into the form's
// places. It shows the note's header, the recipient (or an undefined one) and the goods. The
// availability check asks the server for the stock of the goods and cuts the rows that do not fit
// to what is left, flagging them; acceptance runs the same check first and is refused when a row was
// cut, then takes the goods out of the stock. Section GOODSDISPATCHEDNOTEWND. Made once and kept;
// GUI thread only.
namespace Clientwarehouse {

class TGoodsDispatchedNoteWnd : public TInventoryDocumentBaseWnd
{
    Q_OBJECT

public:
    // All are the caller's and outlive the window; recipientsPick may be null (no recipient pick).
    TGoodsDispatchedNoteWnd(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                            Clientdictionaries::TProductsPickWnd& productsPick,
                            Clientdictionaries::TCustomersPickWnd* recipientsPick, QWidget* parent = nullptr);
    ~TGoodsDispatchedNoteWnd() override;

    void SetEditMode(int mode) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

protected:
    Gxdataspace::TInventoryDocument* Document() const override;
    bool CanAccept() override;
    void AfterAccepted() override;
    bool GoodsListFocused() const override;
    int DefaultPrintHeaders() const override;
    // A new calculation method prices the rows again; a new currency names itself in the total.
    bool ShowAdvanced() override;
    void CorrectedNotePicked(std::uint32_t id) override;
    void ShowControls(const TNoteControls& controls) override;
    std::vector<const Gxdataspace::TProduct*> DictionaryProducts() const override;
    void showEvent(QShowEvent* event) override;

private:
    // Copies the controls, asks the server for the stock and cuts the rows that do not fit.
    TAvailability CheckAvailability();
    void VerifyAvailability();

    std::unique_ptr<Ui::TGoodsDispatchedNoteWnd> FUi;
    Companysettingspages::TSerialNoFrame* FSerialNoFrame = nullptr;
    Clientsales::TProductsGridFrame* FProductsGrid = nullptr;
    Gxdataspace::TGoodsDispatchedNote* FNote = nullptr;
};

} // namespace Clientwarehouse
