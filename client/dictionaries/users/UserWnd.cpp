/*
 * Carries one user account between its object and the window's controls, leaving the rules
 * themselves to the functions of UserRules. ObjectToControls takes the user from the base's
 * FObject and fills the controls; ApplyControls gathers the controls into a TUserInput, checks it,
 * asks the connection whether a password may be sent and only then writes to the user object. It
 * also leaves in FPasswordSent what UpdatedColumns reads, so the columns must be asked for after
 * it. The section and settings boxes are built from the rules' tables and stay in table order,
 * which the display of their bits relies on.
 */
#include "client/dictionaries/users/UserWnd.h"

#include "ui_UserWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/assistants/CustomerAssistantsFrame.h"
#include "client/dictionaries/users/UserPrivilegesFrame.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace Clientdictionaries {

namespace {

constexpr const char* WindowSection = "USERWND";
// Must agree with the numbering of PageOf, since Refuse uses both as an index into FPages.
constexpr int ProfilePage = 0;

using Velmocommons::Naming::Named;

std::string Typed(const QLineEdit* edit)
{
    return Velmocommons::ToStdString(edit->text());
}

// The object names are the link back to the tables: BitsOf finds each bit by the name the box was
// given when it was made.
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

// Pairs by position, so boxes must be in the order of the table and no longer than it. With bits
// 34 (32 + 2) the boxes of bits 2 and 32 become checked and the others are cleared.
void ShowBits(const std::vector<QCheckBox*>& boxes, std::span<const TUserBit> table, std::uint32_t bits)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->setChecked((bits & table[i].bit) != 0);
    }
}

} // namespace

TUserWnd::TUserWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("UserWnd", connection, parent), FUi(std::make_unique<Ui::TUserWnd>()), FConnection(connection)
{
    setObjectName(QStringLiteral("UserWnd"));
    FObjectType = Gxdataspace::TSystemUser::TypeId;
    FDismissOnUpdate = true;
    // The form is set up directly into the tab widget, so this has to exist before setupUi runs.
    FPages = new QTabWidget(this);
    FUi->setupUi(FPages);
    FUi->LCustomerAssistant->setBuddy(&FUi->CustomerAssistantsFrame->CBDictionary());
    FUi->CustomerAssistantsFrame->SetAddMissing(true);
    FUi->UserPrivilegesFrame->OnPrivilegesChange = [this](TUserPrivilegesFrame&) { UpdatePrivilegeControls(); };
    for (const TUserBit& entry : DepartmentBits()) {
        FDepartmentBoxes.push_back(Named(new QCheckBox(FUi->TSPrivileges), entry.checkBox));
        FUi->DepartmentsLayout->addWidget(FDepartmentBoxes.back());
    }
    int index = 0;
    for (const TUserBit& entry : SettingsScopeBits()) {
        FSettingsBoxes.push_back(Named(new QCheckBox(FUi->TSSettings), entry.checkBox));
        // Two boxes to a row: index 3 lands in row 1, column 1, and the last of thirteen, index
        // 12, stands alone in row 6.
        FUi->SettingsLayout->addWidget(FSettingsBoxes.back(), index / 2, index % 2);
        ++index;
    }
    // These look the boxes up by name and so must follow the loops that make them. The signal is
    // clicked, not toggled, because filling the window with setChecked must not bring up the
    // notices.
    connect(CheckBox("CBSales"), &QCheckBox::clicked, this, &TUserWnd::SalesOrVindicationClicked);
    connect(CheckBox("CBVindication"), &QCheckBox::clicked, this, &TUserWnd::SalesOrVindicationClicked);
    connect(FUi->CBProvideObjectsHistory, &QCheckBox::clicked, this, &TUserWnd::ProvideObjectsHistoryClicked);

    Body().addWidget(FPages, 1);
    setTabOrder(FUi->ELogin, FUi->EName);
    setTabOrder(FUi->EName, FUi->EPassword1);
    setTabOrder(FUi->EPassword1, FUi->EPassword2);
    setTabOrder(FUi->EPassword2, FUi->ESignature);
    setTabOrder(FUi->ESignature, FUi->CBActive);
    setTabOrder(FUi->CBActive, &FUi->CustomerAssistantsFrame->CBDictionary());
    setMinimumWidth(620);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here, where Ui::TUserWnd is complete; the header only declares it, and the unique_ptr
// could not delete it there.
TUserWnd::~TUserWnd() = default;

// Searches the boxes made from the two tables only. A box of the form itself, such as
// CBAdministration, gives nullptr, and the callers in this class use the result without a test.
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
    // Only the first fill takes over the object; later fills show the same user again. FUser does
    // not own it. An object of another type leaves FUser null, and then nothing is filled and
    // ApplyControls returns false.
    if (firstTime) {
        FUser = dynamic_cast<Gxdataspace::TSystemUser*>(FObject);
        FPasswordSent = false;
    }
    if (FUser == nullptr) {
        return;
    }
    FUi->ELogin->setText(Velmocommons::ToQString(FUser->login.GetValue()));
    FUi->EName->setText(Velmocommons::ToQString(FUser->name.GetValue()));
    FUi->EPassword1->clear();
    FUi->EPassword2->clear();
    FUi->ESignature->setText(Velmocommons::ToQString(FUser->signature.GetValue()));
    FUi->CBActive->setChecked(FUser->active.GetValue());
    FUi->CustomerAssistantsFrame->LoadAssistants();
    FUi->CustomerAssistantsFrame->SelectById(FUser->Prop<"customer_assistant">().GetValue());
    // A new account opens on its object's defaults: a standard user who may view and modify every
    // section, so that a second administrator is made only on purpose.
    FUi->UserPrivilegesFrame->SetPrivileges(FUser->privileges.GetValue());
    // Any value other than ModificationActions, 0 included, is shown as view only.
    const bool modification = FUser->Prop<"actions">().GetValue() == ModificationActions;
    FUi->CBModification->setChecked(modification);
    FUi->CBViewOnly->setChecked(!modification);
    FUi->CBProvideObjectsHistory->setChecked(FUser->Prop<"provide_objects_history">().GetValue());
    ShowBits(FDepartmentBoxes, DepartmentBits(), FUser->Prop<"departments">().GetValue());
    ShowBits(FSettingsBoxes, SettingsScopeBits(), FUser->Prop<"custom_settings_scope">().GetValue());
    // Has to come after the stored bits are shown: for an administrator it checks every section,
    // and a later ShowBits would undo that.
    UpdatePrivilegeControls();
}

// Switching to administrator checks every section; switching back only enables the boxes again and
// leaves them checked, so the earlier choice of sections is not restored. The settings boxes do
// not depend on the user type.
void TUserWnd::UpdatePrivilegeControls()
{
    const TPrivilegeControls state = PrivilegeControlsFor(FUi->UserPrivilegesFrame->GetPrivileges());
    for (QWidget* control : {static_cast<QWidget*>(FUi->LAllowedActions), static_cast<QWidget*>(FUi->CBViewOnly),
                             static_cast<QWidget*>(FUi->CBModification), static_cast<QWidget*>(FUi->LAvailableDepartments)}) {
        control->setEnabled(state.choicesEnabled);
    }
    for (QCheckBox* box : FDepartmentBoxes) {
        box->setEnabled(state.choicesEnabled);
        if (state.forceAll) {
            box->setChecked(true);
        }
    }
    if (state.forceAll) {
        FUi->CBModification->setChecked(true);
    }
    // A display of the user type only; Input does not read it.
    FUi->CBAdministration->setChecked(state.forceAll);
}

TUserInput TUserWnd::Input() const
{
    TUserInput input;
    // Id 0 means an account not stored yet, for which CheckUserInput also demands a password.
    input.existing = FUser != nullptr && FUser->GetId() != 0;
    input.login = Typed(FUi->ELogin);
    input.name = Typed(FUi->EName);
    input.password1 = Typed(FUi->EPassword1);
    input.password2 = Typed(FUi->EPassword2);
    input.signature = Typed(FUi->ESignature);
    input.active = FUi->CBActive->isChecked();
    input.customerAssistant = FUi->CustomerAssistantsFrame->GetSelectedId();
    input.privileges = FUi->UserPrivilegesFrame->GetPrivileges();
    input.modification = FUi->CBModification->isChecked();
    input.viewOnly = FUi->CBViewOnly->isChecked();
    input.provideObjectsHistory = FUi->CBProvideObjectsHistory->isChecked();
    // Disabled boxes count as well, so an administrator's forced marks are saved as all sections.
    input.departments = BitsOf(DepartmentBits(), CheckedNames(FDepartmentBoxes));
    input.settingsScope = BitsOf(SettingsScopeBits(), CheckedNames(FSettingsBoxes));
    return input;
}

// Returns false after showing a refusal, with the user object still untouched. Without validate
// the rule checks are skipped, but the question whether a password may travel is still asked.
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
    // Worked out anew on each call, so a password cleared after a refusal no longer counts. One of
    // blanks only is trimmed to nothing and counts as not typed.
    FPasswordSent = !PasswordToSend(input).empty();
    if (FPasswordSent && !FConnection.MaySendPassword()) {
        Refuse("ErrorPasswordTransport", ProfilePage, FUi->EPassword1);
        return false;
    }
    ApplyUserInput(input, *FUser);
    return true;
}

std::vector<std::uint32_t> TUserWnd::UpdatedColumns() const
{
    return UpdateColumns(FPasswordSent);
}

// The same window is shown again for other users, so it goes back to the profile page instead of
// the page last left.
void TUserWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FPages->setCurrentWidget(FUi->TSProfile);
    FUi->ELogin->setFocus();
}

void TUserWnd::Refuse(const char* messageKey, int page, QWidget* focus)
{
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(WindowSection, messageKey));
    // The page is turned before the focus is set, so that the edit is on the visible page when it
    // gets the focus.
    FPages->setCurrentIndex(page);
    if (focus != nullptr) {
        focus->setFocus();
    }
}

QWidget* TUserWnd::FocusOf(TUserError error) const
{
    switch (error) {
    case TUserError::PasswordsDiffer:
        return FUi->EPassword1;
    case TUserError::EmptyLogin:
        return FUi->ELogin;
    case TUserError::EmptyName:
        return FUi->EName;
    case TUserError::EmptySignature:
        return FUi->ESignature;
    // These two findings name no edit: the page still changes, but Refuse leaves the focus alone.
    case TUserError::NoPrivilegesSet:
    case TUserError::EmptyPassword:
        return nullptr;
    }
    return nullptr;
}

// Runs for a click on either box, so clearing CBSales while CBVindication is checked notifies too.
// It changes no box and does not hold up a save.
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
