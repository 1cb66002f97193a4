/*
 * Edits the new means of transport of one item, held as a list in which the first record not
 * marked deleted counts. LoadFromProduct takes a copy of the list and fills the fields; ticking
 * CBNmt adds a record at once, while the field texts reach it only in StoreToProduct. Closing with
 * OK checks the required field but does not store, so StoreToProduct is a separate call, and
 * RestoreBackup puts the list back, an added record included. The chosen type decides which fields
 * are enabled and which columns keep a value.
 */
#include "client/documents/dialogs/NewMeansOfTransportWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/framework/frames/DateFrame.h"
#include "client/documents/itemframes/NewMeansOfTransportLandIdentifierTypeFrame.h"
#include "client/documents/itemframes/NewMeansOfTransportTypeFrame.h"
#include "client/documents/options/MeansOfTransportRules.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

using Gxdataspace::TNewMeansOfTransport;

constexpr std::string_view NmtSection = "NEWMEANSOFTRANSPORTWND";

std::string Trimmed(const QLineEdit* edit)
{
    return Velmocommons::ToStdString(edit->text().trimmed());
}

QString Text(const Datacore::TVarcharProperty& property)
{
    return Velmocommons::ToQString(property.GetValue());
}

// The four identifier columns of a land vehicle, by their names.
Datacore::TVarcharProperty* IdentifierProperty(TNewMeansOfTransport& record, std::string_view column)
{
    // Null for a name that is none of the four; ShowLandIdentifier and the last step of
    // StoreLandIdentifier then treat the type as having no identifier.
    if (column == "land_vin")
        return &record.Prop<"land_vin">();
    if (column == "land_body_number")
        return &record.Prop<"land_body_number">();
    if (column == "land_chassis_number")
        return &record.Prop<"land_chassis_number">();
    if (column == "land_frame_number")
        return &record.Prop<"land_frame_number">();
    return nullptr;
}

} // namespace

TNewMeansOfTransportWnd::TNewMeansOfTransportWnd(QWidget* parent)
    : TBaseForm("NewMeansOfTransportWnd", parent)
    , CBNmt(new QCheckBox(this))
    , LType(NamedWidget<QLabel>(this, "LType"))
    , TypeFrame(new TNewMeansOfTransportTypeFrame(this))
    , LCommissionDate(NamedWidget<QLabel>(this, "LCommissionDate"))
    , CommissionDateFrame(new Velmocommons::TTDateFrame(this))
    , LBrand(NamedWidget<QLabel>(this, "LBrand"))
    , EBrand(NamedWidget<QLineEdit>(this, "EBrand"))
    , LModel(NamedWidget<QLabel>(this, "LModel"))
    , EModel(NamedWidget<QLineEdit>(this, "EModel"))
    , LColor(NamedWidget<QLabel>(this, "LColor"))
    , EColor(NamedWidget<QLineEdit>(this, "EColor"))
    , LRegistrationNumber(NamedWidget<QLabel>(this, "LRegistrationNumber"))
    , ERegistrationNumber(NamedWidget<QLineEdit>(this, "ERegistrationNumber"))
    , LProductionYear(NamedWidget<QLabel>(this, "LProductionYear"))
    , EProductionYear(NamedWidget<QLineEdit>(this, "EProductionYear"))
    , LLandMileage(NamedWidget<QLabel>(this, "LLandMileage"))
    , ELandMileage(NamedWidget<QLineEdit>(this, "ELandMileage"))
    , LLandIdentifierType(NamedWidget<QLabel>(this, "LLandIdentifierType"))
    , LandIdentifierTypeFrame(new TNewMeansOfTransportLandIdentifierTypeFrame(this))
    , LLandIdentifier(NamedWidget<QLabel>(this, "LLandIdentifier"))
    , ELandIdentifier(NamedWidget<QLineEdit>(this, "ELandIdentifier"))
    , LLandType(NamedWidget<QLabel>(this, "LLandType"))
    , ELandType(NamedWidget<QLineEdit>(this, "ELandType"))
    , LUseHours(NamedWidget<QLabel>(this, "LUseHours"))
    , EUseHours(NamedWidget<QLineEdit>(this, "EUseHours"))
    , LAirManufactureNumber(NamedWidget<QLabel>(this, "LAirManufactureNumber"))
    , EAirManufactureNumber(NamedWidget<QLineEdit>(this, "EAirManufactureNumber"))
    , LVesselHullNumber(NamedWidget<QLabel>(this, "LVesselHullNumber"))
    , EVesselHullNumber(NamedWidget<QLineEdit>(this, "EVesselHullNumber"))
{
    setObjectName(QStringLiteral("NewMeansOfTransportWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    CBNmt->setObjectName(QStringLiteral("CBNmt"));
    CommissionDateFrame->setObjectName(QStringLiteral("CommissionDateFrame"));
    CommissionDateFrame->SetEditable(true);

    auto* form = new QFormLayout;
    const std::pair<QLabel*, QWidget*> rows[] = {
        {LType, TypeFrame},
        {LCommissionDate, CommissionDateFrame},
        {LBrand, EBrand},
        {LModel, EModel},
        {LColor, EColor},
        {LRegistrationNumber, ERegistrationNumber},
        {LProductionYear, EProductionYear},
        {LLandMileage, ELandMileage},
        {LLandIdentifierType, LandIdentifierTypeFrame},
        {LLandIdentifier, ELandIdentifier},
        {LLandType, ELandType},
        {LUseHours, EUseHours},
        {LAirManufactureNumber, EAirManufactureNumber},
        {LVesselHullNumber, EVesselHullNumber},
    };
    for (const auto& [label, field] : rows) {
        label->setBuddy(field);
        form->addRow(label, field);
    }
    const TOkCancelButtons buttons = AddOkCancelButtons(*this);
    BOK = buttons.ok;
    BCancel = buttons.cancel;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBNmt);
    layout->addLayout(form);
    layout->addWidget(buttons.box);
    // Holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(460);

    connect(CBNmt, &QCheckBox::toggled, this, &TNewMeansOfTransportWnd::NmtToggled);
    TypeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { UpdateControls(); };
    // A new identifier type first swaps the shown text for the column of that type; then the
    // enabling is worked out as for a change of the transport type.
    LandIdentifierTypeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame& frame) {
        ShowLandIdentifier(static_cast<std::uint32_t>(frame.GetSelectedValue()));
        UpdateControls();
    };
    Velmocommons::GTL_UpdateMe(*this);
}

TNewMeansOfTransportWnd::~TNewMeansOfTransportWnd() = default;

void TNewMeansOfTransportWnd::MakeBackup()
{
    // Dropped even when there is no list, so that a copy of an earlier list cannot be restored
    // into a later one.
    FreeBackup();
    if (FList == nullptr)
        return;
    FBackup = std::make_unique<Gxdataspace::TNewMeansOfTransportList>();
    FBackup->Assign(*FList, false);
}

void TNewMeansOfTransportWnd::FreeBackup()
{
    FBackup.reset();
}

// Writes the copy into the present list, so that list must still be the one LoadFromProduct
// copied. The copy stays and can be restored again. Without a copy or a list nothing happens.
void TNewMeansOfTransportWnd::RestoreBackup()
{
    if (FBackup != nullptr && FList != nullptr)
        FList->Assign(*FBackup, false);
}

// Runs after a change of the tick, the type or the identifier type and at the end of loading. A
// ticked box alone is not enough: without a list there is no record, and NmtEnablingFor is told
// so. Texts in disabled fields stay visible here; StoreToProduct is what drops those of other
// types.
void TNewMeansOfTransportWnd::UpdateControls()
{
    const TNmtEnabling enabling = NmtEnablingFor(GetMeansOfTransport() != nullptr, CBNmt->isChecked(),
                                                 static_cast<std::uint32_t>(TypeFrame->GetSelectedValue()));
    const auto enable = [](std::initializer_list<QWidget*> widgets, bool enabled) {
        for (QWidget* widget : widgets)
            widget->setEnabled(enabled);
    };
    enable({LType, TypeFrame, LCommissionDate, CommissionDateFrame, LBrand, EBrand, LModel, EModel, LColor, EColor,
            LRegistrationNumber, ERegistrationNumber, LProductionYear, EProductionYear},
           enabling.common);
    enable({LLandMileage, ELandMileage, LLandIdentifier, ELandIdentifier, LLandIdentifierType,
            LandIdentifierTypeFrame, LLandType, ELandType},
           enabling.land);
    enable({LUseHours, EUseHours}, enabling.useHours);
    enable({LAirManufactureNumber, EAirManufactureNumber}, enabling.air);
    enable({LVesselHullNumber, EVesselHullNumber}, enabling.vessel);
}

// Deleted records can stay in the list, so they are passed over: with a deleted record at 0 and a
// live one at 1, the second is returned. Null when there is no list or no live record, which
// LoadFromProduct shows as an unticked box.
Gxdataspace::TNewMeansOfTransport* TNewMeansOfTransportWnd::GetMeansOfTransport() const
{
    if (FList == nullptr)
        return nullptr;
    for (int i = 0; i < FList->GetItemCount(); ++i) {
        TNewMeansOfTransport* record = FList->GetItem(i);
        if (!record->IsDeleted())
            return record;
    }
    return nullptr;
}

// Reads the record, not the edit, so text typed under the previous type is not carried over to the
// new one. The edit is emptied without a record or a column for the type.
void TNewMeansOfTransportWnd::ShowLandIdentifier(std::uint32_t identifierType)
{
    TNewMeansOfTransport* record = GetMeansOfTransport();
    const Datacore::TVarcharProperty* column =
        record != nullptr ? IdentifierProperty(*record, LandIdentifierColumn(identifierType)) : nullptr;
    ELandIdentifier->setText(column != nullptr ? Text(*column) : QString());
}

void TNewMeansOfTransportWnd::StoreLandIdentifier(std::uint32_t identifierType)
{
    TNewMeansOfTransport* record = GetMeansOfTransport();
    if (record == nullptr)
        return;
    // The four columns are emptied first, so that at most one holds an identifier. Going from type
    // 1 to type 3 clears the column of 1 and then fills that of 3. The result is used without a
    // null test, so LandIdentifierColumn must name a known column for each type from 1 to 4.
    for (std::uint32_t type = 1; type <= 4; ++type)
        IdentifierProperty(*record, LandIdentifierColumn(type))->SetValue("");
    if (Datacore::TVarcharProperty* column = IdentifierProperty(*record, LandIdentifierColumn(identifierType)))
        column->SetValue(Trimmed(ELandIdentifier));
}

void TNewMeansOfTransportWnd::LoadFromProduct()
{
    // The setChecked call below can fire toggled, which NmtToggled must ignore while the fields
    // are half filled.
    FLoading = true;
    // The destructor runs on both ways out, the early return without a record included. It updates
    // the controls once the fields are set, and only then lets NmtToggled work again.
    struct TEnd
    {
        TNewMeansOfTransportWnd& window;
        ~TEnd()
        {
            window.UpdateControls();
            window.FLoading = false;
        }
    } end{*this};
    TypeFrame->Rebuild(false);
    LandIdentifierTypeFrame->Rebuild(false);
    // Taken before the user can tick the box, so a record added later is not in the copy.
    MakeBackup();
    TNewMeansOfTransport* record = GetMeansOfTransport();
    CBNmt->setChecked(record != nullptr);
    // Without a record the fields get starting values for one the user may add: a land vehicle,
    // the current date, identifier type 1 and empty texts.
    if (record == nullptr) {
        TypeFrame->SelectValue(static_cast<std::int32_t>(NmtLand));
        CommissionDateFrame->SetDate(Velmocommons::Now());
        // Only the window's own edits are cleared; those nested in the date and list frames are
        // not direct children.
        for (QLineEdit* edit : findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            edit->clear();
        LandIdentifierTypeFrame->SelectValue(1);
        return;
    }
    const std::uint32_t kind = record->Prop<"type">().GetValue();
    TypeFrame->SelectValue(static_cast<std::int32_t>(kind));
    CommissionDateFrame->SetDate(record->Prop<"commision_date">().GetValue());
    EBrand->setText(Text(record->Prop<"brand">()));
    EModel->setText(Text(record->Prop<"model">()));
    EColor->setText(Text(record->Prop<"color">()));
    ERegistrationNumber->setText(Text(record->Prop<"registration_number">()));
    EProductionYear->setText(Text(record->Prop<"production_year">()));
    ELandMileage->setText(Text(record->Prop<"land_mileage">()));
    const std::uint32_t identifierType = record->Prop<"land_identifier_type">().GetValue();
    LandIdentifierTypeFrame->SelectValue(static_cast<std::int32_t>(identifierType));
    // Called directly, so the text does not depend on SelectValue reporting a change.
    ShowLandIdentifier(identifierType);
    ELandType->setText(Text(record->Prop<"land_type">()));
    // One edit serves two columns, chosen by the type; for a land vehicle it stays empty.
    EUseHours->setText(kind == NmtAir      ? Text(record->Prop<"air_use_hours">())
                       : kind == NmtVessel ? Text(record->Prop<"vessel_use_hours">())
                                           : QString());
    EAirManufactureNumber->setText(Text(record->Prop<"air_manufacture_number">()));
    EVesselHullNumber->setText(Text(record->Prop<"vessel_hull_number">()));
}

void TNewMeansOfTransportWnd::StoreToProduct()
{
    TNewMeansOfTransport* record = GetMeansOfTransport();
    if (FList == nullptr)
        return;
    if (!CBNmt->isChecked() || record == nullptr) {
        // The record is deleted here and not in NmtToggled, so unticking and ticking again before
        // storing keeps the same record.
        FList->MarkAllDeletedOrRemove();
        return;
    }
    const auto kind = static_cast<std::uint32_t>(TypeFrame->GetSelectedValue());
    record->Prop<"type">().SetValue(kind);
    record->Prop<"commision_date">().SetValue(CommissionDateFrame->GetDate());
    record->Prop<"brand">().SetValue(Trimmed(EBrand));
    record->Prop<"model">().SetValue(Trimmed(EModel));
    record->Prop<"color">().SetValue(Trimmed(EColor));
    record->Prop<"registration_number">().SetValue(Trimmed(ERegistrationNumber));
    record->Prop<"production_year">().SetValue(Trimmed(EProductionYear));
    // Columns of the other types are written empty, so a changed type leaves no old data behind. A
    // vessel with 120 in EUseHours stores 120 in vessel_use_hours and empty texts in
    // air_use_hours, land_mileage and air_manufacture_number.
    const bool land = kind == NmtLand;
    const auto identifierType = land ? static_cast<std::uint32_t>(LandIdentifierTypeFrame->GetSelectedValue()) : 0u;
    record->Prop<"land_mileage">().SetValue(land ? Trimmed(ELandMileage) : std::string());
    record->Prop<"land_identifier_type">().SetValue(identifierType);
    StoreLandIdentifier(identifierType);
    record->Prop<"land_type">().SetValue(land ? Trimmed(ELandType) : std::string());
    const bool air = kind == NmtAir;
    record->Prop<"air_manufacture_number">().SetValue(air ? Trimmed(EAirManufactureNumber) : std::string());
    record->Prop<"air_use_hours">().SetValue(air ? Trimmed(EUseHours) : std::string());
    const bool vessel = kind == NmtVessel;
    record->Prop<"vessel_hull_number">().SetValue(vessel ? Trimmed(EVesselHullNumber) : std::string());
    record->Prop<"vessel_use_hours">().SetValue(vessel ? Trimmed(EUseHours) : std::string());
}

// Accepting without the required field returns before the base call, which keeps the dialog open.
// Cancel is not checked.
void TNewMeansOfTransportWnd::done(int result)
{
    if (result == Accepted && !RequiredFieldGiven())
        return;
    TBaseForm::done(result);
}

void TNewMeansOfTransportWnd::NmtToggled(bool ticked)
{
    if (FLoading)
        return;
    // A record is added only when no live one exists, so ticking the box again does not make a
    // second. It is marked inserted because it is new to the list.
    if (ticked && GetMeansOfTransport() == nullptr && FList != nullptr) {
        if (Datacore::TBasicDataObject* record = FList->AddNew())
            record->SetInserted(true);
    }
    UpdateControls();
}

bool TNewMeansOfTransportWnd::RequiredFieldGiven()
{
    if (!CBNmt->isChecked())
        return true;
    const TNmtRequirement requirement = NmtRequirementFor(static_cast<std::uint32_t>(TypeFrame->GetSelectedValue()));
    QLineEdit* field = requirement.field == TNmtRequiredField::Mileage    ? ELandMileage
                       : requirement.field == TNmtRequiredField::UseHours ? EUseHours
                                                                          : nullptr;
    // Blanks alone count as missing. A type that requires neither mileage nor use hours passes.
    if (field == nullptr || !field->text().trimmed().isEmpty())
        return true;
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(NmtSection, requirement.messageKey));
    // A disabled widget cannot take the focus.
    if (field->isEnabled())
        field->setFocus();
    return false;
}

} // namespace Clientdocuments
