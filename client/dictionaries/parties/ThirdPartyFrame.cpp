/*
 * Moves one third party between its object and the input fields. The owner sets FThirdParty and
 * calls ObjectToControls to show it; ValidateInput checks what is in the fields without touching
 * the object, and ControlsToObject writes them to it. The data is split over two objects: role,
 * description, share, use and print belong to the third party itself, the rest to the customer
 * returned by its GetParty. The chosen role decides through UpdateControls which fields are
 * enabled, and that state in turn decides whether the share is validated.
 */
#include "client/dictionaries/parties/ThirdPartyFrame.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/parties/ThirdPartyRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_ThirdPartyFrame.h" // made by uic from ThirdPartyFrame.ui

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

namespace {

constexpr const char* ThirdPartySection = "THIRDPARTYFRAME";

// Trims only the ends of the whole text; line breaks between the lines of an address stay.
std::string MemoText(const QPlainTextEdit* memo)
{
    return TrimmedText(memo->toPlainText());
}

} // namespace

TThirdPartyFrame::TThirdPartyFrame(QWidget* parent)
    : QWidget(parent), FUi(std::make_unique<Ui::TThirdPartyFrame>())
{
    FUi->setupUi(this);
    // Three lines of an address.
    for (QPlainTextEdit* memo : {FUi->MAddress, FUi->MCorrespondenceAddress}) {
        // The height follows the font: a line spacing of 16 gives 16 * 3 + 12 = 60 pixels. The
        // extra 12 leave room beyond the text lines.
        memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    }
    // The role's combo box sits inside a nested frame, so the label's shortcut is pointed at the
    // box itself.
    FUi->LRole->setBuddy(&FUi->RoleFrame->CBDictionary());

    // The role, the countries and the tax-number kind are frames: their own fields take the steps.
    ChainTabOrder({&FUi->RoleFrame->CBDictionary(), FUi->ERoleDescription, FUi->CBUse, FUi->CBPrint,
                   FUi->EShare, FUi->EName, FUi->MAddress, &FUi->Country1Frame->CBDictionary(), FUi->ENIP,
                   &FUi->NipType3Frame->CBDictionary(), FUi->EEori, FUi->MCorrespondenceAddress,
                   &FUi->CorrespondenceCountryFrame->CBDictionary(), FUi->EEmail, FUi->EPhone,
                   FUi->ECustomerNo, FUi->EGln});
    // Captures this; the role frame belongs to this widget's own form, so the callback is not
    // meant to be used beyond it.
    FUi->RoleFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { UpdateControls(); };
}

// Defined here, where ui_ThirdPartyFrame.h completes the type that FUi deletes.
TThirdPartyFrame::~TThirdPartyFrame() = default;

void TThirdPartyFrame::FocusRole()
{
    FUi->RoleFrame->CBDictionary().setFocus();
}

// Enables fields but does not clear them, so a description or share typed earlier is still there
// when the user switches back to a role that uses it.
void TThirdPartyFrame::UpdateControls()
{
    const auto role = static_cast<std::uint32_t>(FUi->RoleFrame->GetSelectedValue());
    FUi->ERoleDescription->setEnabled(RoleHasDescription(role));
    FUi->LShare->setEnabled(RoleHasShare(role));
    FUi->EShare->setEnabled(RoleHasShare(role));
}

// Does nothing without a third party, leaving the fields as they were. The drop-downs are filled
// before a value is selected in them, because a selection needs its entry to exist.
void TThirdPartyFrame::ObjectToControls()
{
    if (FThirdParty == nullptr) {
        return;
    }
    const Gxdataspace::TThirdParty& party = *FThirdParty;
    const Gxdataspace::TCustomer& entity = *party.GetParty();
    FUi->RoleFrame->Rebuild(true);
    FUi->Country1Frame->LoadCountries();
    FUi->CorrespondenceCountryFrame->LoadCountries();
    // Role 0 is not in ThirdPartyRoleTable and that table has no fallback, so a new party starts
    // with no role chosen.
    FUi->RoleFrame->SelectValue(static_cast<std::int32_t>(party.Prop<"role">().GetValue()));
    const auto show = [](QLineEdit* edit, const std::string& text) {
        edit->setText(Velmocommons::ToQString(text));
    };
    show(FUi->ERoleDescription, party.Prop<"role_description">().GetValue());
    show(FUi->EName, entity.Prop<"name">().GetValue());
    FUi->MAddress->setPlainText(Velmocommons::ToQString(entity.Prop<"address">().GetValue()));
    show(FUi->ENIP, entity.Prop<"nip">().GetValue());
    show(FUi->EEori, entity.Prop<"eori">().GetValue());
    FUi->MCorrespondenceAddress->setPlainText(
        Velmocommons::ToQString(entity.Prop<"correspondence_address">().GetValue()));
    show(FUi->EEmail, entity.Prop<"email">().GetValue());
    show(FUi->EPhone, entity.Prop<"phone">().GetValue());
    show(FUi->ECustomerNo, entity.Prop<"customer_no">().GetValue());
    show(FUi->EGln, entity.Prop<"gln">().GetValue());
    FUi->Country1Frame->SelectById(entity.Prop<"country">().GetValue());
    FUi->CorrespondenceCountryFrame->SelectById(entity.Prop<"correspondence_country">().GetValue());
    // NipType3Table falls back to its first entry: a stored kind of 0 shows as 1, and accepting
    // the form then stores 1.
    FUi->NipType3Frame->SelectValue(static_cast<std::int32_t>(entity.Prop<"nip_type">().GetValue()));
    FUi->CBUse->setChecked(party.Prop<"use">().GetValue());
    FUi->CBPrint->setChecked(party.Prop<"print">().GetValue());
    // The share is shown with the user's decimal separator, so the text depends on the format
    // settings at the time of loading.
    show(FUi->EShare,
         ShareToText(party.Prop<"share">().GetValue(), Velmocommons::UserFormatSettings().decimalSeparator));
    // Called directly so that the enabled fields fit the loaded role whether or not SelectValue
    // raised OnChange.
    UpdateControls();
}

// Performs no checks of its own; ValidateInput is a separate step for the caller to run first.
// Texts are stored trimmed, so a name of spaces becomes empty.
void TThirdPartyFrame::ControlsToObject()
{
    if (FThirdParty == nullptr) {
        return;
    }
    Gxdataspace::TThirdParty& party = *FThirdParty;
    Gxdataspace::TCustomer& entity = *party.GetParty();
    // A negative selection becomes 0, no role. Cast directly, -1 would turn into 4294967295.
    party.Prop<"role">().SetValue(
        static_cast<std::uint32_t>(std::max(0, FUi->RoleFrame->GetSelectedValue())));
    party.Prop<"role_description">().SetValue(TrimmedText(FUi->ERoleDescription->text()));
    entity.Prop<"name">().SetValue(TrimmedText(FUi->EName->text()));
    entity.Prop<"address">().SetValue(MemoText(FUi->MAddress));
    entity.Prop<"nip">().SetValue(TrimmedText(FUi->ENIP->text()));
    entity.Prop<"eori">().SetValue(TrimmedText(FUi->EEori->text()));
    entity.Prop<"correspondence_address">().SetValue(MemoText(FUi->MCorrespondenceAddress));
    entity.Prop<"email">().SetValue(TrimmedText(FUi->EEmail->text()));
    entity.Prop<"phone">().SetValue(TrimmedText(FUi->EPhone->text()));
    entity.Prop<"customer_no">().SetValue(TrimmedText(FUi->ECustomerNo->text()));
    entity.Prop<"gln">().SetValue(TrimmedText(FUi->EGln->text()));
    entity.Prop<"country">().SetValue(FUi->Country1Frame->GetSelectedId());
    entity.Prop<"correspondence_country">().SetValue(FUi->CorrespondenceCountryFrame->GetSelectedId());
    entity.Prop<"nip_type">().SetValue(
        static_cast<std::uint32_t>(std::max(0, FUi->NipType3Frame->GetSelectedValue())));
    party.Prop<"use">().SetValue(FUi->CBUse->isChecked());
    party.Prop<"print">().SetValue(FUi->CBPrint->isChecked());
    party.Prop<"share">().SetValue(ShareFromText(Velmocommons::ToStdString(FUi->EShare->text())));
}

// Reports one problem at a time, in the order FailedThirdPartyChecks returns them, and gives false
// at the first one that stops the input. An empty result means true. The object is not read, so it
// may be called before ControlsToObject.
bool TThirdPartyFrame::ValidateInput()
{
    const TThirdPartyInput input{
        .role = static_cast<std::uint32_t>(std::max(0, FUi->RoleFrame->GetSelectedValue())),
        .roleDescription = Velmocommons::ToStdString(FUi->ERoleDescription->text()),
        .name = Velmocommons::ToStdString(FUi->EName->text()),
        .nip = Velmocommons::ToStdString(FUi->ENIP->text()),
        .nipType = static_cast<std::uint32_t>(std::max(0, FUi->NipType3Frame->GetSelectedValue())),
        .address = Velmocommons::ToStdString(FUi->MAddress->toPlainText()),
        .country = FUi->Country1Frame->GetSelectedId(),
        .correspondenceAddress = Velmocommons::ToStdString(FUi->MCorrespondenceAddress->toPlainText()),
        .correspondenceCountry = FUi->CorrespondenceCountryFrame->GetSelectedId(),
        .shareUsed = FUi->EShare->isEnabled() && FUi->EShare->isVisible(),
        .shareText = Velmocommons::ToStdString(FUi->EShare->text())};
    for (const TThirdPartyCheck check : FailedThirdPartyChecks(input)) {
        const std::string message =
            Velmocommons::GTL_LngStr(ThirdPartySection, ThirdPartyCheckMessageKey(check));
        // A prompt is a warning the user may override: any answer but No goes on to the next
        // check. With a prompt followed by an error, Yes leads to the error message and No stops
        // at the prompt.
        if (IsThirdPartyPrompt(check)) {
            if (Velmocommons::MsgBox(message, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                Velmocommons::IDNO) {
                continue;
            }
        } else {
            Velmocommons::ErrorMsg(message);
        }
        // Indexed by the numeric value of the check, from 0 for the role to 6 for the share. The
        // order must match TThirdPartyCheck, and a check added there needs its field here.
        QWidget* const fields[] = {&FUi->RoleFrame->CBDictionary(),
                                   FUi->ERoleDescription,
                                   FUi->EName,
                                   FUi->ENIP,
                                   &FUi->Country1Frame->CBDictionary(),
                                   &FUi->CorrespondenceCountryFrame->CBDictionary(),
                                   FUi->EShare};
        QWidget* field = fields[static_cast<int>(check)];
        // A disabled or hidden field cannot take the focus, so it then stays where it was; the
        // input is refused all the same.
        if (field->isEnabled() && field->isVisible()) {
            field->setFocus();
        }
        return false;
    }
    return true;
}

} // namespace Clientdictionaries
