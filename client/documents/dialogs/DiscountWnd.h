#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>

class QLineEdit;
class QRadioButton;

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// How the items of a sales or stock document are discounted: the customer's discount, one
// percentage for all items, each item its own, or none. The caller sets the allowed flags (2
// customer, 4 all items, 8 each item) and the document (not owned), loads, shows, and on OK stores
// and recomputes the items. Percentages are shown and read as fractions of the document's
// recipient copy and the document itself, never of the dictionary. Made once and kept, so the last
// flags and document stay between uses. Section [DISCOUNTWND]. GUI thread only.
namespace Clientdocuments {

struct TDiscountRadios;

class TDiscountWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TDiscountWnd(QWidget* parent = nullptr);

    void SetAllowedModes(std::uint8_t flags) { FAllowed = flags; }
    void SetDocument(Gxdataspace::TStockManagingDocument* document) { FDocument = document; }
    void UpdateControls();
    void LoadFromDocument();
    void StoreToDocument();

    QRadioButton* RBCustomer;
    QLineEdit* ECustomer;
    QRadioButton* RBProducts;
    QWidget* Panel1;
    QRadioButton* RBProductsTotal;
    QLineEdit* EProductsTotal;
    QRadioButton* RBIndividualProducts;
    QRadioButton* RBNoDiscounts;

private:
    TDiscountRadios Radios() const;
    void ShowRadios(const TDiscountRadios& radios);

    Gxdataspace::TStockManagingDocument* FDocument = nullptr;
    std::uint8_t FAllowed = 0;
    bool FUpdating = false;
};

} // namespace Clientdocuments
