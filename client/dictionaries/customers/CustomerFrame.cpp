#include "client/dictionaries/customers/CustomerFrame.h"

#include "client/commons/countries/DefaultCountry.h"
#include "client/dictionaries/customers/CustomerDetailsWnd.h"
#include "client/dictionaries/customers/CustomersPickWnd.h"
#include "client/dictionaries/customers/CustomersQueryRules.h"
#include "client/dictionaries/parties/CountryFrame.h"
#include "client/dictionaries/parties/FormHelpers.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/ActualRecipientsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

QString SubjectText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr("SUBJECTFRAME", key));
}

void Apply(const TControlState& state, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        widget->setVisible(state.visible);
        if (state.enabled) {
            widget->setEnabled(*state.enabled);
        }
    }
}

QToolButton* PickButton(QWidget* parent, const char* name)
{
    auto* button = Named(new QToolButton(parent), name);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TCustomerFrame::TCustomerFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomerFrame"));
    EName = Named(new QLineEdit(this), "EName");
    SBName = PickButton(this, "SBName");
    BRegisters = Named(new QPushButton(this), "BRegisters");
    BRegisters->setAutoDefault(false);
    RegistersPopup = Named(new QMenu(this), "RegistersPopup");
    popVatRegister = RegistersPopup->addAction(QString());
    popVatRegister->setObjectName(QStringLiteral("popVatRegister"));
    popRegon = RegistersPopup->addAction(QString());
    popRegon->setObjectName(QStringLiteral("popRegon"));
    popVies = RegistersPopup->addAction(QString());
    popVies->setObjectName(QStringLiteral("popVies"));
    MAddress = Named(new QPlainTextEdit(this), "MAddress");
    MAddress->setTabChangesFocus(true);
    MAddress->setFixedHeight(MAddress->fontMetrics().lineSpacing() * 3 + 12);
    Country1Frame = Named(new TCountryFrame(this), "Country1Frame");
    ENIP = Named(new QLineEdit(this), "ENIP");
    SBNIP = PickButton(this, "SBNIP");
    NipType2Frame = new TNipType2Frame(this);
    EPESEL = Named(new QLineEdit(this), "EPESEL");
    SBPESEL = PickButton(this, "SBPESEL");
    EIDNo = Named(new QLineEdit(this), "EIDNo");
    EIDIssuer = Named(new QLineEdit(this), "EIDIssuer");
    IDDateFrame = Named(new Velmocommons::TTDateFrame(this), "IDDateFrame");
    IDDateFrame->SetShowClear(true);
    LLegalNotice = Named(new QLabel(this), "LLegalNotice");
    EAccount = Named(new QLineEdit(this), "EAccount");
    EDiscount = Named(new QLineEdit(this), "EDiscount");
    EDiscount->setAlignment(Qt::AlignRight);
    CBSupplierIsPerson = Named(new QCheckBox(this), "CBSupplierIsPerson");
    BActualRecipients = Named(new QPushButton(this), "BActualRecipients");
    BActualRecipients->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [this, grid](int row, const char* name, QWidget* buddy) {
        auto* caption = Named(new QLabel(this), name);
        caption->setBuddy(buddy);
        grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignTop);
        return caption;
    };
    FLName = label(0, "LName", EName);
    grid->addWidget(EName, 0, 1, 1, 2);
    grid->addWidget(SBName, 0, 3);
    grid->addWidget(BRegisters, 0, 4);
    LAddress = label(1, "LAddress", MAddress);
    grid->addWidget(MAddress, 1, 1);
    grid->addWidget(Country1Frame, 1, 2, Qt::AlignTop);
    LNIP = label(2, "LNIP", ENIP);
    grid->addWidget(ENIP, 2, 1);
    grid->addWidget(NipType2Frame, 2, 2);
    grid->addWidget(SBNIP, 2, 3);
    FLPESEL = label(3, "LPESEL", EPESEL);
    grid->addWidget(EPESEL, 3, 1);
    grid->addWidget(SBPESEL, 3, 3);
    LIDNo = label(4, "LIDNo", EIDNo);
    grid->addWidget(EIDNo, 4, 1, 1, 2);
    LIDIssuer = label(5, "LIDIssuer", EIDIssuer);
    grid->addWidget(EIDIssuer, 5, 1, 1, 2);
    LIDDate = label(6, "LIDDate", &IDDateFrame->Field());
    grid->addWidget(IDDateFrame, 6, 1);
    grid->addWidget(LLegalNotice, 7, 1, 1, 2);
    FLAccount = label(8, "LAccount", EAccount);
    grid->addWidget(EAccount, 8, 1, 1, 2);
    FLDiscount = label(9, "LDiscount", EDiscount);
    grid->addWidget(EDiscount, 9, 1);
    grid->addWidget(CBSupplierIsPerson, 10, 1, 1, 2);
    grid->addWidget(BActualRecipients, 11, 1, Qt::AlignLeft);
    // Height the owner gives beyond the rows stays below them.
    grid->setRowStretch(12, 1);
    grid->setColumnStretch(1, 1);
    setFocusProxy(EName);

    ChainTabOrder({EName, SBName, BRegisters, MAddress, &Country1Frame->CBDictionary(), ENIP,
                   &NipType2Frame->CBDictionary(), SBNIP, EPESEL, SBPESEL, EIDNo, EIDIssuer,
                   &IDDateFrame->Field(), EAccount, EDiscount, CBSupplierIsPerson, BActualRecipients});

    // The names load before the completer reads the first key: it is connected after.
    connect(EName, &QLineEdit::textEdited, this, [this] { Velmocommons::RunGuarded([this] { LoadNameCompletions(); }); });
    FNames = new QStandardItemModel(this);
    FNameCompleter = new QCompleter(FNames, this);
    FNameCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    FNameCompleter->setFilterMode(Qt::MatchContains);
    EName->setCompleter(FNameCompleter);
    connect(FNameCompleter, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { Velmocommons::RunGuarded([this, index] { NameCompleted(index); }); });
    connect(SBName, &QToolButton::clicked, this, [this] { PickCustomer(CustomerNameColumn); });
    connect(SBNIP, &QToolButton::clicked, this, [this] { PickCustomer(CustomerVatNumberColumn); });
    connect(SBPESEL, &QToolButton::clicked, this, [this] { PickCustomer(CustomerPeselColumn); });
    connect(BRegisters, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(BRegisters, RegistersPopup); });
    connect(BActualRecipients, &QPushButton::clicked, this, &TCustomerFrame::ShowDetails);
    // Filling the controls sets the box too, and the category must follow it then as well.
    connect(CBSupplierIsPerson, &QCheckBox::toggled, this, [this](bool checked) {
        FFlags.category = checked ? 1 : 2;
        if (FCustomer != nullptr) {
            FCustomer->Prop<"category">().SetValue(FFlags.category);
        }
        UpdateLayout();
    });
    UpdateLayout();
}

void TCustomerFrame::SetKind(int kind)
{
    FFlags.kind = kind;
    UpdateLayout();
}

void TCustomerFrame::SetShowPickButtons(bool show)
{
    FFlags.showPickButtons = show;
    UpdateLayout();
}

void TCustomerFrame::SetSimplified(bool simplified)
{
    FFlags.simplified = simplified;
    UpdateLayout();
}

void TCustomerFrame::SetActualRecipientsAllowed(bool allowed)
{
    FFlags.actualRecipientsAllowed = allowed;
    UpdateLayout();
}

void TCustomerFrame::SetShowNipType(bool show)
{
    FFlags.showNipType = show;
    UpdateLayout();
}

void TCustomerFrame::SetShowCountry(bool show)
{
    FFlags.showCountry = show;
    UpdateLayout();
}

void TCustomerFrame::SetLookupsShown(bool shown)
{
    FLookupsShown = shown;
    UpdateLayout();
}

TCustomerFrameFlags TCustomerFrame::CurrentFlags() const
{
    TCustomerFrameFlags flags = FFlags;
    flags.hasDocument = FDocument != nullptr;
    flags.documentDate = GetDocumentDate();
    return flags;
}

void TCustomerFrame::UpdateLayout()
{
    const TCustomerFrameLayout layout = CustomerFrameLayout(CurrentFlags());
    Apply(layout.pickButtons, {SBName, SBNIP, BRegisters});
    if (!FLookupsShown) {
        BRegisters->hide();
    }
    Apply(layout.peselPick, {SBPESEL});
    Apply(layout.nipType, {NipType2Frame});
    Apply(layout.country, {Country1Frame});
    Apply(layout.nameAndAddress, {EName, MAddress, FLName, LAddress});
    Apply(layout.pesel, {EPESEL, FLPESEL});
    Apply(layout.details, {BActualRecipients});
    Apply(layout.account, {EAccount, FLAccount});
    Apply(layout.discount, {EDiscount, FLDiscount});
    Apply(layout.identityDocument, {EIDNo, EIDIssuer, IDDateFrame, LIDNo, LIDIssuer, LIDDate});
    Apply(layout.legalNotice, {LLegalNotice});
    Apply(layout.supplierIsPerson, {CBSupplierIsPerson});
    ApplyLabels(layout);
}

void TCustomerFrame::ApplyLabels(const TCustomerFrameLayout& layout)
{
    Velmocommons::SetLabelText(*LNIP, SubjectText(layout.nipLabelKey));
    Velmocommons::SetLabelText(*LAddress, SubjectText(layout.addressLabelKey));
    const std::pair<QLabel*, const char*> identity[] = {
        {LIDNo, "LIDNo"}, {LIDIssuer, "LIDIssuer"}, {LIDDate, "LIDDate"}};
    for (const auto& [caption, key] : identity) {
        const std::string marked = std::string(key) + "2";
        Velmocommons::SetLabelText(*caption, SubjectText(layout.noticeLabels ? marked.c_str() : key));
    }
}

int TCustomerFrame::LabelColumnWidth() const
{
    int width = 0;
    for (const QLabel* caption :
         {FLName, LAddress, LNIP, FLPESEL, LIDNo, LIDIssuer, LIDDate, FLAccount, FLDiscount}) {
        if (!caption->isHidden()) {
            width = std::max(width, caption->sizeHint().width());
        }
    }
    return width;
}

void TCustomerFrame::RequestPage()
{
    if (FOnShowPage) {
        FOnShowPage(*this);
    }
}

Velmocommons::TDateTime TCustomerFrame::GetDocumentDate() const
{
    if (FDocument == nullptr || FDocument->GetBasicDocumentData() == nullptr) {
        return 0;
    }
    return FDocument->GetBasicDocumentData()->Prop<"date_of_issue">().GetValue();
}

bool TCustomerFrame::IsDocumentNew() const
{
    return FDocument != nullptr && FDocument->GetId() == 0;
}

void TCustomerFrame::ObjectToControls()
{
    if (FCustomer == nullptr) {
        return;
    }
    // Customers added since the last showing complete too.
    FNamesLoaded = false;
    Gxdataspace::TCustomer& customer = *FCustomer;
    Country1Frame->LoadCountries();
    if (FFlags.simplified) {
        EName->clear();
        MAddress->clear();
        Country1Frame->SelectById(0);
    } else {
        EName->setText(Velmocommons::ToQString(customer.Prop<"name">().GetValue()));
        MAddress->setPlainText(Velmocommons::ToQString(customer.Prop<"address">().GetValue()));
        if (FFlags.showCountry) {
            Country1Frame->SelectById(customer.Prop<"country">().GetValue());
        }
    }
    ENIP->setText(Velmocommons::ToQString(customer.Prop<"nip">().GetValue()));
    EPESEL->setText(Velmocommons::ToQString(customer.Prop<"pesel">().GetValue()));
    EAccount->setText(Velmocommons::ToQString(customer.Prop<"account">().GetValue()));
    EDiscount->setText(
        Velmocommons::ToQString(Velmocommons::PercentToText(customer.Prop<"discount">().GetValue(), false)));
    if (IdentityDataCutOff(CurrentFlags())) {
        customer.Prop<"id_no">().SetValue("");
        customer.Prop<"id_issuer">().SetValue("");
        customer.Prop<"id_date">().SetValue(0);
    }
    EIDNo->setText(Velmocommons::ToQString(customer.Prop<"id_no">().GetValue()));
    EIDIssuer->setText(Velmocommons::ToQString(customer.Prop<"id_issuer">().GetValue()));
    IDDateFrame->SetDate(customer.Prop<"id_date">().GetValue());
    FFlags.category = customer.Prop<"category">().GetValue();
    CBSupplierIsPerson->setChecked(FFlags.category == 1);
    if (FFlags.showNipType) {
        NipType2Frame->SelectValue(static_cast<std::int32_t>(customer.Prop<"nip_type">().GetValue()));
    }
    UpdateLayout();
}

void TCustomerFrame::ControlsToObject()
{
    if (FCustomer == nullptr) {
        return;
    }
    Gxdataspace::TCustomer& customer = *FCustomer;
    if (FFlags.simplified) {
        customer.Prop<"name">().SetValue("");
        customer.Prop<"address">().SetValue("");
        customer.Prop<"country">().SetValue(0);
        customer.Prop<"gln">().SetValue("");
    } else {
        customer.Prop<"name">().SetValue(TrimmedText(EName->text()));
        customer.Prop<"address">().SetValue(TrimmedText(MAddress->toPlainText()));
        if (FFlags.showCountry) {
            customer.Prop<"country">().SetValue(Country1Frame->GetSelectedId());
        }
    }
    customer.Prop<"nip">().SetValue(TrimmedText(ENIP->text()));
    if (FFlags.kind == CustomerRecordKind) {
        customer.Prop<"discount">().SetValue(
            Velmocommons::PercentTextToFraction(Velmocommons::ToStdString(EDiscount->text())));
    }
    if (FFlags.kind == CustomerRecordKind || FFlags.kind == RrSupplierKind) {
        customer.Prop<"account">().SetValue(TrimmedText(EAccount->text()));
    }
    if (IsPerson(CurrentFlags())) {
        customer.Prop<"pesel">().SetValue(TrimmedText(EPESEL->text()));
        customer.Prop<"id_no">().SetValue(TrimmedText(EIDNo->text()));
        customer.Prop<"id_issuer">().SetValue(TrimmedText(EIDIssuer->text()));
        customer.Prop<"id_date">().SetValue(IDDateFrame->GetDate());
    }
    if (FFlags.showNipType) {
        customer.Prop<"nip_type">().SetValue(
            static_cast<std::uint32_t>(std::max(0, NipType2Frame->GetSelectedValue())));
    }
    if (!FFlags.actualRecipientsAllowed && customer.GetActualRecipients() != nullptr) {
        Gxdataspace::TActualRecipientsList& recipients = *customer.GetActualRecipients();
        for (int index = 0; index < recipients.GetItemCount(); ++index) {
            recipients.GetItem(index)->Prop<"use">().SetValue(false);
        }
    }
}

bool TCustomerFrame::Validate()
{
    const TCustomerInput input{.name = Velmocommons::ToStdString(EName->text()),
                               .nip = Velmocommons::ToStdString(ENIP->text()),
                               .nipVerified = !FFlags.showNipType || NipType2Frame->GetSelectedValue() == 1,
                               .peselUsed = EPESEL->isVisibleTo(this) && EPESEL->isEnabled(),
                               .pesel = Velmocommons::ToStdString(EPESEL->text()),
                               .address = Velmocommons::ToStdString(MAddress->toPlainText()),
                               .countryUsed = FFlags.showCountry,
                               .country = Country1Frame->GetSelectedId(),
                               .simplified = FFlags.simplified};
    for (const TCustomerCheck check : FailedCustomerChecks(input)) {
        const std::string message = Velmocommons::GTL_LngStr("CUSTOMERFRAME", CustomerCheckMessageKey(check));
        if (IsCustomerPrompt(check)) {
            if (Velmocommons::MsgBox(message, Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
                Velmocommons::IDNO) {
                continue;
            }
        } else {
            Velmocommons::ErrorMsg(message);
        }
        RequestPage();
        QWidget* const fields[] = {EName, ENIP, EPESEL, &Country1Frame->CBDictionary()};
        fields[static_cast<int>(check)]->setFocus();
        return false;
    }
    return true;
}

void TCustomerFrame::DocumentDateChanged()
{
    if (IdentityDataCutOff(CurrentFlags())) {
        EIDNo->clear();
        EIDIssuer->clear();
        IDDateFrame->SetDate(0);
    }
    UpdateLayout();
}

void TCustomerFrame::PickCustomer(std::uint32_t searchColumn)
{
    if (FPickWnd == nullptr || FCustomer == nullptr) {
        return;
    }
    const std::optional<std::uint32_t> picked = FPickWnd->PickOne(*this, searchColumn, FPickRelationRange);
    if (!picked) {
        return;
    }
    LoadAndReplace(*picked);
}

void TCustomerFrame::LoadAndReplace(std::uint32_t id)
{
    Gxdataspace::TCustomer chosen;
    chosen.SetId(id);
    // The pick window lists over the owner's connection: the chosen customer loads the same road.
    FPickWnd->Frame().Store().Load(chosen, Clientcommons::TLoadMode::Read);
    ReplaceCustomer(chosen);
}

void TCustomerFrame::LoadNameCompletions()
{
    if (FNamesLoaded || FPickWnd == nullptr || FCustomer == nullptr || !FFlags.showPickButtons) {
        return;
    }
    FNamesLoaded = true;
    FNames->clear();
    for (const TCustomersPickWnd::TNamedCustomer& customer : FPickWnd->CustomerNames(FPickRelationRange)) {
        auto* item = new QStandardItem(Velmocommons::ToQString(customer.name));
        item->setData(customer.id, Qt::UserRole);
        FNames->appendRow(item);
    }
}

void TCustomerFrame::NameCompleted(const QModelIndex& index)
{
    if (FPickWnd == nullptr || FCustomer == nullptr) {
        return;
    }
    const std::uint32_t id = index.data(Qt::UserRole).toUInt();
    if (id != 0) {
        LoadAndReplace(id);
    }
}

void TCustomerFrame::ReplaceCustomer(const Gxdataspace::TCustomer& chosen)
{
    if (FCustomer == nullptr) {
        return;
    }
    FCustomer->AssignValuesDeep(chosen, false);
    Clientcommons::ApplyDefaultCountry(FCustomer);
    if (FCustomer->GetThirdParties() != nullptr) {
        Clientcommons::ApplyDefaultCountryToThirdParties(*FCustomer->GetThirdParties());
    }
    ObjectToControls();
    if (FOnCustomerChanged) {
        FOnCustomerChanged(*this);
    }
}

void TCustomerFrame::ShowDetails()
{
    if (FCustomer == nullptr) {
        return;
    }
    if (FDetailsWnd == nullptr) {
        FDetailsWnd = new TCustomerDetailsWnd(this);
    }
    TCustomerDetailsWnd& details = *FDetailsWnd;
    details.InitializeDynamicPopup(Velmocommons::TBaseForm::FindParentBaseForm(this));
    struct TRelease
    {
        TCustomerDetailsWnd& window;
        ~TRelease() { window.UninitializeDynamicPopup(); }
    } release{details};
    details.FCustomer = FCustomer;
    details.ObjectToControls();
    if (details.exec() == QDialog::Accepted) {
        details.ControlsToObject();
        if (FOnDetailsChanged) {
            FOnDetailsChanged(*this);
        }
    } else {
        details.CancelChanges();
    }
}

} // namespace Clientdictionaries
