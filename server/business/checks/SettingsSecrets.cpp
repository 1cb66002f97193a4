/*
 * Passes settings texts through ReencipherBuiltInKeyValues and keeps the original text when that
 * returns nothing; for a saved object, its type decides which property is treated, and other types
 * are left alone.
 */
#include "server/business/checks/SettingsSecrets.h"

#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/settings/BuiltInKeyValues.h"

namespace Gxserver {

std::string WithInstallationKeySecrets(std::string text)
{
    std::optional<std::string> changed = Velmocommons::ReencipherBuiltInKeyValues(
        text, Velmocommons::TAppSettingsBase::StringEncodingKey());
    return changed ? std::move(*changed) : std::move(text);
}

void ReencipherSavedSettings(Datacore::TBasicDataObject& object)
{
    // Generic, so that it serves both settings properties; SetValue runs even when the text stays
    // the same.
    const auto reencipher = [](auto& property) { property.SetValue(WithInstallationKeySecrets(property.GetValue())); };
    if (auto* settings = dynamic_cast<Gxdataspace::TSystemSettings*>(&object)) {
        reencipher(settings->Prop<"global_settings">());
    } else if (auto* user = dynamic_cast<Gxdataspace::TSystemUser*>(&object)) {
        reencipher(user->Prop<"custom_settings">());
    }
}

} // namespace Gxserver
