#pragma once

#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"

#include <memory>

namespace Gxdataspace {
class TPriceList;
} // namespace Gxdataspace

namespace Ui {
class TPriceListWnd;
} // namespace Ui

// The editor of one price list: its name, its type (general use or for selected purchasers only)
// and its entries (TPriceListItemsFrame), whose products come from the window's own products pick
// window. Save refuses a blank name (ErrorNoName), a typed price that is no number (the row named)
// and a second price list of the same name (the server's duplicate check, ErrorDuplicate), keeping
// the window open with the input; the entries are stored with the price list. A clone opens in
// mode 3 with an empty name. The form is PriceListWnd.ui; section PRICELISTWND. One instance
// serves the program; GUI thread only.
namespace Clientdictionaries {

class TPriceListItemsFrame;
class TProductsPickWnd;

class TPriceListWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    // productEditor: the product editor behind the pick window, kept by the caller.
    TPriceListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& productEditor,
                  QWidget* parent = nullptr);
    ~TPriceListWnd() override;

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void done(int result) override;

    TPriceListItemsFrame& Frame() const;
    TProductsPickWnd& PickWindow() const { return *FPick; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TPriceListWnd> FUi;
    // No child of the window, whose default button its own would take.
    std::unique_ptr<TProductsPickWnd> FPick;
    Gxdataspace::TPriceList* FPriceList = nullptr;
};

} // namespace Clientdictionaries
