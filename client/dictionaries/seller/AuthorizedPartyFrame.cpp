/*
 * Moves one authorised party between the widgets and the list its owner supplies, with the rules
 * in AuthorizedPartyRules working on a plain input value in between. LoadItems copies the list,
 * fills the choices and shows the party; Input gathers the widgets again for ValidateInput and
 * ApplyChanges. The list's party changes on ApplyChanges, not while the user types, though ticking
 * the box over a list without a party adds one at once. CancelChanges puts back the copy from the
 * latest LoadItems.
 */
#include "client/dictionaries/seller/AuthorizedPartyFrame.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/seller/AuthorizedPartyRoleFrame.h"
#include "client/dictionaries/seller/PartyCaptions.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_AuthorizedPartyFrame.h" // made by uic from AuthorizedPartyFrame.ui

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

namespace {

constexpr const char* FrameSection = "AUTHORIZEDPARTYFRAME";

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

// setupUi has to run first, since everything after it reaches widgets through FUi. The closing
// UpdateControls brings the fields in line with the box before any party is loaded.
TAuthorizedPartyFrame::TAuthorizedPartyFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TAuthorizedPartyFrame>())
{
    FUi->setupUi(this);
    // Three lines of an address.
    for (QPlainTextEdit* memo : {FUi->MAddress, FUi->MCorrespondenceAddress}) {
        // Measured in each memo's own font: a line spacing of 16 pixels gives 16 * 3 + 12 = 60.
        // The height is fixed once and does not follow a later font change.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    }
    // clicked comes from the user's action and not from setChecked, so Show can set the box
    // without running UseClicked. With toggled, loading a party would call back into it.
    connect(FUi->CBUse, &QCheckBox::clicked, this, &TAuthorizedPartyFrame::UseClicked);
    OnShellLoaded();
    UpdateControls();
}

// Defined here because the header only declares Ui::TAuthorizedPartyFrame, and unique_ptr needs
// the complete type to delete it.
TAuthorizedPartyFrame::~TAuthorizedPartyFrame() = default;

void TAuthorizedPartyFrame::OnShellLoaded()
{
    // GLN has no key of its own: its label keeps the form's text.
    ShowSectionCaptions<QLabel>(FrameSection, {FUi->LRole, FUi->LName, FUi->LAddress, FUi->LNIP, FUi->LEori,
                                               FUi->LCorrespondenceAddress, FUi->LEmail, FUi->LPhone});
    ShowSectionCaptions<QCheckBox>(FrameSection, {FUi->CBUse, FUi->CBPrint});
    // The role names are translated texts held as list entries, so a new language needs the list
    // filled again, not just new labels.
    FUi->RoleFrame->Rebuild(true);
}

// Covers the direct child widgets; Qt passes the disabled state on to whatever they contain. The
// box itself is left out, or it could not be switched on again. Children that are not widgets,
// such as the layout, fail the cast and are skipped.
void TAuthorizedPartyFrame::UpdateControls()
{
    const bool on = FUi->CBUse->isChecked();
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget != FUi->CBUse) {
            widget->setEnabled(on);
        }
    }
}

// The choices are filled before Show selects among them. If loading the countries throws, the
// backup is already replaced while the fields still show their earlier contents. Without a list
// the frame shows an empty input with the box off.
void TAuthorizedPartyFrame::LoadItems()
{
    FBackup = std::make_unique<Gxdataspace::TAuthorizedPartiesList>();
    if (FAuthorizedParties != nullptr) {
        FBackup->Assign(*FAuthorizedParties, false);
    }
    FUi->RoleFrame->Rebuild(true);
    FUi->Country1Frame->LoadCountries();
    FUi->CorrespondenceCountryFrame->LoadCountries();
    Show(FAuthorizedParties != nullptr ? ReadAuthorizedParty(*FAuthorizedParties) : TAuthorizedPartyInput{});
    UpdateControls();
}

void TAuthorizedPartyFrame::ApplyChanges()
{
    if (FAuthorizedParties != nullptr) {
        ApplyAuthorizedParty(Input(), *FAuthorizedParties);
    }
}

void TAuthorizedPartyFrame::CancelChanges()
{
    if (FBackup != nullptr && FAuthorizedParties != nullptr) {
        FAuthorizedParties->Assign(*FBackup, false);
    }
}

// All issues come from one reading of the fields, before the first message. A refusal ends the
// check at once, while a question answered Yes goes on to the next. With a suspect NIP and an
// address without a country, Yes and then No returns false with the focus on the country. Nothing
// is written to the list here.
bool TAuthorizedPartyFrame::ValidateInput()
{
    for (const TAuthorizedPartyIssue issue : CheckAuthorizedParty(Input())) {
        // Comes before the message and the focus, so the frame is already in view when the user
        // reads the text and lands on the field.
        if (OnShowRequest) {
            OnShowRequest(*this);
        }
        const std::string text = Velmocommons::GTL_LngStr(FrameSection, MessageKeyOf(issue));
        bool refused = true;
        if (IsRefusal(issue)) {
            Velmocommons::ErrorMsg(text);
        } else {
            // Anything but Yes, closing the box included, counts as a refusal.
            refused = Velmocommons::MsgBox(text, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                      Velmocommons::IDYES;
        }
        if (refused) {
            if (QWidget* control = ControlOf(issue); control->isEnabled()) {
                control->setFocus();
            }
            return false;
        }
    }
    return true;
}

// Returns the texts as typed; trimming is left to the rules, which do it both when checking and
// when storing. The initialisers must keep the order in which TAuthorizedPartyInput declares its
// members.
TAuthorizedPartyInput TAuthorizedPartyFrame::Input() const
{
    return {.use = FUi->CBUse->isChecked(),
            .role = static_cast<std::uint32_t>(FUi->RoleFrame->GetSelectedValue()),
            .name = ToStdString(FUi->EName->text()),
            .address = ToStdString(FUi->MAddress->toPlainText()),
            .country = FUi->Country1Frame->GetSelectedId(),
            .nip = ToStdString(FUi->ENIP->text()),
            .eori = ToStdString(FUi->EEori->text()),
            .correspondenceAddress = ToStdString(FUi->MCorrespondenceAddress->toPlainText()),
            .correspondenceCountry = FUi->CorrespondenceCountryFrame->GetSelectedId(),
            .email = ToStdString(FUi->EEmail->text()),
            .phone = ToStdString(FUi->EPhone->text()),
            .gln = ToStdString(FUi->EGln->text()),
            .print = FUi->CBPrint->isChecked()};
}

void TAuthorizedPartyFrame::Show(const TAuthorizedPartyInput& input)
{
    // Leaves the enabled state of the other widgets alone, so LoadItems calls UpdateControls
    // afterwards.
    FUi->CBUse->setChecked(input.use);
    FUi->RoleFrame->SelectValue(static_cast<std::int32_t>(input.role));
    FUi->EName->setText(ToQString(input.name));
    FUi->MAddress->setPlainText(ToQString(input.address));
    FUi->Country1Frame->SelectById(input.country);
    FUi->ENIP->setText(ToQString(input.nip));
    FUi->EEori->setText(ToQString(input.eori));
    FUi->MCorrespondenceAddress->setPlainText(ToQString(input.correspondenceAddress));
    FUi->CorrespondenceCountryFrame->SelectById(input.correspondenceCountry);
    FUi->EEmail->setText(ToQString(input.email));
    FUi->EPhone->setText(ToQString(input.phone));
    FUi->EGln->setText(ToQString(input.gln));
    FUi->CBPrint->setChecked(input.print);
}

// For the role and the countries this is the combo box inside the frame, as the focus belongs on
// the control that takes the keys. The return after the switch covers a value outside the
// enumeration, so ValidateInput never gets a null pointer from it.
QWidget* TAuthorizedPartyFrame::ControlOf(TAuthorizedPartyIssue issue) const
{
    switch (issue) {
    case TAuthorizedPartyIssue::NoRole:
        return &FUi->RoleFrame->CBDictionary();
    case TAuthorizedPartyIssue::NoName:
        return FUi->EName;
    case TAuthorizedPartyIssue::SuspectedNip:
        return FUi->ENIP;
    case TAuthorizedPartyIssue::NoCountry:
        return &FUi->Country1Frame->CBDictionary();
    case TAuthorizedPartyIssue::NoCorrespondenceCountry:
        return &FUi->CorrespondenceCountryFrame->CBDictionary();
    }
    return FUi->EName;
}

// Unticking only greys the fields: their texts stay, and ticking again while the party is still in
// the list brings them back as they were. The removal waits for ApplyChanges.
void TAuthorizedPartyFrame::UseClicked(bool checked)
{
    // Switched on over a list without a party: a new empty one, shown.
    if (checked && FAuthorizedParties != nullptr && FAuthorizedParties->CountNotDeleted() == 0) {
        FAuthorizedParties->AddNew();
        LoadItems();
        return;
    }
    UpdateControls();
}

} // namespace Clientdictionaries
