/*
 * Finds the company settings row, loads it as an object tree and parses the INI text inside it.
 * NumberingMode runs these steps in order, while LoadSystemSettings stops at the record for
 * callers that need more than the text. Failures come back as false or an empty optional.
 */
#include "server/business/checks/CompanySettings.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/protocol/BusinessErrors.h"

namespace Gxserver {

using Protocol::TBusinessError;

bool ReadSettingsRecord(TGxRequest& request, Gxdataspace::TSystemSettings& settings)
{
    using namespace Velmoserver::CoreSchema;
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // Only the id is fetched; LoadStoredTree reads the record by it.
    query.SetSql("SELECT " + FieldById(SettingsId) + " FROM " + TableById(SettingsTable) + " ORDER BY " +
                 FieldById(SettingsId) + " LIMIT 0, 1");
    // A failed query and an empty table look the same to the caller, which picks the error code.
    if (!query.Execute(Velmoserver::TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return false;
    }
    settings.SetId(static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0)));
    return true;
}

bool LoadSystemSettings(TGxRequest& request, Gxdataspace::TSystemSettings& settings, int& code)
{
    if (!ReadSettingsRecord(request, settings)) {
        code = Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS);
        return false;
    }
    // The loader's code is kept apart at first. It reaches the caller only when loading the values
    // failed; a missing or unreadable row reports the settings error instead.
    int loadCode = 0;
    switch (LoadStoredTree(request, settings, loadCode)) {
    case TStoredLoad::Loaded:
        return true;
    case TStoredLoad::Missing:
    case TStoredLoad::Unreadable:
        code = Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS);
        return false;
    case TStoredLoad::ValuesFailed:
        code = loadCode;
        return false;
    }
    return false;
}

bool LoadSettingsText(Companysettings::TMySettings& settings, std::string_view text)
{
    // Only a conversion error means "no INI text"; other exceptions pass through to the caller.
    try {
        settings.LoadFromStream(text);
        return true;
    } catch (const Velmocommons::EConvertError&) {
        return false;
    }
}

std::optional<int> NumberingMode(TGxRequest& request, Companysettings::TMySettings& settings, int& code)
{
    Gxdataspace::TSystemSettings company(nullptr, 0, true);
    if (!LoadSystemSettings(request, company, code)) {
        return std::nullopt;
    }
    if (!LoadSettingsText(settings, company.Prop<"global_settings">().GetValue())) {
        code = Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS);
        return std::nullopt;
    }
    // The caller gets more than the mode: settings stays filled with the company's values.
    return settings.SeqNoMode;
}

} // namespace Gxserver
