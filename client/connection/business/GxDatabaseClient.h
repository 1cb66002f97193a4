#pragma once

#include "client/connection/business/DepartmentAccess.h"
#include "client/connection/session/DatabaseClient.h"

#include <cstdint>
#include <string_view>

namespace Network {

// The business client's connection: the database client with the business server's port, the
// user's business values of the last login (departments, write right, settings scope, object
// history, customer assistant) and the department checks over them; every post tells the server the
// interface language ("clientlang", the active shell's symbol), in which it answers. GUI thread only.
class TGxDatabaseClient : public TDatabaseClient
{
public:
    // Port 4501, "localhost", TLS off; the login window may switch TLS.
    TGxDatabaseClient();

    // The values of the last login; 0 (false) before one and for keys its reply lacked.
    std::int32_t Actions() const { return FActions; }
    std::int32_t Departments() const { return FDepartments; }
    std::int32_t SettingsScope() const { return FSettingsScope; }
    bool ProvideObjectsHistory() const { return FProvideObjectsHistory; }
    std::int32_t CustomerAssistant() const { return FCustomerAssistant; }

    // Whether the user may read (write false) or change (write true) the department's data.
    bool HasDepartmentAccess(TDepartment department, bool write) const;
    bool HasInvoicingAccess(bool write) const { return HasDepartmentAccess(TDepartment::Invoicing, write); }
    bool HasInventoryAccess(bool write) const { return HasDepartmentAccess(TDepartment::Inventory, write); }
    bool HasVindicationAccess(bool write) const
    {
        return HasDepartmentAccess(TDepartment::Vindication, write);
    }
    bool HasAccountanceAccess(bool write) const
    {
        return HasDepartmentAccess(TDepartment::Accountance, write);
    }
    bool HasOrdersAccess(bool write) const { return HasDepartmentAccess(TDepartment::Orders, write); }

protected:
    void SetServerSetting(std::string_view name, std::string_view value) override;
    void ClearServerSettings() override;
    void AddCommonFields(TRequest& fields) override;

private:
    std::int32_t FActions = 0;
    std::int32_t FDepartments = 0;
    std::int32_t FSettingsScope = 0;
    bool FProvideObjectsHistory = false;
    std::int32_t FCustomerAssistant = 0;
};

} // namespace Network
