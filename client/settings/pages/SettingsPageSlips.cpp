/*
 * Builds the transfers page in two group boxes, one for the form's defaults and automatic creation
 * and one for printing, and then binds the controls to their settings fields. Two dependencies are
 * kept up after that: the purpose is open only for some transfer types, and the auto-create radio
 * buttons only while their check box is ticked. UpdateControls sets the enabled states, while the
 * handler of the type combo also resets a purpose that no longer applies.
 */
#include "client/settings/pages/SettingsPageSlips.h"

#include "client/settings/rules/SettingsCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Clientsettings {

namespace {

// Copies a fixed array of codes into the vector that Codes takes. The braces hold two iterators,
// which do not convert to int, so they select the range constructor and not a list of two
// elements.
template <std::size_t N>
std::vector<int> CodesOf(const std::array<int, N>& codes)
{
    return {codes.begin(), codes.end()};
}

} // namespace

TSettingsPageSlips::TSettingsPageSlips(QWidget* parent) : TSettingsPage("SettingsPageSlips", parent)
{
    QGroupBox* remittance = Group("GBRemittance");
    auto* form = new QFormLayout(remittance);
    RemittanceTypeFrame = Codes(remittance, "RemittanceTypeFrame", CodesOf(RemittanceTypeCodes));
    Row(form, "LRemittanceType", RemittanceTypeFrame);
    RemittancePurposeFrame = Codes(remittance, "RemittancePurposeFrame", {0, 1});
    Row(form, "LRemittancePurpose", RemittancePurposeFrame);
    QComboBox* paymentMode = Codes(remittance, "RemittancePaymentModeFrame", CodesOf(RemittancePaymentModeCodes));
    Row(form, "LRemittancePaymentMode", paymentMode);
    QCheckBox* withParent = Check(remittance, "CBRemittancePrintWithParent");
    form->addRow(withParent);
    CBRemittanceAutoCreate = Check(remittance, "CBRemittanceAutoCreate");
    form->addRow(CBRemittanceAutoCreate);
    std::vector<std::pair<QRadioButton*, int>> options;
    // The numbers are stored in RemittanceAutoCreateOption; they skip 3, so they can't be replaced
    // by the position in the list. std::pair deduces const char* for each name, which gives
    // entries with names of different lengths one common type.
    for (const auto& [name, code] : {std::pair{"RBRemittanceAutoCreateTransfer", 1},
                                     std::pair{"RBRemittanceAutoCreateCashOnDelivery", 2},
                                     std::pair{"RBRemittanceAutoCreateAny", 4}}) {
        QRadioButton* radio = Radio(remittance, name);
        form->addRow(QString(), radio);
        // Each button goes into two lists: this local one with its code for BindRadios, and the
        // member one that UpdateControls walks through.
        options.emplace_back(radio, code);
        AutoCreateOptions.push_back(radio);
    }
    form->addRow(Label(remittance, "LAutoCreate"));

    QGroupBox* forms = Group("GBForms");
    auto* formsForm = new QFormLayout(forms);
    QCheckBox* onForm = Check(forms, "CBRemittancePrintOnForm");
    formsForm->addRow(onForm);
    formsForm->addRow(Label(forms, "LPrintOnOriginal"));
    QSpinBox* top = Spin(forms, "ETransferTopMargin", 0, 1000);
    Row(formsForm, "LTransferTopMargin", top);
    QSpinBox* left = Spin(forms, "ETransferLeftMargin", 0, 1000);
    Row(formsForm, "LTransferLeftMargin", left);
    QSpinBox* copies = Spin(forms, "ETransferCopyCount", 1, 100);
    Row(formsForm, "LTransferCopyCount", copies);
    Body().addStretch(1);

    BindCodes(RemittanceTypeFrame, &S::RemittanceType);
    BindCodes(RemittancePurposeFrame, &S::RemittancePurpose);
    BindCodes(paymentMode, &S::RemittancePaymentMode);
    BindCheck(withParent, &S::RemittancePrintWithParent);
    BindCheck(CBRemittanceAutoCreate, &S::RemittanceAutoCreate);
    BindRadios(options, &S::RemittanceAutoCreateOption);
    BindCheck(onForm, &S::RemittancePrintOnForm);
    BindSpin(top, &S::RemittanceTop);
    BindSpin(left, &S::RemittanceLeft);
    BindSpin(copies, &S::RemittanceCopyCount);

    // When the user picks a type without a purpose, the purpose goes back to 0; otherwise a 1
    // chosen earlier would stay in the disabled combo and could be saved. As activated comes only
    // from the user, selecting a type from code does not cause this reset.
    connect(RemittanceTypeFrame, &QComboBox::activated, this, [this] {
        Rule([this] {
            if (!RemittancePurposeEnabled(ChosenCode(RemittanceTypeFrame).value_or(0))) {
                SelectCode(RemittancePurposeFrame, 0);
            }
        });
    });
    connect(CBRemittanceAutoCreate, &QCheckBox::clicked, this, [this] { UpdateControls(); });
}

void TSettingsPageSlips::UpdateControls()
{
    // Uses the same test as the handler above, so the combo is disabled for exactly the types that
    // reset it. No chosen type counts as 0.
    RemittancePurposeFrame->setEnabled(RemittancePurposeEnabled(ChosenCode(RemittanceTypeFrame).value_or(0)));
    for (QRadioButton* radio : AutoCreateOptions) {
        radio->setEnabled(CBRemittanceAutoCreate->isChecked());
    }
}

} // namespace Clientsettings
