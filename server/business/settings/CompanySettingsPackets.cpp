/*
 * Serves the company settings to administrators as one XML packet and replaces them from a posted
 * one. The packet joins two sources, the settings record (its text and its session timeout) and
 * the translations stored under that record's id. Reading collects both before anything is
 * replied; saving checks and parses everything first, then writes both in one transaction. The
 * access check and SettingsRecordId reply their own errors, so after them the callers just return.
 */
#include "server/business/settings/CompanySettingsPackets.h"

#include "server/business/checks/CompanySettings.h"
#include "server/business/checks/SettingsSecrets.h"
#include "server/business/request/GxRequest.h"
#include "server/business/settings/SettingsRecords.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/SettingsPacket.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/Errors.h"

#include <optional>

namespace Gxserver {

using Protocol::TBusinessError;

namespace {

using Companysettings::TSettingsPacket;
using Velmoserver::TOnFailure;

// The record keeps the timeout in seconds, the settings object in minutes. A stored 1230 is read
// as 20 by integer division, and saving that 20 writes 1200.
constexpr std::int64_t SecondsPerMinute = 60;

// Replies the refusal and answers false unless an administrator asks.
bool AdministratorAsks(TGxRequest& request)
{
    // Missing rights are told apart from insufficient ones by their own code, and the test has to
    // come before the pointer is used.
    if (request.AccessRights() == nullptr) {
        request.ReplyError(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return false;
    }
    if (!request.AccessRights()->Administrator) {
        request.ReplyError(Protocol::ERROR_NO_PRIVILEGES);
        return false;
    }
    return true;
}

} // namespace

void GetSettingsPacket(TGxRequest& request, int)
{
    if (!AdministratorAsks(request)) {
        return;
    }
    const std::optional<std::int64_t> id = SettingsRecordId(request);
    if (!id) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT session_timeout, global_settings FROM tb_settings WHERE id = ?1");
    query.SetParams({*id});
    Companysettings::TMySettings settings;
    TSettingsPacket packet;
    // The order matters: row 0 is touched only once the query has run and returned a row. A
    // failure of any of the steps gets the same error.
    if (!query.Execute(TOnFailure::Quiet) || query.GetRowCount() == 0 ||
        !LoadSettingsText(settings, query.GetRow(0).GetString(1)) ||
        !ReadTranslations(request, SettingsTranslationsParent, *id, packet.Translations)) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return;
    }
    // The record's timeout holds over any value of the text.
    settings.SessionTimeout = static_cast<std::int32_t>(query.GetRow(0).GetInt64(0) / SecondsPerMinute);
    // The text is made after the timeout was set, so the packet carries the record's value.
    packet.Standard = settings.AsString();
    request.ReplyXml(packet.SaveToXml());
}

void SetSettingsPacket(TGxRequest& request, int)
{
    // Checked before the rights, so a request without the field is answered as invalid whoever
    // sends it.
    if (!request.Fields().HasField(Protocol::BusinessFields::Settings)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    if (!AdministratorAsks(request)) {
        return;
    }
    const std::optional<std::int64_t> id = SettingsRecordId(request);
    if (!id) {
        return;
    }
    // A packet that does not parse would wipe the company settings: it is refused instead.
    TSettingsPacket packet;
    Companysettings::TMySettings settings;
    if (!packet.LoadFromXml(request.Fields().GetText(Protocol::BusinessFields::Settings)) ||
        !LoadSettingsText(settings, packet.Standard)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    // Opened only after the packet was parsed. The record and its translations are written
    // together, and a failure returns before the commit.
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    // The timeout is widened to 64 bits before the multiplication, so the product cannot overflow
    // 32 bits. The stored text is the posted one with its secrets passed through
    // WithInstallationKeySecrets, not the text the parsed object would write.
    if (!request.Database().ExecuteSql("UPDATE tb_settings SET session_timeout = ?1, global_settings = ?2 WHERE id = ?3",
                            {std::int64_t{settings.SessionTimeout} * SecondsPerMinute,
                                             WithInstallationKeySecrets(packet.Standard), *id},
                            TOnFailure::Quiet) ||
        !ReplaceTranslations(request, SettingsTranslationsParent, *id, packet.Translations)) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_UPDATE_SETTINGS));
        return;
    }
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
