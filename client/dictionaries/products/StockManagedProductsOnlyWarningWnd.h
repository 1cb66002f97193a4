#pragma once

#include "client/framework/forms/CustomMessageWndBase.h"

class QPushButton;

// Why no product can be added to a warehouse document: such documents take only products of the
// inventory, and the dictionary has none; the message names the two ways to get one. The system's
// warning icon, white text on violet (141, 89, 219), one OK button. Section
// [STOCKMANAGEDPRODUCTSONLYWARNINGWND]. Made once by the products pick window; GUI thread only.
namespace Clientdictionaries {

class TStockManagedProductsOnlyWarningWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    explicit TStockManagedProductsOnlyWarningWnd(QWidget* parent = nullptr);

    void OnShellLoaded() override;

    QPushButton* BOK;
};

} // namespace Clientdictionaries
