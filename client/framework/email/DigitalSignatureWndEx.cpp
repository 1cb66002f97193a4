/*
 * Ties the signature window to the stored settings: each showing fills the edits from the live
 * settings, and the store button writes them back through the settings home. Texts put in with the
 * setters before Execute are therefore replaced on showing whenever live settings are set. The
 * session user's privileges and scope, read anew from the connection each time, decide whether the
 * entries can be edited and which caption is shown.
 */
#include "client/framework/email/DigitalSignatureWndEx.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/email/SignatureSettings.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_DigitalSignatureWnd.h" // made by uic from DigitalSignatureWnd.ui

namespace Velmocommons {

namespace {

constexpr const char* ExSection = "DIGITALSIGNATUREWNDEX";

// Shared by all windows of this class and not owned: both objects must outlive their use here.
// Null until SetSettingsPlace is called.
Companysettings::TMySettings* LiveSettings = nullptr;
Clientcommons::TSignatureSettingsHome* SettingsHome = nullptr;

} // namespace

TDigitalSignatureWndEx::TDigitalSignatureWndEx(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TDigitalSignatureWnd("DigitalSignatureWndEx", parent)
    , FConnection(connection)
{
    BStore = new QPushButton(this);
    BStore->setObjectName(QStringLiteral("BStore"));
    // An auto-default button becomes the dialog's default while it has the focus and would then
    // take Enter.
    BStore->setAutoDefault(false);
    Form().ButtonsLayout->insertWidget(1, BStore);
    // A widget created in code comes last in the tab order; these two calls place it between the
    // contact edit and Next.
    setTabOrder(Form().ESignatureContact, BStore);
    setTabOrder(BStore, Form().BNext);
    connect(BStore, &QPushButton::clicked, this, &TDigitalSignatureWndEx::Store);
    // The base constructor made this call before BStore existed, so it is repeated to reach the
    // new button.
    GTL_UpdateMe(*this);
}

void TDigitalSignatureWndEx::SetSettingsPlace(Companysettings::TMySettings* live,
                                              Clientcommons::TSignatureSettingsHome* home)
{
    LiveSettings = live;
    SettingsHome = home;
}

void TDigitalSignatureWndEx::showEvent(QShowEvent* event)
{
    // Loading may run UpdateControls through textChanged, but only if the path differs; the call
    // at the end also covers a change of user alone.
    LoadFromSettings();
    TDigitalSignatureWnd::showEvent(event);
    UpdateControls();
}

// Replaces the base rule without calling it. Next is enabled explicitly because the base version,
// run in the base constructor, may have disabled it for an empty path.
void TDigitalSignatureWndEx::UpdateControls()
{
    const bool editable = CanStoreSettings();
    // The casts give the braced list one element type, as it mixes a tool button with line edits.
    for (QWidget* entry : {static_cast<QWidget*>(Form().SBFile), static_cast<QWidget*>(Form().ECertificateFile),
                           static_cast<QWidget*>(Form().ESignatureReason),
                           static_cast<QWidget*>(Form().ESignatureLocation),
                           static_cast<QWidget*>(Form().ESignatureContact)}) {
        entry->setEnabled(editable);
    }
    Form().BNext->setEnabled(true);
    const bool personal = Clientcommons::SignatureSettingsArePersonal(SettingsScope());
    setWindowTitle(ToQString(GTL_LngStr(ExSection, personal ? "UserCaption" : "GlobalCaption")));
}

std::int32_t TDigitalSignatureWndEx::SettingsScope() const
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    // Without a session user the scope counts as 0, and CanStoreSettings answers false.
    return user ? user->SettingsScope : 0;
}

bool TDigitalSignatureWndEx::CanStoreSettings() const
{
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    return user && Clientcommons::CanStoreSignatureSettings(user->Privileges, user->SettingsScope);
}

void TDigitalSignatureWndEx::LoadFromSettings()
{
    if (LiveSettings == nullptr) {
        return;
    }
    const Clientcommons::TSignatureTexts texts = Clientcommons::SignatureTextsOf(*LiveSettings);
    SetCertificateFile(texts.CertificateFile);
    SetSignatureReason(texts.Reason);
    SetSignatureLocation(texts.Location);
    SetSignatureContact(texts.Contact);
}

void TDigitalSignatureWndEx::Store()
{
    // BStore is not disabled with the entries, so a user without the right can still click it and
    // gets this message.
    if (!CanStoreSettings() || LiveSettings == nullptr || SettingsHome == nullptr) {
        ErrorMsg(GTL_LngStr(ExSection, "ErrorNoSettingsPrivileges"));
        return;
    }
    std::optional<std::string> failure;
    try {
        TWaitCursor wait;
        // Failure arrives in two ways, as a returned text or as an exception; both end in the one
        // warning below, shown after the wait object is gone.
        failure = Clientcommons::StoreSignatureTexts(
            *SettingsHome, *LiveSettings, SettingsScope(),
            {GetCertificateFile(), GetSignatureReason(), GetSignatureLocation(), GetSignatureContact()});
    } catch (const std::exception& e) {
        // The server refused or could not be reached: nothing was stored.
        failure = e.what();
    }
    if (failure) {
        WarnMsg(*failure);
    }
    // Runs after success and failure alike, so the edits end up showing what the live settings
    // hold, not what was typed.
    LoadFromSettings();
    UpdateControls();
}

} // namespace Velmocommons
