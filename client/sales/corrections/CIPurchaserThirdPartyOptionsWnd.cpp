/*
 * Edits whether one additional purchaser is corrected, together with its name, address and
 * country, in a dialog that is refilled for each party. LoadFromThirdParty copies the party into
 * the controls and ApplyToThirdParty copies the editable ones back, both through the bindings made
 * in the constructor. The tick drives the rest: UseClicked may refuse it and then lets
 * UpdateControls enable or disable the fields. FUpdating tells ticks set by code from those of the
 * user.
 */
#include "client/sales/corrections/CIPurchaserThirdPartyOptionsWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/sales/rules/CIPartyRules.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdParty.h"

#include "ui_CIPurchaserThirdPartyOptionsWnd.h" // made by uic from CIPurchaserThirdPartyOptionsWnd.ui

#include <QPushButton>
#include <QVBoxLayout>

namespace Clientsales {

namespace {

using Velmocommons::Prop;

// Clears the flag however the filling ends.
struct TUpdatingScope
{
    // A reference, so clearing it clears the window's own FUpdating and not a copy.
    bool& updating;
    ~TUpdatingScope() { updating = false; }
};

} // namespace

TCIPurchaserThirdPartyOptionsWnd::TCIPurchaserThirdPartyOptionsWnd(QWidget* parent)
    : TBaseForm("CIPurchaserThirdPartyOptionsWnd", parent), FUi(std::make_unique<Ui::TCIPurchaserThirdPartyOptionsWnd>())
{
    setObjectName(QStringLiteral("CIPurchaserThirdPartyOptionsWnd"));
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    FUi->ENIP->setReadOnly(true);
    setMinimumWidth(520);
    FBindings.Bind(FUi->EName, Prop<"name">);
    FBindings.Bind(FUi->MAddress, Prop<"address">);
    // The country frame is read and set by id through its own calls, so its binding is a pair of
    // functions: the first fills the frame, the second writes the party.
    FBindings.Bind([this](const Gxdataspace::TCustomer& party) { FUi->Country1Frame->SelectById(party.Prop<"country">().GetValue()); },
                   [this](Gxdataspace::TCustomer& party) { party.Prop<"country">().SetValue(FUi->Country1Frame->GetSelectedId()); });
    connect(FUi->CBUse, &QCheckBox::toggled, this, &TCIPurchaserThirdPartyOptionsWnd::UseClicked);
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TCIPurchaserThirdPartyOptionsWnd::~TCIPurchaserThirdPartyOptionsWnd() = default;

void TCIPurchaserThirdPartyOptionsWnd::UpdateControls()
{
    const bool corrected = FUi->CBUse->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(FUi->LName), static_cast<QWidget*>(FUi->EName),
                            static_cast<QWidget*>(FUi->LAddress), static_cast<QWidget*>(FUi->MAddress),
                            static_cast<QWidget*>(FUi->Country1Frame), static_cast<QWidget*>(FUi->LNIP),
                            static_cast<QWidget*>(FUi->LRole)})
        widget->setEnabled(corrected);
    // Disabled whatever the tick says, because ApplyToThirdParty does not write these values and a
    // change made here would be lost.
    for (QWidget* widget : {static_cast<QWidget*>(FUi->ENIP), static_cast<QWidget*>(FUi->NipType2Frame),
                            static_cast<QWidget*>(FUi->RoleFrame)})
        widget->setEnabled(false);
}

void TCIPurchaserThirdPartyOptionsWnd::LoadFromThirdParty()
{
    if (ThirdParty == nullptr || ThirdParty->GetParty() == nullptr)
        return;
    // Keeps UseClicked from judging the stored tick while it is loaded: a party already marked is
    // shown as marked, even if the rule would refuse that mark now.
    const TUpdatingScope updating{FUpdating = true};
    const Gxdataspace::TCustomer& entity = *ThirdParty->GetParty();
    // Loaded before Show, whose country binding selects an entry by id.
    FUi->Country1Frame->LoadCountries();
    FUi->CBUse->setChecked(ThirdParty->Prop<"use">().GetValue());
    FUi->RoleFrame->SelectValue(static_cast<std::int32_t>(ThirdParty->Prop<"role">().GetValue()));
    FBindings.Show(entity);
    FUi->ENIP->setText(Velmocommons::ToQString(entity.Prop<"nip">().GetValue()));
    FUi->NipType2Frame->SelectValue(static_cast<std::int32_t>(entity.Prop<"nip_type">().GetValue()));
    // Called directly, since UseClicked returns early during the filling and leaves the enabled
    // states as they were for the previous party.
    UpdateControls();
}

void TCIPurchaserThirdPartyOptionsWnd::ApplyToThirdParty()
{
    if (ThirdParty == nullptr || ThirdParty->GetParty() == nullptr)
        return;
    // The VAT ID, its type and the role are never written.
    ThirdParty->Prop<"use">().SetValue(FUi->CBUse->isChecked());
    // Taken whether or not the box is ticked, so a name typed before unticking is still stored.
    FBindings.Take(*ThirdParty->GetParty());
}

void TCIPurchaserThirdPartyOptionsWnd::UseClicked()
{
    if (FUpdating)
        return;
    // The rule is asked only when the box gets ticked and both pointers are set; unticking is
    // always allowed.
    if (FUi->CBUse->isChecked() && ThirdParty != nullptr && Recipient != nullptr &&
        !MayMarkAdditionalPurchaserCorrected(*ThirdParty, *Recipient)) {
        // Clearing the box emits toggled and enters this method again, where the raised flag makes
        // it return at once. The scope ends before UpdateControls, which then runs once and sees
        // the box unticked.
        const TUpdatingScope updating{FUpdating = true};
        FUi->CBUse->setChecked(false);
    }
    UpdateControls();
}

void TCIPurchaserThirdPartyOptionsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The window is kept between uses, so the focus is put back on the box at each showing and
    // does not stay where the last edit left it.
    FUi->CBUse->setFocus();
}

} // namespace Clientsales
