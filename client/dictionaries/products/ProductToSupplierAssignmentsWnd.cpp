/*
 * Collects an operation and, where needed, a supplier, and leaves carrying it out to the caller.
 * Choose resets the supplier and runs the dialog; the caller then reads GetOperation and
 * SupplierId. The radio buttons and FSupplierId together decide whether OK is enabled, so a change
 * to either has to be followed by UpdateControls. The same SupplierOperationValid rule is applied
 * again in accept.
 */
#include "client/dictionaries/products/ProductToSupplierAssignmentsWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_ProductToSupplierAssignmentsWnd.h" // made by uic from ProductToSupplierAssignmentsWnd.ui

namespace Clientdictionaries {

TProductToSupplierAssignmentsWnd::TProductToSupplierAssignmentsWnd(Clientcommons::TServerConnection& connection,
                                                                   TCustomersPickWnd& pick, QWidget* parent)
    : TBaseForm("ProductToSupplierAssignmentsWnd", parent),
      FUi(std::make_unique<Ui::TProductToSupplierAssignmentsWnd>()), FConnection(connection), FPick(pick)
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    for (QRadioButton* radio : {FUi->RBCreateNewAssignment, FUi->RBRemoveSelectedAssignment, FUi->RBRemoveAllAssignments})
        connect(radio, &QRadioButton::toggled, this, &TProductToSupplierAssignmentsWnd::UpdateControls);
    // Picking talks to the server and can throw; RunGuarded keeps the exception from passing
    // through Qt's signal delivery.
    connect(FUi->BSupplier, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickSupplier(); }); });
    connect(FUi->BOK, &QPushButton::clicked, this, &TProductToSupplierAssignmentsWnd::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TProductToSupplierAssignmentsWnd::~TProductToSupplierAssignmentsWnd() = default;

bool TProductToSupplierAssignmentsWnd::Choose(QWidget& parent)
{
    // Undoes InitializeDynamicPopup on leaving the function, also when something below throws.
    struct TShowingScope
    {
        TProductToSupplierAssignmentsWnd& window;
        ~TShowingScope() { window.UninitializeDynamicPopup(); }
    } const scope{*this};
    InitializeDynamicPopup(&parent);
    FSupplierId = 0;
    FUi->EName->clear();
    FUi->ENIP->clear();
    FUi->MAddress->clear();
    // Called directly because resetting FSupplierId triggers no signal; OK would otherwise keep
    // the state of the last showing.
    UpdateControls();
    FUi->RBCreateNewAssignment->setFocus();
    return exec() == Accepted;
}

// RemoveAll is what remains when neither of the first two buttons is checked, so a further
// operation needs its own test here.
TSupplierOperation TProductToSupplierAssignmentsWnd::GetOperation() const
{
    if (FUi->RBCreateNewAssignment->isChecked())
        return TSupplierOperation::Create;
    return FUi->RBRemoveSelectedAssignment->isChecked() ? TSupplierOperation::RemoveSupplier
                                                        : TSupplierOperation::RemoveAll;
}

void TProductToSupplierAssignmentsWnd::UpdateControls()
{
    FUi->BOK->setEnabled(SupplierOperationValid(GetOperation(), FSupplierId));
}

void TProductToSupplierAssignmentsWnd::PickSupplier()
{
    // Refreshes OK on each way out: after a cancelled pick, a finished one or a failed load.
    struct TAfterPick
    {
        TProductToSupplierAssignmentsWnd& window;
        ~TAfterPick() { window.UpdateControls(); }
    } const after{*this};
    const std::optional<std::uint32_t> picked = FPick.PickOne(*this, SuppliersPickSearchColumn, SuppliersPickRange);
    if (!picked)
        return;
    Gxdataspace::TCustomer supplier;
    supplier.SetId(*picked);
    // Loading comes before any member or field changes, so if it throws, the earlier supplier and
    // its shown details stay together.
    Clientcommons::TObjectStore(FConnection).Load(supplier, Clientcommons::TLoadMode::Read);
    FSupplierId = supplier.GetId();
    FUi->EName->setText(Velmocommons::ToQString(supplier.Prop<"name">().GetValue()));
    FUi->ENIP->setText(Velmocommons::ToQString(supplier.Prop<"nip">().GetValue()));
    FUi->MAddress->setPlainText(Velmocommons::ToQString(supplier.Prop<"address">().GetValue()));
}

// The validity test is repeated because accept is public and can be reached without the OK button.
void TProductToSupplierAssignmentsWnd::accept()
{
    const TSupplierOperation operation = GetOperation();
    if (!SupplierOperationValid(operation, FSupplierId))
        return;
    // Answering no returns before the base call, so the dialog stays open with the choice intact.
    if (SupplierOperationAsks(operation) &&
        !Velmocommons::ConfirmDeleteMsg(Velmocommons::GTL_LngStr("PRODUCTTOSUPPLIERASSIGNMENTSWND", "RemovePrompt")))
        return;
    TBaseForm::accept();
}

} // namespace Clientdictionaries
