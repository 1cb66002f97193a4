#include "client/dictionaries/users/UserWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "client/dictionaries/users/UserPrivilegesFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Clientdictionaries {

namespace {

constexpr const char* WindowSection = "USERWND";
constexpr int ProfilePage = 0;

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* Edit(QWidget* parent, const char* name, bool password = false)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setMaxLength(128);
    if (password) {
        edit->setEchoMode(QLineEdit::Password);
    }
    return edit;
}

QLabel* Label(QWidget* parent, const char* name, QWidget* buddy = nullptr)
{
    auto* label = Named(new QLabel(parent), name);
    label->setBuddy(buddy);
    return label;
}

QLabel* Notice(QWidget* parent, const char* name)
{
    auto* label = Label(parent, name);
    label->setWordWrap(true);
    return label;
}

std::string Typed(const QLineEdit* edit)
{
    return Velmocommons::ToStdString(edit->text());
}

std::vector<std::string> CheckedNames(const std::vector<QCheckBox*>& boxes)
{
    std::vector<std::string> names;
    for (const QCheckBox* box : boxes) {
        if (box->isChecked()) {
            names.push_back(Velmocommons::ToStdString(box->objectName()));
        }
    }
    return names;
}

void ShowBits(const std::vector<QCheckBox*>& boxes, std::span<const TUserBit> table, std::uint32_t bits)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked((bits & table[i].bit) != 0);
    }
}

} // namespace

TUserWnd::TUserWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("UserWnd", connection, parent), FConnection(connection)
{
    setObjectName(QStringLiteral("UserWnd"));
    FObjectType = Gxdataspace::TSystemUser::TypeId;
    FDismissOnUpdate = true;

    PageControl = Named(new QTabWidget(this), "PageControl");
    TSProfile = Named(new QWidget(PageControl), "TSProfile");
    TSPrivileges = Named(new QWidget(PageControl), "TSPrivileges");
    TSSettings = Named(new QWidget(PageControl), "TSSettings");
    PageControl->addTab(TSProfile, QStringLiteral("Profil"));
    PageControl->addTab(TSPrivileges, QStringLiteral("Uprawnienia"));
    PageControl->addTab(TSSettings, QStringLiteral("Ustawienia"));

    ELogin = Edit(TSProfile, "ELogin");
    EName = Edit(TSProfile, "EName");
    EPassword1 = Edit(TSProfile, "EPassword1", true);
    EPassword2 = Edit(TSProfile, "EPassword2", true);
    ESignature = Edit(TSProfile, "ESignature");
    CBActive = Named(new QCheckBox(TSProfile), "CBActive");
    CustomerAssistantsFrame = new TCustomerAssistantsFrame(TSProfile);
    CustomerAssistantsFrame->SetAddMissing(true);
    auto* profile = new QFormLayout(TSProfile);
    profile->addRow(Label(TSProfile, "LLogin", ELogin), ELogin);
    profile->addRow(Label(TSProfile, "LName", EName), EName);
    profile->addRow(Label(TSProfile, "LPassword1", EPassword1), EPassword1);
    profile->addRow(Label(TSProfile, "LPassword2", EPassword2), EPassword2);
    profile->addRow(Label(TSProfile, "LSignature", ESignature), ESignature);
    profile->addRow(QString(), CBActive);
    profile->addRow(Label(TSProfile, "LCustomerAssistant", &CustomerAssistantsFrame->CBDictionary()),
                    CustomerAssistantsFrame);
    for (const char* notice : {"LLoginNotice", "LPasswordNotice", "LSignatureNotice", "LActive"}) {
        profile->addRow(Notice(TSProfile, notice));
    }

    UserPrivilegesFrame = new TUserPrivilegesFrame(TSPrivileges);
    UserPrivilegesFrame->OnPrivilegesChange = [this](TUserPrivilegesFrame&) { UpdatePrivilegeControls(); };
    LAllowedActions = Label(TSPrivileges, "LAllowedActions");
    CBViewOnly = Named(new QRadioButton(TSPrivileges), "CBViewOnly");
    CBModification = Named(new QRadioButton(TSPrivileges), "CBModification");
    LAvailableDepartments = Label(TSPrivileges, "LAvailableDepartments");
    auto* privileges = new QGridLayout(TSPrivileges);
    int row = 0;
    privileges->addWidget(Label(TSPrivileges, "LUserPrivileges", UserPrivilegesFrame), row, 0);
    privileges->addWidget(UserPrivilegesFrame, row++, 1);
    privileges->addWidget(LAllowedActions, row, 0);
    privileges->addWidget(CBViewOnly, row++, 1);
    privileges->addWidget(CBModification, row++, 1);
    privileges->addWidget(LAvailableDepartments, row, 0);
    for (const TUserBit& entry : DepartmentBits()) {
        FDepartmentBoxes.push_back(Named(new QCheckBox(TSPrivileges), entry.checkBox));
        privileges->addWidget(FDepartmentBoxes.back(), row++, 1);
    }
    CBAdministration = Named(new QCheckBox(TSPrivileges), "CBAdministration");
    CBAdministration->setEnabled(false);
    privileges->addWidget(CBAdministration, row++, 1);
    CBProvideObjectsHistory = Named(new QCheckBox(TSPrivileges), "CBProvideObjectsHistory");
    privileges->addWidget(Label(TSPrivileges, "LProvideObjectsHistory", CBProvideObjectsHistory), row, 0);
    privileges->addWidget(CBProvideObjectsHistory, row++, 1);
    privileges->setColumnStretch(1, 1);
    privileges->setRowStretch(row, 1);
    connect(CheckBox("CBSales"), &QCheckBox::clicked, this, &TUserWnd::SalesOrVindicationClicked);
    connect(CheckBox("CBVindication"), &QCheckBox::clicked, this, &TUserWnd::SalesOrVindicationClicked);
    connect(CBProvideObjectsHistory, &QCheckBox::clicked, this, &TUserWnd::ProvideObjectsHistoryClicked);

    auto* settings = new QGridLayout(TSSettings);
    settings->addWidget(Notice(TSSettings, "LSettings"), 0, 0, 1, 2);
    int index = 0;
    for (const TUserBit& entry : SettingsScopeBits()) {
        FSettingsBoxes.push_back(Named(new QCheckBox(TSSettings), entry.checkBox));
        settings->addWidget(FSettingsBoxes.back(), 1 + index / 2, index % 2);
        ++index;
    }
    settings->setRowStretch(2 + index / 2, 1);

    Body().addWidget(PageControl, 1);
    setTabOrder(ELogin, EName);
    setTabOrder(EName, EPassword1);
    setTabOrder(EPassword1, EPassword2);
    setTabOrder(EPassword2, ESignature);
    setTabOrder(ESignature, CBActive);
    setTabOrder(CBActive, &CustomerAssistantsFrame->CBDictionary());
    setMinimumWidth(620);
    Velmocommons::GTL_UpdateMe(*this);
}

QCheckBox* TUserWnd::CheckBox(const char* name) const
{
    for (const std::vector<QCheckBox*>* boxes : {&FDepartmentBoxes, &FSettingsBoxes}) {
        for (QCheckBox* box : *boxes) {
            if (box->objectName() == QLatin1String(name)) {
                return box;
            }
        }
    }
    return nullptr;
}

void TUserWnd::OnShellLoaded()
{
    FCaption = Velmocommons::ToQString(Velmocommons::GTL_LngStr(WindowSection, "UserWnd"));
    TObjectBaseWndEx::OnShellLoaded();
}

void TUserWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        FUser = dynamic_cast<Gxdataspace::TSystemUser*>(FObject);
        FPasswordSent = false;
    }
    if (FUser == nullptr) {
        return;
    }
    ELogin->setText(Velmocommons::ToQString(FUser->login.GetValue()));
    EName->setText(Velmocommons::ToQString(FUser->name.GetValue()));
    EPassword1->clear();
    EPassword2->clear();
    ESignature->setText(Velmocommons::ToQString(FUser->signature.GetValue()));
    CBActive->setChecked(FUser->active.GetValue());
    CustomerAssistantsFrame->LoadAssistants();
    CustomerAssistantsFrame->SelectById(FUser->Prop<"customer_assistant">().GetValue());
    // A new account opens as an administrator, as the object's own default says otherwise.
    UserPrivilegesFrame->SetPrivileges(FUser->GetId() == 0 ? AdministratorPrivileges
                                                           : FUser->privileges.GetValue());
    const bool modification = FUser->Prop<"actions">().GetValue() == ModificationActions;
    CBModification->setChecked(modification);
    CBViewOnly->setChecked(!modification);
    CBProvideObjectsHistory->setChecked(FUser->Prop<"provide_objects_history">().GetValue());
    ShowBits(FDepartmentBoxes, DepartmentBits(), FUser->Prop<"departments">().GetValue());
    ShowBits(FSettingsBoxes, SettingsScopeBits(), FUser->Prop<"custom_settings_scope">().GetValue());
    UpdatePrivilegeControls();
}

void TUserWnd::UpdatePrivilegeControls()
{
    const TPrivilegeControls state = PrivilegeControlsFor(UserPrivilegesFrame->GetPrivileges());
    for (QWidget* control : {static_cast<QWidget*>(LAllowedActions), static_cast<QWidget*>(CBViewOnly),
                             static_cast<QWidget*>(CBModification), static_cast<QWidget*>(LAvailableDepartments)}) {
        control->setEnabled(state.choicesEnabled);
    }
    for (QCheckBox* box : FDepartmentBoxes) {
        box->setEnabled(state.choicesEnabled);
        if (state.forceAll) {
            box->setChecked(true);
        }
    }
    if (state.forceAll) {
        CBModification->setChecked(true);
    }
    CBAdministration->setChecked(state.forceAll);
}

TUserInput TUserWnd::Input() const
{
    TUserInput input;
    input.existing = FUser != nullptr && FUser->GetId() != 0;
    input.login = Typed(ELogin);
    input.name = Typed(EName);
    input.password1 = Typed(EPassword1);
    input.password2 = Typed(EPassword2);
    input.signature = Typed(ESignature);
    input.active = CBActive->isChecked();
    input.customerAssistant = CustomerAssistantsFrame->GetSelectedId();
    input.privileges = UserPrivilegesFrame->GetPrivileges();
    input.modification = CBModification->isChecked();
    input.viewOnly = CBViewOnly->isChecked();
    input.provideObjectsHistory = CBProvideObjectsHistory->isChecked();
    input.departments = BitsOf(DepartmentBits(), CheckedNames(FDepartmentBoxes));
    input.settingsScope = BitsOf(SettingsScopeBits(), CheckedNames(FSettingsBoxes));
    return input;
}

bool TUserWnd::ApplyControls(bool validate)
{
    if (FUser == nullptr) {
        return false;
    }
    const TUserInput input = Input();
    if (validate) {
        if (const std::optional<TUserError> error = CheckUserInput(input)) {
            Refuse(MessageKeyOf(*error), PageOf(*error), FocusOf(*error));
            return false;
        }
    }
    FPasswordSent = !PasswordToSend(input).empty();
    if (FPasswordSent && !FConnection.MaySendPassword()) {
        Refuse("ErrorPasswordTransport", ProfilePage, EPassword1);
        return false;
    }
    ApplyUserInput(input, *FUser);
    return true;
}

void TUserWnd::BeforeUpdateObject()
{
    Datacore::TSmartColsRange columns;
    for (const unsigned column : UpdateColumns(FPasswordSent)) {
        columns.Include(column);
    }
    FObject->SetSaveColumns(columns);
}

void TUserWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    PageControl->setCurrentWidget(TSProfile);
    ELogin->setFocus();
}

void TUserWnd::Refuse(const char* messageKey, int page, QWidget* focus)
{
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(WindowSection, messageKey));
    PageControl->setCurrentIndex(page);
    if (focus != nullptr) {
        focus->setFocus();
    }
}

QWidget* TUserWnd::FocusOf(TUserError error) const
{
    switch (error) {
    case TUserError::PasswordsDiffer:
        return EPassword1;
    case TUserError::EmptyLogin:
        return ELogin;
    case TUserError::EmptyName:
        return EName;
    case TUserError::EmptySignature:
        return ESignature;
    case TUserError::NoPrivilegesSet:
    case TUserError::EmptyPassword:
        return nullptr;
    }
    return nullptr;
}

void TUserWnd::SalesOrVindicationClicked()
{
    if (CheckBox("CBVindication")->isChecked() && !CheckBox("CBSales")->isChecked()) {
        Velmocommons::NotifyMsg(Velmocommons::GTL_LngStr(WindowSection, "VindicationWithInvoicingNotice"));
    }
}

void TUserWnd::ProvideObjectsHistoryClicked(bool checked)
{
    if (checked) {
        Velmocommons::WarnMsg(Velmocommons::GTL_LngStr(WindowSection, "ProvideObjectsHistoryWarn"));
    }
}

} // namespace Clientdictionaries
