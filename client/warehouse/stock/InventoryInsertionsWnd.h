#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Gxdataspace {
class TInventoryInsertionsList;
} // namespace Gxdataspace

namespace Ui {
class TInventoryInsertionsWnd;
} // namespace Ui

// "Add to inventory": the products the products list hands in, with the initial stock and purchase
// price of each to type; rows may be removed after a question. "Add to inventory..." refuses a
// negative price, asks, and puts the rows left into the stock on the server; with no row left it is
// disabled. The form is InventoryInsertionsWnd.ui; section INVENTORYINSERTIONSWND. Made once and
// kept; GUI thread only, server errors propagate to the caller's handler.
namespace Clientwarehouse {

class TInventoryInsertionsFrame;

class TInventoryInsertionsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TInventoryInsertionsWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TInventoryInsertionsWnd() override;

    // Shows the insertions over the window that opened it; true once the rows left are in the
    // stock. The caller keeps the list.
    bool AddToInventory(Gxdataspace::TInventoryInsertionsList& insertions);

    TInventoryInsertionsFrame& Frame() const { return *FFrame; }
    void OnShellLoaded() override;
    void accept() override;

private:
    void UpdateButtons();

    std::unique_ptr<Ui::TInventoryInsertionsWnd> FUi;
    Clientcommons::TServerConnection& FConnection;
    TInventoryInsertionsFrame* FFrame = nullptr;
    Gxdataspace::TInventoryInsertionsList* FInsertions = nullptr;
};

} // namespace Clientwarehouse
