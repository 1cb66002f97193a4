#pragma once

#include "client/dictionaries/products/ProductsFilterWnd.h"

// The filter of a products list by one supplier over the column of each product's suppliers (one
// name a line, section DBALIASES "PRODUCT_SUPPLIERS"): in list mode the supplier is chosen from the
// single names and a product stays when one of its lines is that name; in free-text mode a typed
// text stays where a cell contains it. Letter case never counts. The frame places it in list mode.
// GUI thread only.
namespace Clientdictionaries {

class TSuppliersFilterWnd : public TProductsFilterWnd
{
    Q_OBJECT

public:
    explicit TSuppliersFilterWnd(QWidget* parent = nullptr);

    void SetFreeText(bool on);
    // Shows only the supplier's products, switching the filter on without telling its owner (left
    // as it is when it shows that supplier alone already); an empty name switches it off.
    void ShowSupplier(const QString& name);
};

class TSuppliersFilterFrame : public Listcontrols::TFilterFrame<TSuppliersFilterWnd>
{
public:
    explicit TSuppliersFilterFrame(QWidget* parent = nullptr);
};

} // namespace Clientdictionaries
