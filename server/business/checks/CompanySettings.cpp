#include "server/business/checks/CompanySettings.h"

#include "server/business/checks/GxErrorCodes.h"
#include "server/business/checks/StoredObjects.h"
#include "server/business/server/GxServerThread.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/foundation/application/Exceptions.h"

#include <array>
#include <utility>

namespace Gxserver {

using Clientsettings::TSettingsSubGroup;
using Clientsettings::TSettingsSubGroups;

namespace {

constexpr std::array<std::pair<std::uint32_t, TSettingsSubGroup>, 13> ScopeBits{{
    {0x1, TSettingsSubGroup::ssgSales},
    {0x2, TSettingsSubGroup::ssgPayments},
    {0x4, TSettingsSubGroup::ssgPaymentReceipts},
    {0x8, TSettingsSubGroup::ssgRemittances},
    {0x10, TSettingsSubGroup::ssgLocalization},
    {0x20, TSettingsSubGroup::ssgInvoices},
    {0x40, TSettingsSubGroup::ssgDocuments},
    {0x80, TSettingsSubGroup::ssgSeller},
    {0x100, TSettingsSubGroup::ssgInventory},
    {0x200, TSettingsSubGroup::ssgPdf},
    {0x400, TSettingsSubGroup::ssgEmail},
    {0x800, TSettingsSubGroup::ssgVindication},
    {0x1000, TSettingsSubGroup::ssgOrders},
}};

} // namespace

bool ReadSettingsRecord(TGxServerThread& request, Gxdataspace::TSystemSettings& settings)
{
    using namespace Velmoserver::CoreSchema;
    Velmoserver::TSQLiteSelectQuery query(&request);
    query.SetSql("SELECT " + Column(SettingsId) + " FROM " + Table(SettingsTable) + " ORDER BY " +
                 Column(SettingsId) + " LIMIT 0, 1");
    if (!query.Execute(Velmoserver::TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return false;
    }
    settings.SetId(static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0)));
    return true;
}

bool LoadSystemSettings(TGxServerThread& request, Gxdataspace::TSystemSettings& settings, int& code)
{
    if (!ReadSettingsRecord(request, settings)) {
        code = GXERROR_CANNOT_RETRIEVE_SETTINGS;
        return false;
    }
    int loadCode = 0;
    switch (LoadStoredTree(request, settings, loadCode)) {
    case TStoredLoad::Loaded:
        return true;
    case TStoredLoad::Missing:
    case TStoredLoad::Unreadable:
        code = GXERROR_CANNOT_RETRIEVE_SETTINGS;
        return false;
    case TStoredLoad::ValuesFailed:
        code = loadCode;
        return false;
    }
    return false;
}

bool LoadSettingsText(Clientsettings::TMySettings& settings, std::string_view text)
{
    try {
        settings.LoadFromStream(text);
        return true;
    } catch (const Velmocommons::EConvertError&) {
        return false;
    }
}

TSettingsSubGroups ScopeSubGroups(std::uint32_t scope)
{
    TSettingsSubGroups groups;
    for (const auto& [bit, group] : ScopeBits) {
        if ((scope & bit) != 0) {
            groups.Include(group);
        }
    }
    return groups;
}

TSettingsSubGroups OwnSubGroups(std::uint32_t scope)
{
    TSettingsSubGroups groups = ScopeSubGroups(scope);
    groups.Include(TSettingsSubGroup::ssgUserInterface);
    groups.Include(TSettingsSubGroup::ssgHints);
    return groups;
}

} // namespace Gxserver
