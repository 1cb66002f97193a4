/*
 * A dialog of three radio buttons whose state is read after it closes. The constructor builds the
 * form and ties the two push buttons to the dialog's result; a caller runs it and, on acceptance,
 * asks for the document type of the checked button. The buttons themselves hold the choice between
 * runs.
 */
#include "client/sales/cycles/InvoiceCycleCreateWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "client/sales/rules/CycleKindChoice.h"

#include "ui_InvoiceCycleCreateWnd.h" // made by uic from InvoiceCycleCreateWnd.ui

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientsales {

TInvoiceCycleCreateWnd::TInvoiceCycleCreateWnd(QWidget* parent)
    : TBaseForm("InvoiceCycleCreateWnd", parent), FUi(std::make_unique<Ui::TInvoiceCycleCreateWnd>())
{
    setObjectName(QStringLiteral("InvoiceCycleCreateWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    // A fixed size constraint keeps the dialog at its layout's size hint, so it follows the length
    // of its texts and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(body);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defaulted here, where the Ui class is complete, because the unique_ptr has to delete it.
TInvoiceCycleCreateWnd::~TInvoiceCycleCreateWnd() = default;

Gxdataspace::TDocumentType TInvoiceCycleCreateWnd::GetChosenDocumentType() const
{
    const TCycleKindChoice choice = FUi->RBVAT->isChecked()      ? TCycleKindChoice::Vat
                                    : FUi->RBMargin->isChecked()  ? TCycleKindChoice::Margin
                                    : FUi->RBReceipt->isChecked() ? TCycleKindChoice::Receipt
                                                                  : TCycleKindChoice::None;
    return CycleKindOf(choice);
}

void TInvoiceCycleCreateWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    for (QRadioButton* choice : {FUi->RBVAT, FUi->RBMargin, FUi->RBReceipt})
        if (choice->isChecked())
            choice->setFocus(Qt::OtherFocusReason);
}

} // namespace Clientsales
