#pragma once

#include "client/framework/forms/BaseForm.h"

class QCheckBox;
class QPushButton;
class QTabWidget;
class QWidget;

namespace Gxdataspace {
class TBasicInvoice;
class TOrder;
} // namespace Gxdataspace

// The modal "GTU and procedures" window of an invoice's or an order's additional options: the
// document's GTU groups and procedures with their print flags. The caller sets the (full, not light)
// document, calls ObjectToControls, shows the window and on OK calls ControlsToObject; Cancel leaves
// the document untouched, which its own window saves later. The rules are TaxMarkingsRules'. Texts
// from section PRODUCTGROUPSANDPROCEDURESWND. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TProceduresDictionaryFrame;
class TProductGroupsDictionaryFrame;

class TProductGroupsAndProceduresWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TProductGroupsAndProceduresWnd(QWidget* parent = nullptr);

    QTabWidget* PageControl = nullptr;
    QWidget* TSProductGroups = nullptr;
    TProductGroupsDictionaryFrame* ProductGroupsDictionaryFrame = nullptr;
    QCheckBox* CBRenderProductGroups = nullptr;
    QWidget* TSProcedures = nullptr;
    TProceduresDictionaryFrame* ProceduresDictionaryFrame = nullptr;
    QCheckBox* CBRenderProcedures = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    // Each makes its document the edited one; null leaves the edited document as it is.
    void SetInvoice(Gxdataspace::TBasicInvoice* invoice);
    void SetOrder(Gxdataspace::TOrder* order);
    // Enables each list where the document keeps that set as its own.
    void UpdateEnabled();
    void ObjectToControls();
    void ControlsToObject();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Gxdataspace::TBasicInvoice* FInvoice = nullptr;
    Gxdataspace::TOrder* FOrder = nullptr;
};

} // namespace Clientdictionaries
