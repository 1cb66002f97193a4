#pragma once

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"
#include "client/warehouse/rules/MoveRules.h"

#include <memory>

namespace Ui {
class TDispatchAndReturnWnd;
} // namespace Ui

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TStockManagingRecordsListBase;
} // namespace Gxdataspace

// The dialog, laid out by DispatchAndReturnWnd.ui, in which the user types what moves now of each
// item of an order (dispatch, return) or a supply (acceptance, return) and chooses what happens to
// the stocks: nothing, the stocks only, or the stocks and a goods note. It stores nothing: OK checks
// the moves against their limits and, for goods leaving the warehouse, against the stock (cutting
// the short ones and staying open), refuses a note without automatic numbering or, for a dispatch,
// a recipient, and asks before it closes. The caller then writes the moves into the items
// (ApplyMoves) and carries out the chosen operation. Section DISPATCHANDRETURNWND. Made once and
// kept; GUI thread only; the stock requests' errors pass to the guarded handlers.
namespace Clientwarehouse {

class TDispatchAndReturnFrame;

class TDispatchAndReturnWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // The settings are the caller's and outlive the window.
    // The stock look-ups go through the connection of the owner.
    TDispatchAndReturnWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                          QWidget* parent = nullptr);
    ~TDispatchAndReturnWnd() override;

    // Before each showing; the items know their stock items already. undefinedRecipient: the
    // document names no recipient.
    void PrepareMoves(TMoveMode mode, Gxdataspace::TStockManagingRecordsListBase& items, bool undefinedRecipient);
    // After OK: every row's move into its item.
    void ApplyMoves();
    TStockOperation StockOperation() const;
    TDispatchAndReturnFrame& Frame() const;

    void accept() override;
    void VerifyAvailability();
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string Text(const std::string& key) const;
    void ApplyModeTexts();
    void UpdateControls();
    void FocusNextControl();
    // False after its refusal.
    bool ValidateMoves();

    Clientcommons::TObjectStore FStore;
    Companysettings::TMySettings& FSettings;
    std::unique_ptr<Ui::TDispatchAndReturnWnd> FUi;
    TMoveMode FMode = TMoveMode::Dispatch;
    Gxdataspace::TStockManagingRecordsListBase* FItems = nullptr;
    bool FUndefinedRecipient = false;
};

} // namespace Clientwarehouse
