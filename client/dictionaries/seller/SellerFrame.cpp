#include "client/dictionaries/seller/SellerFrame.h"

#include "client/dictionaries/accounts/BankAccountSelectFrame.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/dictionaries/seller/PartyControls.h"
#include "client/dictionaries/seller/TaxpayerStatusFrame.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

std::int32_t SelectedCountry(const Velmocommons::TDictionaryComboFrm& frame)
{
    return static_cast<std::int32_t>(frame.GetSelectedId());
}

std::uint32_t CountryId(std::int32_t country)
{
    return country < 0 ? 0 : static_cast<std::uint32_t>(country);
}

} // namespace

TSellerFrame::TSellerFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SellerFrame"));
    setFocusPolicy(Qt::StrongFocus);
    EName = PartyEdit(this, "EName", 32767);
    // Given the focus, the frame hands it to its first field rather than keeping a stop of its own.
    setFocusProxy(EName);
    MAddress = PartyMemo(this, "MAddress");
    Country1Frame = Named(new TCountryFrame(this), "Country1Frame");
    MCorrespondenceAddress = PartyMemo(this, "MCorrespondenceAddress");
    CorrespondenceCountryFrame = Named(new TCountryFrame(this), "CorrespondenceCountryFrame");
    ENIP = PartyEdit(this, "ENIP", 255);
    EEori = PartyEdit(this, "EEori", 255);
    EKrs = PartyEdit(this, "EKrs", 255);
    ERegon = PartyEdit(this, "ERegon", 255);
    EBdo = PartyEdit(this, "EBdo", 255);
    EPhone = PartyEdit(this, "EPhone", 255);
    EFax = PartyEdit(this, "EFax", 255);
    EEmail = PartyEdit(this, "EEmail", 255);
    EWebsite = PartyEdit(this, "EWebsite", 255);
    TaxpayerStatusFrame = new TTaxpayerStatusFrame(this);
    EGln = PartyEdit(this, "EGln", 255);
    BankAccountSelectFrame = new TBankAccountSelectFrame(this);
    BActualIssuers = new QPushButton(this);
    BActualIssuers->setObjectName(QStringLiteral("BActualIssuers"));
    BActualIssuers->setAutoDefault(false);
    BCustomFields = new QPushButton(this);
    BCustomFields->setObjectName(QStringLiteral("BCustomFields"));
    BCustomFields->setAutoDefault(false);

    BankAccountSelectFrame->OnEdit = [this](TBankAccountSelectFrame&) {
        if (OnBankAccountsEdit) {
            OnBankAccountsEdit(*this);
        }
    };
    BankAccountSelectFrame->OnDelete = [this](TBankAccountSelectFrame&) {
        if (OnBankAccountsClear) {
            OnBankAccountsClear(*this);
        }
    };
    connect(BActualIssuers, &QPushButton::clicked, this, [this] {
        if (OnDetails && FDetailsEnabled) {
            OnDetails(*this);
        }
    });
    connect(BCustomFields, &QPushButton::clicked, this, [this] {
        if (OnCustomFields && FCustomFieldsEnabled) {
            OnCustomFields(*this);
        }
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    const auto label = [this, grid](const char* key, QWidget* field, int gridRow, int column) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(key));
        caption->setBuddy(field);
        grid->addWidget(caption, gridRow, column);
        FLabels.emplace_back(caption, key);
    };
    const auto wide = [&](const char* key, QWidget* field) {
        label(key, field, row, 0);
        grid->addWidget(field, row++, 1, 1, 3);
    };
    const auto pair = [&](const char* leftKey, QWidget* left, const char* rightKey, QWidget* right) {
        label(leftKey, left, row, 0);
        grid->addWidget(left, row, 1);
        label(rightKey, right, row, 2);
        grid->addWidget(right, row++, 3);
    };
    wide("LName", EName);
    wide("LAddress", MAddress);
    grid->addWidget(Country1Frame, row++, 1, 1, 3);
    wide("LCorrespondenceAddress", MCorrespondenceAddress);
    grid->addWidget(CorrespondenceCountryFrame, row++, 1, 1, 3);
    pair("LNIP", ENIP, "LEori", EEori);
    pair("LKrs", EKrs, "LRegon", ERegon);
    pair("LBdo", EBdo, "LGln", EGln);
    pair("LPhone", EPhone, "LFax", EFax);
    pair("LEmail", EEmail, "LWWW", EWebsite);
    wide("LTaxpayerStatus", TaxpayerStatusFrame);
    wide("LAccounts", BankAccountSelectFrame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BActualIssuers);
    buttons->addWidget(BCustomFields);
    grid->addLayout(buttons, row++, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(row, 1);

    Velmocommons::ChainTabOrder({EName, MAddress, &Country1Frame->CBDictionary(), MCorrespondenceAddress,
                                 &CorrespondenceCountryFrame->CBDictionary(), ENIP, EEori, EKrs, ERegon, EBdo,
                                 EGln, EPhone, EFax, EEmail, EWebsite, &TaxpayerStatusFrame->CBDictionary(),
                                 BankAccountSelectFrame,
                                 BActualIssuers, BCustomFields});
    UpdateButtons();
    OnShellLoaded("SUBJECTFRAME");
}

void TSellerFrame::UpdateButtons()
{
    BActualIssuers->setEnabled(FDetailsEnabled);
    BCustomFields->setEnabled(FCustomFieldsEnabled);
    // A host that has no dialog for them does not offer them.
    BActualIssuers->setVisible(static_cast<bool>(OnDetails));
    BCustomFields->setVisible(static_cast<bool>(OnCustomFields));
}

void TSellerFrame::SetNip(const std::string& nip)
{
    ENIP->setText(ToQString(nip));
}

TSellerData TSellerFrame::GetData() const
{
    TSellerData values;
    values.name = ToStdString(EName->text());
    values.address = ToStdString(MAddress->toPlainText());
    values.country = SelectedCountry(*Country1Frame);
    values.correspondenceAddress = ToStdString(MCorrespondenceAddress->toPlainText());
    values.correspondenceCountry = SelectedCountry(*CorrespondenceCountryFrame);
    values.nip = ToStdString(ENIP->text());
    values.eori = ToStdString(EEori->text());
    values.krs = ToStdString(EKrs->text());
    values.regon = ToStdString(ERegon->text());
    values.bdo = ToStdString(EBdo->text());
    values.phone = ToStdString(EPhone->text());
    values.fax = ToStdString(EFax->text());
    values.email = ToStdString(EEmail->text());
    values.website = ToStdString(EWebsite->text());
    values.taxpayerStatus = TaxpayerStatusFrame->GetSelectedValue();
    values.gln = ToStdString(EGln->text());
    return values;
}

void TSellerFrame::SetData(const TSellerData& values)
{
    EName->setText(ToQString(values.name));
    MAddress->setPlainText(ToQString(values.address));
    Country1Frame->SelectById(CountryId(values.country));
    MCorrespondenceAddress->setPlainText(ToQString(values.correspondenceAddress));
    CorrespondenceCountryFrame->SelectById(CountryId(values.correspondenceCountry));
    SetNip(values.nip);
    EEori->setText(ToQString(values.eori));
    EKrs->setText(ToQString(values.krs));
    ERegon->setText(ToQString(values.regon));
    EBdo->setText(ToQString(values.bdo));
    EPhone->setText(ToQString(values.phone));
    EFax->setText(ToQString(values.fax));
    EEmail->setText(ToQString(values.email));
    EWebsite->setText(ToQString(values.website));
    TaxpayerStatusFrame->SelectValue(values.taxpayerStatus);
    EGln->setText(ToQString(values.gln));
}

void TSellerFrame::CustomerToControls(const Gxdataspace::TCustomer& customer)
{
    PrepareChoices();
    SetData(SellerDataOf(customer));
    if (const Gxdataspace::TBankAccountsList* accounts = customer.GetBankAccounts()) {
        BankAccountSelectFrame->ShowAccounts(*accounts, false);
    }
    UpdateButtons();
}

void TSellerFrame::ControlsToCustomer(Gxdataspace::TCustomer& customer) const
{
    ApplySellerData(GetData(), customer);
}

void TSellerFrame::SettingsToControls(const Companysettings::TMySettings& settings)
{
    PrepareChoices();
    SetData(SellerDataOf(settings));
    BankAccountSelectFrame->ShowTemplates(settings.BankAccountTemplates());
    UpdateButtons();
}

void TSellerFrame::ControlsToSettings(Companysettings::TMySettings& settings) const
{
    ApplySellerData(GetData(), settings);
}

void TSellerFrame::OnShellLoaded(const char* section)
{
    for (const auto& [caption, key] : FLabels) {
        // GLN has no key of its own.
        caption->setText(std::string_view(key) == "LGln"
                             ? QStringLiteral("GLN:")
                             : ToQString(Velmocommons::GTL_LngStr(section, key)));
    }
    BActualIssuers->setText(ToQString(Velmocommons::GTL_LngStr(section, "BActualIssuers")));
    BCustomFields->setText(ToQString(Velmocommons::GTL_LngStr(section, "BCustomFields")));
    TaxpayerStatusFrame->Retranslate();
}

void TSellerFrame::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    EName->setFocus();
}

void TSellerFrame::PrepareChoices()
{
    for (TCountryFrame* frame : {Country1Frame, CorrespondenceCountryFrame}) {
        frame->LoadCountries();
    }
    TaxpayerStatusFrame->Retranslate();
}

} // namespace Clientdictionaries
