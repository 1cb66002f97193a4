#pragma once

#include "client/dictionaries/rules/SupplierAssignments.h"
#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Ui {
class TProductToSupplierAssignmentsWnd;
} // namespace Ui

// What to do with the suppliers of the products selected in the products list
// (ProductToSupplierAssignmentsWnd.ui, section PRODUCTTOSUPPLIERASSIGNMENTSWND): a new assignment
// with a supplier, the removal of that supplier's assignments, or the removal of all; the supplier
// is picked in the customers pick window among the suppliers and shown with its name, VAT ID and
// address. Execute is on only when the choice has what it needs; the removals ask first. Each
// showing starts without a supplier, the operation of the last use kept. Made once and kept; the
// pick's server errors propagate to the handler. GUI thread only.
namespace Clientdictionaries {

class TCustomersPickWnd;

class TProductToSupplierAssignmentsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // pick: the customers pick window, kept by the caller for the dialog's life.
    TProductToSupplierAssignmentsWnd(Clientcommons::TServerConnection& connection, TCustomersPickWnd& pick,
                                     QWidget* parent = nullptr);
    ~TProductToSupplierAssignmentsWnd() override;

    // Shown modally over parent; true when the user chose to execute.
    bool Choose(QWidget& parent);
    TSupplierOperation GetOperation() const;
    // 0 while no supplier is chosen.
    std::uint32_t SupplierId() const { return FSupplierId; }
    // Picks the supplier in the customers pick window; a cancelled pick keeps the chosen one.
    void PickSupplier();

    void accept() override;

private:
    void UpdateControls();

    std::unique_ptr<Ui::TProductToSupplierAssignmentsWnd> FUi;
    Clientcommons::TServerConnection& FConnection;
    TCustomersPickWnd& FPick;
    std::uint32_t FSupplierId = 0;
};

} // namespace Clientdictionaries
