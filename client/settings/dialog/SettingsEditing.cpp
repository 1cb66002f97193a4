/*
 * Runs one editing session on a private copy of the settings and stores it after OK. The scope
 * decides where the copy comes from and in which order the server, the live settings and the local
 * file are updated. The dialog borrows the copy through its Settings pointer for the length of the
 * call.
 */
#include "client/settings/dialog/SettingsEditing.h"

#include "client/settings/dialog/AppSettingsWnd.h"
#include "client/settings/dialog/SettingsHomes.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/languages/InterfaceLanguage.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <memory>
#include <optional>
#include <string>

namespace Clientsettings {

namespace {

constexpr const char* ErrorsSection = "ERRORS";

// Copies by way of the text form, so only what AsString writes and FromString reads is carried
// over.
void CopySettings(const Companysettings::TMySettings& from, Companysettings::TMySettings& into)
{
    into.FromString(from.AsString());
}

} // namespace

bool EditSettings(TAppSettingsWnd& dialog, TSettingsScope scope, Companysettings::TMySettings& live,
                  TSettingsHomes& homes)
{
    dialog.Scope = scope;
    auto copy = std::make_unique<Companysettings::TMySettings>();
    if (scope == TSettingsScope::Global) {
        homes.LoadGlobal(*copy);
    } else {
        CopySettings(live, *copy);
    }
    dialog.Settings = copy.get();
    // Declared after copy and so destroyed before it: the dialog's pointer is cleared on each way
    // out, exceptions included, while the copy still exists.
    struct TForget
    {
        TAppSettingsWnd& dialog;
        ~TForget() { dialog.Settings = nullptr; }
    } forget{dialog};
    // The dialog makes its pages as it is shown; a user without any has nothing to edit.
    if (scope == TSettingsScope::User) {
        const std::optional<Clientcommons::TSessionUser> user = dialog.Connection().User();
        // Uses the dialog's own page rule, so a mask such as 0x2000, which matches no row, counts
        // as having no pages.
        if (SettingsPages(scope, static_cast<std::uint32_t>(user ? user->SettingsScope : 0)).empty()) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ErrorsSection, "ErrorNoCustomSettings"));
            return false;
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    std::string error;
    switch (scope) {
    case TSettingsScope::Global:
        homes.SaveGlobal(*copy);
        // The template is stored by now, so a failed reload is reported but the result stays true.
        if (!homes.ReloadLive(error)) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ErrorsSection, "ErrorLoadUserSettings", error));
        }
        return true;
    case TSettingsScope::User: {
        if (!homes.SaveCustom(*copy, error)) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ErrorsSection, "ErrorSaveCustomSettings", error));
            return false;
        }
        // Read before live is overwritten; afterwards the two languages would compare equal.
        const int language = live.GUILanguage;
        CopySettings(*copy, live);
        if (live.GUILanguage != language) {
            Velmocommons::ChangeGUILanguage(live.GUILanguage);
        }
        return true;
    }
    case TSettingsScope::Computer:
        // SaveLocal writes from the live settings, so they take the copy first.
        CopySettings(*copy, live);
        return homes.SaveLocal();
    }
    return false;
}

} // namespace Clientsettings
