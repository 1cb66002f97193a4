/*
 * Lets the user choose the period and kinds of a sales register and hands the answers back through
 * Choices(). The constructor fills the lists, presets the period from the current date and wires
 * the controls; from then on a toggled box or mode runs UpdateControls(), which feeds Choices() to
 * the shared rules and applies the enabled states they return. The widgets hold the whole state,
 * so Choices() can be read at any time after construction.
 */
#include "client/sales/salesregister/NewSalesRegisterWnd.h"

#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/dates/DateUtils.h"
#include "ui_NewSalesRegisterWnd.h" // made by uic from NewSalesRegisterWnd.ui

#include <QCheckBox>

namespace Clientsales {

TNewSalesRegisterWnd::TNewSalesRegisterWnd(QWidget* parent)
    : TBaseForm("NewSalesRegisterWnd", parent), FUi(std::make_unique<Ui::TNewSalesRegisterWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Placeholders that the shell names.
    for (int month = 1; month <= 12; ++month) {
        FUi->CBMonth->addItem(QString::number(month));
    }
    for (int quarter = 1; quarter <= 4; ++quarter) {
        FUi->CBQuarter->addItem(QString::number(quarter));
    }
    for (QSpinBox* year : {FUi->EYearM, FUi->EYearQ}) {
        // The range has to come before setValue() below: a QSpinBox starts with 0 to 99 and would
        // clamp a year such as 2024 to 99.
        year->setRange(Clientcommons::SalesRegisterFirstYear, Clientcommons::SalesRegisterLastYear);
        year->setGroupSeparatorShown(false);
    }
    const Clientcommons::TSalesRegisterChoices initial =
        Clientcommons::InitialSalesRegisterChoices(Velmocommons::Now());
    // Month counts from 1 and the list from 0, so March (3) selects index 2; Quarter is already
    // the list index and needs no shift.
    FUi->CBMonth->setCurrentIndex(initial.Month - 1);
    FUi->EYearM->setValue(initial.MonthYear);
    FUi->CBQuarter->setCurrentIndex(initial.Quarter);
    FUi->EYearQ->setValue(initial.QuarterYear);
    // Connects the check boxes found in the form, so a box added there refreshes the controls too,
    // but the rules learn of it only once Choices() reads it.
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, this, &TNewSalesRegisterWnd::UpdateControls);
    }
    connect(FUi->RBMonth, &QRadioButton::toggled, this, &TNewSalesRegisterWnd::UpdateControls);
    connect(FUi->BCreate, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
    // The signals above fire on changes alone, so the first state has to be set by hand.
    UpdateControls();
}

// Defaulted here because the unique_ptr has to see the full Ui type, which the header only
// declares.
TNewSalesRegisterWnd::~TNewSalesRegisterWnd() = default;

Clientcommons::TSalesRegisterChoices TNewSalesRegisterWnd::Choices() const
{
    return {
        .Quarterly = FUi->RBQuarter->isChecked(),
        .Month = FUi->CBMonth->currentIndex() + 1,
        .MonthYear = FUi->EYearM->value(),
        .Quarter = FUi->CBQuarter->currentIndex(),
        .QuarterYear = FUi->EYearQ->value(),
        .Vat = FUi->CBVat->isChecked(),
        .VatMp = FUi->CBVatMp->isChecked(),
        .Internal = FUi->CBInternal->isChecked(),
        .Corrections = FUi->CBCrt->isChecked(),
        .Daily = FUi->CBDaily->isChecked(),
        .SkipFiscalReceiptAssociated = FUi->CBSkipFiscalReceiptAssociated->isChecked(),
        .Local = FUi->CBLocal->isChecked(),
        .Eu = FUi->CBEU->isChecked(),
        .Export = FUi->CBExport->isChecked(),
    };
}

void TNewSalesRegisterWnd::OnShellLoaded()
{
    UpdateControls();
}

void TNewSalesRegisterWnd::UpdateControls()
{
    const Clientcommons::TNewSalesRegisterControls controls = Clientcommons::NewSalesRegisterControls(Choices());
    FUi->BCreate->setEnabled(controls.Generate);
    for (QWidget* widget : {static_cast<QWidget*>(FUi->CBMonth), static_cast<QWidget*>(FUi->LMonth),
                            static_cast<QWidget*>(FUi->LYearM), static_cast<QWidget*>(FUi->EYearM)}) {
        widget->setEnabled(controls.MonthControls);
    }
    for (QWidget* widget : {static_cast<QWidget*>(FUi->CBQuarter), static_cast<QWidget*>(FUi->LQuarter),
                            static_cast<QWidget*>(FUi->LYearQ), static_cast<QWidget*>(FUi->EYearQ)}) {
        widget->setEnabled(controls.QuarterControls);
    }
}

} // namespace Clientsales
