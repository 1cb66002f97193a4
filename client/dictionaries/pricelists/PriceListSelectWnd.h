#pragma once

#include "client/dictionaries/pricelists/PriceListSelectRules.h"
#include "client/framework/forms/BaseForm.h"

class QPushButton;
class QRadioButton;

// The dialog in which a document's items choose where their prices come from: the product dictionary,
// a general price list chosen here, or the customer's price list. The caller sets FAllowed, the price
// list and the relation, shows it modally and on OK reads them back; a relation the caller does not
// allow opens on the next one (PriceListSelectRules), and OK refuses the arbitrary relation without a
// price list. Texts from section PRICELISTSELECTWND. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TPriceListSelectFrame;

class TPriceListSelectWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TPriceListSelectWnd(QWidget* parent = nullptr);

    QRadioButton* RBNone = nullptr;
    QRadioButton* RBArbitrary = nullptr;
    TPriceListSelectFrame* PriceListSelectFrame = nullptr;
    QRadioButton* RBCustomer = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    TPriceListChoicesAllowed FAllowed;

    std::uint32_t GetPriceListId() const;
    // Fills the price lists from the cache, then chooses the id.
    void SetPriceListId(std::uint32_t id);
    int GetRelation() const;
    // 0, 1 or 2; other values change nothing.
    void SetRelation(int relation);
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Confirm();
};

} // namespace Clientdictionaries
