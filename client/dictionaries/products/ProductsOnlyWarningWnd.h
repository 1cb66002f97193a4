#pragma once

#include "client/dictionaries/rules/ProductsPickRules.h"
#include "client/framework/forms/CustomMessageWndBase.h"

class QPushButton;

// Why no product can be added to a document that takes only products of one kind and the
// dictionary has none: a warehouse document only stock products, a fiscal receipt only fiscal
// ones; the message says how to get one. The system's warning icon, white text on violet
// (141, 89, 219), one OK button. Sections [STOCKMANAGEDPRODUCTSONLYWARNINGWND] and
// [FISCALPRODUCTSONLYWARNINGWND]. Made once per kind by the products pick window; GUI thread only.
namespace Clientdictionaries {

class TProductsOnlyWarningWnd : public Velmocommons::TCustomMessageWndBase
{
    Q_OBJECT

public:
    // kind: StockManaged or Fiscal.
    explicit TProductsOnlyWarningWnd(TOnlyProducts kind, QWidget* parent = nullptr);

    void OnShellLoaded() override;

    QPushButton* BOK;

private:
    const char* FSection;
    const char* FName;
};

} // namespace Clientdictionaries
