/*
 * Gives a user the settings that hold for him and stores the part that is his own. The scope in
 * his tb_users row decides which setting groups are his and whether he has translations of his
 * own; the rest comes from the company record. Reading merges the company's text and the user's
 * text into one packet, while saving cuts a posted packet down to the user's groups. Both actions
 * read the user row first and take the scope from there, not from the packet.
 */
#include "server/business/settings/UserSettingsPackets.h"

#include "server/business/checks/CompanySettings.h"
#include "server/business/request/GxRequest.h"
#include "server/business/settings/SettingsRecords.h"
#include "server/framework/db/SQLiteSelectQuery.h"

#include "shared/companysettings/MySettings.h"
#include "shared/companysettings/packet/SettingsPacket.h"
#include "shared/companysettings/packet/SettingsScope.h"
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/Errors.h"

#include <optional>

namespace Gxserver {

using Protocol::TBusinessError;

namespace {

using Companysettings::OwnSubGroups;
using Companysettings::OwnTranslationsScope;
using Companysettings::TSettingsPacket;
using Companysettings::TSettingsSubGroup;
using Companysettings::TSettingsSubGroups;
using Velmoserver::TOnFailure;

// One user's row: the scope as a set of bits, from which OwnSubGroups and the OwnTranslationsScope
// test are answered, and the settings text as it is stored.
struct TUserSettings
{
    std::uint32_t Scope = 0;
    std::string Text;
};

// The company's values under the user's own: the server group and every scope group, so that what
// the user's text lacks of his own groups is the company's.
TSettingsSubGroups CompanySubGroups()
{
    // The loop includes both end values and everything between them, so it depends on the order of
    // the enumeration: a group placed outside that range would not reach the user from the
    // company.
    TSettingsSubGroups groups{TSettingsSubGroup::ssgServer};
    for (auto ordinal = static_cast<unsigned>(TSettingsSubGroup::ssgSales);
         ordinal <= static_cast<unsigned>(TSettingsSubGroup::ssgVindication); ++ordinal) {
        groups.Include(static_cast<TSettingsSubGroup>(ordinal));
    }
    return groups;
}

// Nothing when the statement fails or the user has no row.
std::optional<TUserSettings> ReadUserSettings(TGxRequest& request, std::int64_t userId)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT custom_settings_scope, custom_settings FROM tb_users WHERE id = ?1");
    query.SetParams({userId});
    if (!query.Execute(TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return std::nullopt;
    }
    return TUserSettings{static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0)), query.GetRow(0).GetString(1)};
}

// Returns nothing when the statement fails or the record is missing. The text is not parsed here;
// the caller loads it and treats a text that does not load as the same error.
std::optional<std::string> ReadCompanySettings(TGxRequest& request, std::int64_t settingsId)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT global_settings FROM tb_settings WHERE id = ?1");
    query.SetParams({settingsId});
    if (!query.Execute(TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return std::nullopt;
    }
    return query.GetRow(0).GetString(0);
}

// The user's own groups as his text holds them: a key it lacks (every key before his first store)
// stays the company's instead of turning into its default.
std::string OwnPart(const Companysettings::TMySettings& own, std::string_view ownText, TSettingsSubGroups groups)
{
    // Two ini files are compared: stored is the user's raw text and shows which keys he really
    // has, while part is written from the loaded settings, where a key missing from his text has
    // taken its default.
    Velmocommons::TDBSafeMemIniFile stored;
    stored.SetText(ownText);
    Velmocommons::TDBSafeMemIniFile part;
    part.SetText(own.AsString(groups));
    for (const std::string& section : part.ReadSections()) {
        for (const std::string& key : part.ReadSection(section)) {
            // If part holds two keys of a section and the user's text just one of them, the other
            // is deleted here. It would otherwise overlay the company's value with a default.
            if (!stored.ValueExists(section, key)) {
                part.DeleteKey(section, key);
            }
        }
        // An empty section would still count as there: the e-mail one would empty the templates.
        if (part.ReadSection(section).empty()) {
            part.EraseSection(section);
        }
    }
    return part.GetText();
}

} // namespace

void GetUserSettingsPacket(TGxRequest& request, int)
{
    // Access rights must exist, but no administrator is asked for: each user reads his own
    // settings here.
    if (request.AccessRights() == nullptr) {
        request.ReplyError(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    const std::int64_t userId = SessionUserId(request);
    const std::optional<std::int64_t> id = SettingsRecordId(request);
    if (!id) {
        return;
    }
    const std::optional<TUserSettings> user = ReadUserSettings(request, userId);
    const std::optional<std::string> companyText = ReadCompanySettings(request, *id);
    TSettingsPacket packet;
    Companysettings::TMySettings company;
    Companysettings::TMySettings own;
    // The tests run from left to right, so the optionals are used only after they are known to
    // hold a value.
    if (!user || !companyText || !LoadSettingsText(company, *companyText) || !LoadSettingsText(own, user->Text)) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return;
    }
    // Defaults, overlaid by the company part, overlaid by what the user keeps of his own groups.
    Companysettings::TMySettings merged;
    // Both texts are loaded into the same object, and the later one wins. With 5 from the company
    // and 7 in the user's text the result is 7; without the key in his text it stays 5. In the
    // other order the company would override the user.
    if (!LoadSettingsText(merged, company.AsString(CompanySubGroups())) ||
        !LoadSettingsText(merged, OwnPart(own, user->Text, OwnSubGroups(user->Scope)))) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return;
    }
    packet.Standard = merged.AsString();
    const bool ownTranslations = (user->Scope & OwnTranslationsScope) != 0;
    // Type and id have to switch together. The number of a user can equal the number of the
    // settings record, so a mixed pair could pick the translations of another owner.
    if (!ReadTranslations(request, ownTranslations ? UserTranslationsParent : SettingsTranslationsParent,
                          ownTranslations ? userId : *id, packet.Translations)) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return;
    }
    request.ReplyXml(packet.SaveToXml());
}

void SetUserSettingsPacket(TGxRequest& request, int)
{
    if (!request.Fields().HasField(Protocol::BusinessFields::Settings)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    if (request.AccessRights() == nullptr) {
        request.ReplyError(Protocol::ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    const std::int64_t userId = SessionUserId(request);
    // The row is read before the packet is parsed because its scope is needed for the save. An
    // unknown user therefore gets the update error even when his packet is unreadable.
    const std::optional<TUserSettings> user = ReadUserSettings(request, userId);
    if (!user) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_UPDATE_SETTINGS));
        return;
    }
    // A packet that does not parse would wipe the user's settings: it is refused instead.
    TSettingsPacket packet;
    Companysettings::TMySettings own;
    if (!packet.LoadFromXml(request.Fields().GetText(Protocol::BusinessFields::Settings)) ||
        !LoadSettingsText(own, packet.Standard)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    // Without this bit the translations in the packet are the company's, as the read action sent
    // them. They are then ignored and not stored as the user's.
    const bool ownTranslations = (user->Scope & OwnTranslationsScope) != 0;
    // The text is written anew from the user's groups alone. A packet from the read action also
    // holds company values of other groups; these are dropped here, so later changes by the
    // company still reach the user.
    if (!request.Database().ExecuteSql("UPDATE tb_users SET custom_settings = ?1 WHERE id = ?2",
                            {own.AsString(OwnSubGroups(user->Scope)), userId}, TOnFailure::Quiet) ||
        (ownTranslations && !ReplaceTranslations(request, UserTranslationsParent, userId, packet.Translations))) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_UPDATE_SETTINGS));
        return;
    }
    // Success is replied only after the commit; a failed commit is called with ReplyError, so no
    // second reply is made here.
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
