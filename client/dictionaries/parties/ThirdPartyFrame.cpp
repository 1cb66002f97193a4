#include "client/dictionaries/parties/ThirdPartyFrame.h"

#include "client/dictionaries/parties/FormHelpers.h"

#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/ThirdPartyRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

namespace {

constexpr const char* ThirdPartySection = "THIRDPARTYFRAME";

QPlainTextEdit* AddressMemo(QWidget* parent, const char* name)
{
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    return memo;
}

std::string MemoText(const QPlainTextEdit* memo)
{
    return TrimmedText(memo->toPlainText());
}

} // namespace

TThirdPartyFrame::TThirdPartyFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ThirdPartyFrame"));
    RoleFrame = new TThirdPartyRoleFrame(this);
    ERoleDescription = Named(new QLineEdit(this), "ERoleDescription");
    CBUse = Named(new QCheckBox(this), "CBUse");
    CBPrint = Named(new QCheckBox(this), "CBPrint");
    LShare = Named(new QLabel(this), "LShare");
    EShare = Named(new QLineEdit(this), "EShare");
    EShare->setAlignment(Qt::AlignRight);
    EName = Named(new QLineEdit(this), "EName");
    MAddress = AddressMemo(this, "MAddress");
    Country1Frame = Named(new TCountryFrame(this), "Country1Frame");
    ENIP = Named(new QLineEdit(this), "ENIP");
    NipType3Frame = new TNipType3Frame(this);
    EEori = Named(new QLineEdit(this), "EEori");
    MCorrespondenceAddress = AddressMemo(this, "MCorrespondenceAddress");
    CorrespondenceCountryFrame = Named(new TCountryFrame(this), "CorrespondenceCountryFrame");
    EEmail = Named(new QLineEdit(this), "EEmail");
    EPhone = Named(new QLineEdit(this), "EPhone");
    ECustomerNo = Named(new QLineEdit(this), "ECustomerNo");
    EGln = Named(new QLineEdit(this), "EGln");

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [this, grid](int row, const char* name, QWidget* buddy) {
        auto* caption = Named(new QLabel(this), name);
        caption->setBuddy(buddy);
        grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
        return caption;
    };
    label(0, "LRole", &RoleFrame->CBDictionary());
    grid->addWidget(RoleFrame, 0, 1);
    grid->addWidget(ERoleDescription, 0, 2, 1, 2);
    grid->addWidget(CBUse, 1, 1, 1, 3);
    grid->addWidget(CBPrint, 2, 1, 1, 3);
    LShare->setBuddy(EShare);
    grid->addWidget(LShare, 3, 0);
    grid->addWidget(EShare, 3, 1);
    label(4, "LName", EName);
    grid->addWidget(EName, 4, 1, 1, 3);
    label(5, "LAddress", MAddress);
    grid->addWidget(MAddress, 5, 1, 1, 2);
    grid->addWidget(Country1Frame, 5, 3, Qt::AlignTop);
    label(6, "LNIP", ENIP);
    grid->addWidget(ENIP, 6, 1, 1, 2);
    grid->addWidget(NipType3Frame, 6, 3);
    label(7, "LEori", EEori);
    grid->addWidget(EEori, 7, 1, 1, 3);
    label(8, "LCorrespondenceAddress", MCorrespondenceAddress);
    grid->addWidget(MCorrespondenceAddress, 8, 1, 1, 2);
    grid->addWidget(CorrespondenceCountryFrame, 8, 3, Qt::AlignTop);
    label(9, "LEmail", EEmail);
    grid->addWidget(EEmail, 9, 1, 1, 3);
    label(10, "LPhone", EPhone);
    grid->addWidget(EPhone, 10, 1, 1, 3);
    label(11, "LCustomerNo", ECustomerNo);
    grid->addWidget(ECustomerNo, 11, 1, 1, 3);
    label(12, "LGln", EGln);
    grid->addWidget(EGln, 12, 1, 1, 3);
    grid->setColumnStretch(2, 1);

    QWidget* order[] = {&RoleFrame->CBDictionary(),
                        ERoleDescription,
                        CBUse,
                        CBPrint,
                        EShare,
                        EName,
                        MAddress,
                        &Country1Frame->CBDictionary(),
                        ENIP,
                        &NipType3Frame->CBDictionary(),
                        EEori,
                        MCorrespondenceAddress,
                        &CorrespondenceCountryFrame->CBDictionary(),
                        EEmail,
                        EPhone,
                        ECustomerNo,
                        EGln};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    RoleFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { UpdateControls(); };
}

void TThirdPartyFrame::UpdateControls()
{
    const auto role = static_cast<std::uint32_t>(RoleFrame->GetSelectedValue());
    ERoleDescription->setEnabled(RoleHasDescription(role));
    LShare->setEnabled(RoleHasShare(role));
    EShare->setEnabled(RoleHasShare(role));
}

void TThirdPartyFrame::ObjectToControls()
{
    if (FThirdParty == nullptr) {
        return;
    }
    const Gxdataspace::TThirdParty& party = *FThirdParty;
    const Gxdataspace::TCustomer& entity = *party.GetParty();
    RoleFrame->Rebuild(true);
    Country1Frame->LoadCountries();
    CorrespondenceCountryFrame->LoadCountries();
    RoleFrame->SelectValue(static_cast<std::int32_t>(party.Prop<"role">().GetValue()));
    const auto show = [](QLineEdit* edit, const std::string& text) { edit->setText(Velmocommons::ToQString(text)); };
    show(ERoleDescription, party.Prop<"role_description">().GetValue());
    show(EName, entity.Prop<"name">().GetValue());
    MAddress->setPlainText(Velmocommons::ToQString(entity.Prop<"address">().GetValue()));
    show(ENIP, entity.Prop<"nip">().GetValue());
    show(EEori, entity.Prop<"eori">().GetValue());
    MCorrespondenceAddress->setPlainText(Velmocommons::ToQString(entity.Prop<"correspondence_address">().GetValue()));
    show(EEmail, entity.Prop<"email">().GetValue());
    show(EPhone, entity.Prop<"phone">().GetValue());
    show(ECustomerNo, entity.Prop<"customer_no">().GetValue());
    show(EGln, entity.Prop<"gln">().GetValue());
    Country1Frame->SelectById(entity.Prop<"country">().GetValue());
    CorrespondenceCountryFrame->SelectById(entity.Prop<"correspondence_country">().GetValue());
    NipType3Frame->SelectValue(static_cast<std::int32_t>(entity.Prop<"nip_type">().GetValue()));
    CBUse->setChecked(party.Prop<"use">().GetValue());
    CBPrint->setChecked(party.Prop<"print">().GetValue());
    show(EShare, ShareToText(party.Prop<"share">().GetValue(), Velmocommons::UserFormatSettings().decimalSeparator));
    UpdateControls();
}

void TThirdPartyFrame::ControlsToObject()
{
    if (FThirdParty == nullptr) {
        return;
    }
    Gxdataspace::TThirdParty& party = *FThirdParty;
    Gxdataspace::TCustomer& entity = *party.GetParty();
    party.Prop<"role">().SetValue(static_cast<std::uint32_t>(std::max(0, RoleFrame->GetSelectedValue())));
    party.Prop<"role_description">().SetValue(TrimmedText(ERoleDescription->text()));
    entity.Prop<"name">().SetValue(TrimmedText(EName->text()));
    entity.Prop<"address">().SetValue(MemoText(MAddress));
    entity.Prop<"nip">().SetValue(TrimmedText(ENIP->text()));
    entity.Prop<"eori">().SetValue(TrimmedText(EEori->text()));
    entity.Prop<"correspondence_address">().SetValue(MemoText(MCorrespondenceAddress));
    entity.Prop<"email">().SetValue(TrimmedText(EEmail->text()));
    entity.Prop<"phone">().SetValue(TrimmedText(EPhone->text()));
    entity.Prop<"customer_no">().SetValue(TrimmedText(ECustomerNo->text()));
    entity.Prop<"gln">().SetValue(TrimmedText(EGln->text()));
    entity.Prop<"country">().SetValue(Country1Frame->GetSelectedId());
    entity.Prop<"correspondence_country">().SetValue(CorrespondenceCountryFrame->GetSelectedId());
    entity.Prop<"nip_type">().SetValue(static_cast<std::uint32_t>(std::max(0, NipType3Frame->GetSelectedValue())));
    party.Prop<"use">().SetValue(CBUse->isChecked());
    party.Prop<"print">().SetValue(CBPrint->isChecked());
    party.Prop<"share">().SetValue(ShareFromText(Velmocommons::ToStdString(EShare->text())));
}

bool TThirdPartyFrame::ValidateInput()
{
    const TThirdPartyInput input{
        .role = static_cast<std::uint32_t>(std::max(0, RoleFrame->GetSelectedValue())),
        .roleDescription = Velmocommons::ToStdString(ERoleDescription->text()),
        .name = Velmocommons::ToStdString(EName->text()),
        .nip = Velmocommons::ToStdString(ENIP->text()),
        .nipType = static_cast<std::uint32_t>(std::max(0, NipType3Frame->GetSelectedValue())),
        .address = Velmocommons::ToStdString(MAddress->toPlainText()),
        .country = Country1Frame->GetSelectedId(),
        .correspondenceAddress = Velmocommons::ToStdString(MCorrespondenceAddress->toPlainText()),
        .correspondenceCountry = CorrespondenceCountryFrame->GetSelectedId(),
        .shareUsed = EShare->isEnabled() && EShare->isVisible(),
        .shareText = Velmocommons::ToStdString(EShare->text())};
    for (const TThirdPartyCheck check : FailedThirdPartyChecks(input)) {
        const std::string message = Velmocommons::GTL_LngStr(ThirdPartySection, ThirdPartyCheckMessageKey(check));
        if (IsThirdPartyPrompt(check)) {
            if (Velmocommons::MsgBox(message, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                Velmocommons::IDNO) {
                continue;
            }
        } else {
            Velmocommons::ErrorMsg(message);
        }
        QWidget* const fields[] = {&RoleFrame->CBDictionary(),
                                   ERoleDescription,
                                   EName,
                                   ENIP,
                                   &Country1Frame->CBDictionary(),
                                   &CorrespondenceCountryFrame->CBDictionary(),
                                   EShare};
        QWidget* field = fields[static_cast<int>(check)];
        if (field->isEnabled() && field->isVisible()) {
            field->setFocus();
        }
        return false;
    }
    return true;
}

} // namespace Clientdictionaries
