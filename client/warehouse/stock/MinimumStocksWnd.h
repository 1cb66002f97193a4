#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Gxdataspace {
class TStockItem;
} // namespace Gxdataspace

namespace Ui {
class TMinimumStocksWnd;
} // namespace Ui

// The three minimum stocks of stock items (on hand, with supplies, available): the first item's
// are shown, Save refuses a negative value and otherwise writes the typed ones into every item,
// each stored under its edit lock. Quantities as the data model writes and reads them (numbers or
// h:mm). The form is MinimumStocksWnd.ui; section MINIMUMSTOCKSWND. Made once and kept; GUI thread
// only, server errors propagate to the caller's handler after the dialog closed.
namespace Clientwarehouse {

class TMinimumStocksWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TMinimumStocksWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TMinimumStocksWnd() override;

    // True once the typed minimums are stored in every stock item.
    // Pops up over the window that opened it.
    bool EditStockItems(const std::vector<std::uint32_t>& stockItemIds);

    void ShowStockItem(const Gxdataspace::TStockItem& item);
    void ApplyToStockItem(Gxdataspace::TStockItem& item) const;
    void OnShellLoaded() override;
    void accept() override;

private:
    std::unique_ptr<Ui::TMinimumStocksWnd> FUi;
    Clientcommons::TServerConnection& FConnection;
};

} // namespace Clientwarehouse
