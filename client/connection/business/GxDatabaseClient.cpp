/*
 * Holds the business values that a login brings and answers access questions from them.
 * SetServerSetting takes the values one key at a time, ClearServerSettings puts them back to zero,
 * and HasDepartmentAccess combines them with the user's privileges. AddCommonFields adds the
 * interface language to a request.
 */
#include "client/connection/business/GxDatabaseClient.h"

#include "client/connection/business/LocalSettings.h"
#include "client/connection/requests/ProtocolText.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/RequestFields.h"

namespace Network {

namespace BusinessKeys = Protocol::BusinessFields;

TGxDatabaseClient::TGxDatabaseClient()
{
    Settings().Host = "localhost";
    Settings().Port = BusinessServerPort;
    Settings().UseSSL = false;
    // The login window's TLS box is used: a user reaching a remote server can turn it on there.
    Settings().TlsOptionEnabled = true;
}

bool TGxDatabaseClient::HasDepartmentAccess(TDepartment department, bool write) const
{
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    return Network::HasDepartmentAccess(Privileges(), FDepartments, FActions, department, write);
}

void TGxDatabaseClient::SetServerSetting(std::string_view name, std::string_view value)
{
    // A key that matches none of these names is ignored.
    if (name == BusinessKeys::Actions) {
        FActions = LenientInteger(value);
    } else if (name == BusinessKeys::Departments) {
        FDepartments = LenientInteger(value);
    } else if (name == BusinessKeys::SettingsScope) {
        FSettingsScope = LenientInteger(value);
    } else if (name == BusinessKeys::ProvideObjectsHistory) {
        // Any number other than 0 turns the history on.
        FProvideObjectsHistory = LenientInteger(value) != 0;
    } else if (name == BusinessKeys::CustomerAssistant) {
        FCustomerAssistant = LenientInteger(value);
    }
}

void TGxDatabaseClient::ClearServerSettings()
{
    FActions = 0;
    FDepartments = 0;
    FSettingsScope = 0;
    FProvideObjectsHistory = false;
    FCustomerAssistant = 0;
}

void TGxDatabaseClient::AddCommonFields(TRequest& fields)
{
    Velmocommons::TLangHeader header;
    // Without an active shell header or with an empty symbol the field is left out, not sent
    // empty.
    if (Velmocommons::GTL_GetShellHdr(Velmocommons::GTL_GetActiveShell(), header) && !header.Symbol.empty()) {
        fields.AddValue(Protocol::RequestFields::ClientLang, header.Symbol);
    }
}

} // namespace Network
