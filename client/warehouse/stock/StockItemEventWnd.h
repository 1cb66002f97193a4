#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"

#include <cstdint>
#include <memory>

namespace Gxdataspace {
class TStockItemEvent;
} // namespace Gxdataspace

namespace Ui {
class TStockItemEventWnd;
} // namespace Ui

// The editor of one stock event: for a new one (the event holding the current stock as its
// updated quantity) the day, the change, which shows the new stock and, with the price, the value
// at once, and the description; Save asks first, then a negative new stock asks again, and the
// event is inserted, the server moving the stock in the same transaction. A stored event (mode 1)
// changes only its description. The form is StockItemEventWnd.ui; section
// STOCKITEMEVENTWND; its rules are StockEventRules. One instance serves the program; GUI thread
// only, server failures shown by the close query with the window open.
namespace Clientwarehouse {

class TStockItemEventWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TStockItemEventWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TStockItemEventWnd() override;

    // A manual change of the stock item's stock as a new event over parent, inserted by Save (the
    // server moves the stock with it); true once stored.
    bool RecordManualChange(QWidget& parent, std::uint32_t stockItemId);

    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool IsNew() const;
    void UpdateNewQuantity();
    void UpdateValue();
    void UpdateControlStates();

    std::unique_ptr<Ui::TStockItemEventWnd> FUi;
    Gxdataspace::TStockItemEvent* FEvent = nullptr;
    // A new event's stock before the change: a refused save's typed values leave it.
    double FCurrentStock = 0;
};

} // namespace Clientwarehouse
