#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

// The window from which a stocktaking picks the stock items to count: every product kept in
// stock with its stock quantity (in its shortest form, the user's number format) and its fiscal
// flag as a check picture, searched by name or EAN; several rows may be picked at once, and Pick
// closes with OK only on a selection. Server errors propagate to the caller. GUI thread only.
namespace Clientwarehouse {

class TStockItemsPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TStockItemsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientwarehouse
