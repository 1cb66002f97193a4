/*
 * Picks the settings object the e-mail settings window works on, shows the window and has the
 * result stored. The choice is made afresh on each call from the session's user: a personal edit
 * writes straight into the live settings, a company edit into a copy loaded from the server, which
 * reaches the live settings by a reload after the store. One window, made at first need, is kept
 * between calls, so it is handed its settings before each showing.
 */
#include "client/settings/email/EmailSettingsEditing.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/email/EmailSettingsPlace.h"
#include "client/settings/email/EmailSettingsWnd.h"
#include "client/settings/dialog/SettingsHomes.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <exception>
#include <string>

namespace Clientsettings {

namespace {

using Clientcommons::TEmailSettingsPlace;

// With no user in the session there are no privileges or scope to judge by, so the answer is
// Refused.
TEmailSettingsPlace PlaceOf(const Clientcommons::TServerConnection& connection)
{
    const std::optional<Clientcommons::TSessionUser> user = connection.User();
    return user ? Clientcommons::EmailSettingsPlaceOf(user->Privileges, user->SettingsScope)
                : TEmailSettingsPlace::Refused;
}

} // namespace

TEmailSettingsEditing::TEmailSettingsEditing(Clientcommons::TServerConnection& connection,
                                             Companysettings::TMySettings& live, TSettingsHomes& homes)
    : FConnection(connection), FLive(live), FHomes(homes)
{
}

TEmailSettingsEditing::~TEmailSettingsEditing() = default;

TEmailSettingsWnd& TEmailSettingsEditing::Window()
{
    if (!FWindow)
        FWindow = std::make_unique<TEmailSettingsWnd>();
    return *FWindow;
}

void TEmailSettingsEditing::EditEmailSettings(
    QWidget& parent, const std::function<void(const Companysettings::TMySettings& edited)>& shown)
{
    const TEmailSettingsPlace place = PlaceOf(FConnection);
    if (place == TEmailSettingsPlace::Refused) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr("SENDEMAILWND", "ErrorNoSettingsPrivileges"));
        return;
    }
    const bool personal = place == TEmailSettingsPlace::Personal;
    std::unique_ptr<Companysettings::TMySettings> company;
    try {
        if (!personal) {
            company = std::make_unique<Companysettings::TMySettings>();
            // The wait cursor lasts to the end of this block, so it is gone before the window
            // opens.
            const Velmocommons::TWaitCursor wait;
            FHomes.LoadGlobal(*company);
        }
        Companysettings::TMySettings& edited = personal ? FLive : *company;
        TEmailSettingsWnd& window = Window();
        window.SetEditedSettings(&edited, personal);
        window.LoadFromSettings();
        const bool saved = window.Execute(parent);
        if (saved)
            window.SaveToSettings();
        // The input has to be copied out before this line, as SaveToSettings does nothing once the
        // pointer is null. The window outlives this call, the company copy does not.
        window.SetEditedSettings(nullptr, personal);
        if (saved) {
            std::string error;
            const Velmocommons::TWaitCursor wait;
            if (personal) {
                if (!FHomes.SaveCustom(FLive, error))
                    Velmocommons::WarnMsg(Velmocommons::GTL_LngStr("ERRORS", "ErrorSaveCustomSettings", error));
            } else {
                FHomes.SaveGlobal(*company);
                if (!FHomes.ReloadLive(error))
                    Velmocommons::WarnMsg(error);
            }
        }
        // Reached after Cancel and after a failed SaveCustom or ReloadLive too, but not after an
        // exception. In a company edit the reference is to the copy, which dies when this method
        // returns.
        shown(edited);
    } catch (const std::exception& failure) {
        // The server refused or could not be reached: what it did not take is not in effect.
        Velmocommons::ErrorMsg(failure.what());
    }
}

} // namespace Clientsettings
