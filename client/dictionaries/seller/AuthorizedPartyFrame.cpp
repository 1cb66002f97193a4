#include "client/dictionaries/seller/AuthorizedPartyFrame.h"

#include "client/dictionaries/seller/AuthorizedPartyRoleFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/seller/PartyControls.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Clientdictionaries {

namespace {

constexpr const char* FrameSection = "AUTHORIZEDPARTYFRAME";

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

} // namespace

TAuthorizedPartyFrame::TAuthorizedPartyFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AuthorizedPartyFrame"));
    CBUse = new QCheckBox(this);
    CBUse->setObjectName(QStringLiteral("CBUse"));
    RoleFrame = new TAuthorizedPartyRoleFrame(this);
    EName = PartyEdit(this, "EName", 32767);
    MAddress = PartyMemo(this, "MAddress");
    Country1Frame = Named(new TCountryFrame(this), "Country1Frame");
    ENIP = PartyEdit(this, "ENIP");
    EEori = PartyEdit(this, "EEori");
    MCorrespondenceAddress = PartyMemo(this, "MCorrespondenceAddress");
    CorrespondenceCountryFrame = Named(new TCountryFrame(this), "CorrespondenceCountryFrame");
    EEmail = PartyEdit(this, "EEmail");
    EPhone = PartyEdit(this, "EPhone");
    EGln = PartyEdit(this, "EGln");
    CBPrint = new QCheckBox(this);
    CBPrint->setObjectName(QStringLiteral("CBPrint"));
    connect(CBUse, &QCheckBox::clicked, this, &TAuthorizedPartyFrame::UseClicked);

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(CBUse, row++, 0, 1, 2);
    const auto add = [&](const char* key, QWidget* field) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(key));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
        FLabels.emplace_back(label, key);
    };
    add("LRole", RoleFrame);
    add("LName", EName);
    add("LAddress", MAddress);
    grid->addWidget(Country1Frame, row++, 1);
    add("LNIP", ENIP);
    add("LEori", EEori);
    add("LCorrespondenceAddress", MCorrespondenceAddress);
    grid->addWidget(CorrespondenceCountryFrame, row++, 1);
    add("LEmail", EEmail);
    add("LPhone", EPhone);
    add("LGln", EGln);
    grid->addWidget(CBPrint, row++, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    OnShellLoaded();
    UpdateControls();
}

TAuthorizedPartyFrame::~TAuthorizedPartyFrame() = default;

void TAuthorizedPartyFrame::OnShellLoaded()
{
    for (const auto& [label, key] : FLabels) {
        // GLN has no key of its own.
        label->setText(std::string_view(key) == "LGln" ? QStringLiteral("GLN:")
                                                       : ToQString(Velmocommons::GTL_LngStr(FrameSection, key)));
    }
    CBUse->setText(ToQString(Velmocommons::GTL_LngStr(FrameSection, "CBUse")));
    CBPrint->setText(ToQString(Velmocommons::GTL_LngStr(FrameSection, "CBPrint")));
    RoleFrame->Rebuild(true);
}

void TAuthorizedPartyFrame::UpdateControls()
{
    const bool on = CBUse->isChecked();
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && widget != CBUse) {
            widget->setEnabled(on);
        }
    }
}

void TAuthorizedPartyFrame::LoadItems()
{
    FBackup = std::make_unique<Gxdataspace::TAuthorizedPartiesList>();
    if (FAuthorizedParties != nullptr) {
        FBackup->Assign(*FAuthorizedParties, false);
    }
    RoleFrame->Rebuild(true);
    Country1Frame->LoadCountries();
    CorrespondenceCountryFrame->LoadCountries();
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

bool TAuthorizedPartyFrame::ValidateInput()
{
    for (const TAuthorizedPartyIssue issue : CheckAuthorizedParty(Input())) {
        if (OnShowRequest) {
            OnShowRequest(*this);
        }
        const std::string text = Velmocommons::GTL_LngStr(FrameSection, MessageKeyOf(issue));
        bool refused = true;
        if (IsRefusal(issue)) {
            Velmocommons::ErrorMsg(text);
        } else {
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

TAuthorizedPartyInput TAuthorizedPartyFrame::Input() const
{
    return {.use = CBUse->isChecked(),
            .role = static_cast<std::uint32_t>(RoleFrame->GetSelectedValue()),
            .name = ToStdString(EName->text()),
            .address = ToStdString(MAddress->toPlainText()),
            .country = Country1Frame->GetSelectedId(),
            .nip = ToStdString(ENIP->text()),
            .eori = ToStdString(EEori->text()),
            .correspondenceAddress = ToStdString(MCorrespondenceAddress->toPlainText()),
            .correspondenceCountry = CorrespondenceCountryFrame->GetSelectedId(),
            .email = ToStdString(EEmail->text()),
            .phone = ToStdString(EPhone->text()),
            .gln = ToStdString(EGln->text()),
            .print = CBPrint->isChecked()};
}

void TAuthorizedPartyFrame::Show(const TAuthorizedPartyInput& input)
{
    CBUse->setChecked(input.use);
    RoleFrame->SelectValue(static_cast<std::int32_t>(input.role));
    EName->setText(ToQString(input.name));
    MAddress->setPlainText(ToQString(input.address));
    Country1Frame->SelectById(input.country);
    ENIP->setText(ToQString(input.nip));
    EEori->setText(ToQString(input.eori));
    MCorrespondenceAddress->setPlainText(ToQString(input.correspondenceAddress));
    CorrespondenceCountryFrame->SelectById(input.correspondenceCountry);
    EEmail->setText(ToQString(input.email));
    EPhone->setText(ToQString(input.phone));
    EGln->setText(ToQString(input.gln));
    CBPrint->setChecked(input.print);
}

QWidget* TAuthorizedPartyFrame::ControlOf(TAuthorizedPartyIssue issue) const
{
    switch (issue) {
    case TAuthorizedPartyIssue::NoRole:
        return &RoleFrame->CBDictionary();
    case TAuthorizedPartyIssue::NoName:
        return EName;
    case TAuthorizedPartyIssue::SuspectedNip:
        return ENIP;
    case TAuthorizedPartyIssue::NoCountry:
        return &Country1Frame->CBDictionary();
    case TAuthorizedPartyIssue::NoCorrespondenceCountry:
        return &CorrespondenceCountryFrame->CBDictionary();
    }
    return EName;
}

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
