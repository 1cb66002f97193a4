/*
 * Stores, reads, lists and deletes pictures in one table, addressing them either among the user's
 * own rows or among the company's. The entry points first check the request, then turn the scope
 * into an owner condition; save, load and delete use it to find a row id and go on by that id,
 * while the list selects by the condition itself. Helpers that return none or false for a failure
 * have already replied the error, so their caller just returns and the client gets one reply.
 * Select called with Quiet is the exception and leaves the reply to its caller. Where a
 * transaction is open, success is replied after the commit.
 */
#include "server/business/designerimages/DesignerImages.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datacore/properties/BlobProperty.h"
#include "shared/datamodel/dictionaries/DesignerImage.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/protocol/BusinessErrors.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/SessionVariables.h"
#include "shared/schema/CoreSchemaTables.h"

#include <optional>

namespace Gxserver {

using namespace Velmocommons;
using Gxdataspace::TDesignerImage;
using Velmoserver::TOnFailure;
using Velmoserver::TSQLiteSelectQuery;
using Velmoserver::TSqlParams;

namespace {

// Resolved at compile time; StoredImage and ImageAsBase64 both use it to find the blob property,
// so writing and reading go through the same column definition.
constexpr std::uint32_t ImageField = TDesignerImage::ColumnId<"image">();
// An image's owner: the object type of a user or of the company settings record.
constexpr std::int64_t OwnerUser = Kvschema::Core::Users.TypeId;
constexpr std::int64_t OwnerSettings = Kvschema::Core::Settings.TypeId;
// Tested in the user's custom_settings_scope: a value of 0x41 contains the bit and selects the own
// images, 0x3F does not and selects the shared ones.
constexpr std::int64_t OwnScopeBit = 0x40;
constexpr std::size_t FileNameLength = 16;
using Protocol::TBusinessError;

// The catalog's names of the table and its columns.
struct TImageColumns
{
    // The names are spliced into the SQL text, while request values are bound as parameters. Each
    // entry point builds one instance and passes it down to its helpers.
    std::string Table = Gxserver::Table<TDesignerImage>();
    std::string Id = BareColumn<TDesignerImage, "id">();
    std::string Image = BareColumn<TDesignerImage, "image">();
    std::string ParentType = BareColumn<TDesignerImage, "parent_type">();
    std::string ParentId = BareColumn<TDesignerImage, "parent_id">();
    std::string DesignerType = BareColumn<TDesignerImage, "designer_type">();
    std::string ImageType = BareColumn<TDesignerImage, "image_type">();
    std::string ControlSum = BareColumn<TDesignerImage, "control_sum">();
    std::string FileName = BareColumn<TDesignerImage, "filename">();
};

// The owner condition of a scope with its bound values.
struct TOwner
{
    // Holds one plain ? for each entry of Params. Select appends these values behind the others,
    // so the condition must stand last in the WHERE clause.
    std::string Condition;
    TSqlParams Params;
};

// The leading zero lets an empty session variable parse as 0 where std::stoll would throw on empty
// text; "12" becomes "012" and still gives 12, as the base is ten.
std::int64_t UserId(const TGxRequest& request)
{
    return std::stoll("0" + request.SessionVariable(Protocol::SessionVariables::Id));
}

// The shared condition tests the parent type alone and binds nothing, so shared images are found
// whatever settings id they were stored with. The own condition also needs the user's id, because
// all users' rows have the same parent type.
TOwner OwnerOf(const TGxRequest& request, const TImageColumns& c, bool shared)
{
    if (shared) {
        return {c.ParentType + " = " + std::to_string(OwnerSettings), {}};
    }
    const std::int64_t userId = UserId(request);
    return {c.ParentType + " = " + std::to_string(OwnerUser) + " AND " + c.ParentId + " = ?", {userId}};
}

// The rows of a select whose parameters are the values and then the owner's; none when it failed
// (replied when onFailure says so).
std::optional<std::vector<std::vector<std::string>>> Select(TGxRequest& request, const std::string& sql,
                                                            TSqlParams params, const TOwner& owner,
                                                            TOnFailure onFailure)
{
    // The placeholders are filled from left to right, so the owner's values must follow the
    // statement's own. For a look-up by position the list becomes designer type, image type, user
    // id.
    params.insert(params.end(), owner.Params.begin(), owner.Params.end());
    TSQLiteSelectQuery query(&request.Database());
    query.SetSql(sql);
    query.SetParams(std::move(params));
    if (!query.Execute(onFailure)) {
        return std::nullopt;
    }
    // The cells are copied out as text because the query object ends with this function; numbers
    // are parsed again by the callers.
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < query.GetRowCount(); ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int i = 0; i < query.GetColumnCount(); ++i) {
            row.push_back(query.GetRow(r).GetString(i));
        }
    }
    return rows;
}

// The id of the image at the position or, when a code is 0, of the file name; 0 when the scope has
// none. None (error 5 replied) when there is nothing to look up by or the look-up fails.
std::optional<std::int64_t> FindImage(TGxRequest& request, const TImageColumns& c, bool shared,
                                      std::uint32_t designerType, std::uint32_t imageType,
                                      const std::string& fileName)
{
    const TOwner owner = OwnerOf(request, c, shared);
    std::optional<std::vector<std::vector<std::string>>> rows;
    const std::string select = "SELECT " + c.Id + " FROM " + c.Table + " WHERE ";
    // Both codes must be set for a look-up by position. Save and delete pass an empty file name,
    // so with a code of 0 neither branch runs and rows stays none.
    if (designerType != 0 && imageType != 0) {
        rows = Select(request, select + c.DesignerType + " = ? AND " + c.ImageType + " = ? AND " + owner.Condition,
                      {std::int64_t{designerType}, std::int64_t{imageType}}, owner, TOnFailure::Quiet);
    } else if (const std::string name = AnsiTrimText(fileName); !name.empty()) {
        // Both sides are lowered and the given name is trimmed, so " AbC " finds the row stored as
        // "abC".
        rows = Select(request, select + "LOWER(" + c.FileName + ") = ? AND " + owner.Condition,
                      {AnsiLowerText(name)}, owner, TOnFailure::Quiet);
    }
    // Reached without rows either because no look-up was possible or because the quiet query
    // failed; both get the same single reply here.
    if (!rows) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return std::nullopt;
    }
    // An id of 0 means "no such image" to the callers, which is different from none. The first row
    // is taken, as save updates the row it finds at a position and does not add a second one.
    return rows->empty() ? 0 : std::stoll("0" + rows->front().front());
}

// A file name no image has yet; none (error 5 replied) when the look-up fails.
std::optional<std::string> NewFileName(TGxRequest& request, const TImageColumns& c)
{
    // Draws again until no row has the name. The look-up has no owner condition, so a name is
    // unique across all users and the company. It compares lowered text because loading does the
    // same: "Ab" and "aB" would otherwise answer to one request.
    for (;;) {
        const std::string name = RandomText(FileNameLength, true);
        const auto rows = Select(request, "SELECT " + c.Id + " FROM " + c.Table + " WHERE LOWER(" + c.FileName +
                                              ") = ?",
                                 {AnsiLowerText(name)}, {}, TOnFailure::Quiet);
        if (!rows) {
            request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
            return std::nullopt;
        }
        if (rows->empty()) {
            return name;
        }
    }
}

// The id of the company settings record; none (error 102 replied) without one.
std::optional<std::int64_t> SettingsRecordId(TGxRequest& request)
{
    const std::string& table = Table(Kvschema::Core::Settings);
    // With several settings records the one with the lowest id is the owner.
    const auto rows = Select(request, "SELECT " + table + ".id FROM " + table + " ORDER BY " + table + ".id LIMIT 0, 1",
                             {}, {}, TOnFailure::Quiet);
    // A failed query and an empty table get the same reply, since the query itself was told to
    // stay quiet.
    if (!rows || rows->empty()) {
        request.ReplyError(Code(TBusinessError::GXERROR_CANNOT_RETRIEVE_SETTINGS));
        return std::nullopt;
    }
    return std::stoll("0" + rows->front().front());
}

// Whether the user's effective scope (for the plain form of load and list) is the shared one; none
// once replied.
std::optional<bool> EffectiveScopeIsShared(TGxRequest& request)
{
    const std::string& table = Table(Kvschema::Core::Users);
    TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + BareColumn<Gxdataspace::TSystemUser, "custom_settings_scope">() + " FROM " + table + " WHERE id = ?");
    query.SetParams({UserId(request)});
    if (!query.Execute(TOnFailure::ReplyError)) {
        return std::nullopt;
    }
    // A user id without a row counts as scope 0, which means the shared images.
    const std::int64_t scope = query.GetRowCount() > 0 ? query.GetRow(0).GetInt64(0) : 0;
    return (scope & OwnScopeBit) == 0;
}

// True means refused and already answered. Own images pass for every user; the administrator right
// is asked for the shared form alone.
bool RefusedForScope(TGxRequest& request, bool shared)
{
    if (shared && !request.AccessRights()->Administrator) {
        request.ReplyError(Protocol::ERROR_NO_PRIVILEGES);
        return true;
    }
    return false;
}

// Stops at the first missing field, so one error is replied however many are absent. It checks
// presence, not content: an empty field passes here.
bool HasFields(TGxRequest& request, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (!request.Fields().HasField(name)) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
            return false;
        }
    }
    return true;
}

// The conversion to unsigned wraps, so a negative number such as -1 becomes 4294967295 and counts
// as a code that is set.
std::uint32_t Code(const TGxRequest& request, const char* name)
{
    return static_cast<std::uint32_t>(request.Fields().GetInteger(name));
}

// The stored text of the bytes, as the framework stores a blob column.
std::string StoredImage(const std::string& bytes)
{
    // A temporary object that is not saved; it only lends its blob property, so the text gets the
    // same form the framework would write.
    Gxdataspace::TDesignerImage image;
    auto* blob = static_cast<Datacore::TBlobProperty*>(image.FindProperty(ImageField));
    blob->LoadFromStream(bytes);
    return Velmoserver::PropertyToColumnText(*blob);
}

// The image's bytes; none (error 35 replied) when the text is no Base64 or the image is larger than
// the settings allow one image.
std::optional<std::string> ImageBytes(TGxRequest& request)
{
    const std::string& text = request.Fields().GetRaw("image");
    std::string bytes = StrConv_Base64Decode(text);
    const auto maxBytes = static_cast<std::size_t>(request.ServiceSettings().MaxDesignerImageKB) * 1024;
    // Decoding gives no bytes both for invalid text and for blank text, so the text itself is
    // looked at to tell them apart: a blank field is accepted as an empty image. The size limit is
    // inclusive: with a setting of 1 KB, 1024 bytes pass and 1025 are refused.
    if ((bytes.empty() && !AnsiTrimText(text).empty()) || bytes.size() > maxBytes) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return std::nullopt;
    }
    return bytes;
}

// Whether the owner's images, the image id (0: a new one) replaced by stored, stay within what the
// settings allow one owner; error 35 (or 5) replied when not.
bool FitsOwnerShare(TGxRequest& request, const TImageColumns& c, bool shared, std::int64_t id,
                    const std::string& stored)
{
    // The row to be replaced is left out of the sum, so an owner whose share is full can still
    // swap an image for one that fits in its place.
    const TOwner owner = OwnerOf(request, c, shared);
    const auto rows = Select(request,
                             "SELECT COALESCE(SUM(LENGTH(" + c.Image + ")), 0) FROM " + c.Table + " WHERE " +
                                 c.Id + " <> ? AND " + owner.Condition,
                             {id}, owner, TOnFailure::ReplyError);
    if (!rows) {
        return false;
    }
    // The aggregate yields one row even when nothing matches, and COALESCE turns its NULL into 0,
    // so front() has a row to read.
    const std::uint64_t held = std::stoull("0" + rows->front().front());
    const auto maxBytes =
        static_cast<std::uint64_t>(request.ServiceSettings().MaxDesignerImagesPerUserMB) * 1024 * 1024;
    // Counts the stored form, not the decoded picture. With a setting of 1 MB the limit is
    // 1048576: 1048000 held plus 576 new just fits, plus 577 does not.
    if (held + stored.size() > maxBytes) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return false;
    }
    return true;
}

// The way back from StoredImage: the column's text is read into a blob property, which then gives
// the Base64 sent to the client.
std::string ImageAsBase64(std::string_view stored)
{
    Gxdataspace::TDesignerImage image;
    auto* blob = static_cast<Datacore::TBlobProperty*>(image.FindProperty(ImageField));
    Velmoserver::PropertyFromSqlText(*blob, stored);
    return blob->AsBase64();
}

} // namespace

void SaveDesignerImage(TGxRequest& request, int scope)
{
    const bool shared = scope != 0;
    // The fields are checked before the rights, and the second check is skipped when the first has
    // replied, so a request failing both gets the error for the missing field.
    if (!HasFields(request, {"designertype", "designerimagetype", "image"}) || RefusedForScope(request, shared)) {
        return;
    }
    // Decoded and measured before the transaction begins, so a refused image does not open one.
    const std::optional<std::string> bytes = ImageBytes(request);
    if (!bytes) {
        return;
    }
    // Held until the commit at the end. The look-up, the share check, the choice of a free name
    // and the write belong together; another save in between could make their results stale.
    auto transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    const TImageColumns c;
    const std::uint32_t designerType = Code(request, "designertype");
    const std::uint32_t imageType = Code(request, "designerimagetype");
    const std::optional<std::int64_t> id = FindImage(request, c, shared, designerType, imageType, {});
    const std::string stored = StoredImage(*bytes);
    // id must be tested first, since the share check dereferences it. An id of 0 goes through as a
    // new image.
    if (!id || !FitsOwnerShare(request, c, shared, *id, stored)) {
        return;
    }
    // Taken over the decoded bytes, not over the Base64 or the stored text, so a client can
    // compare it with its own file.
    const std::string md5 = Md5HexOfBuffer(bytes->data(), bytes->size());
    std::string fileName;
    if (*id == 0) {
        std::optional<std::int64_t> ownerId = UserId(request);
        if (shared) {
            ownerId = SettingsRecordId(request);
        }
        // No name is drawn without an owner, as SettingsRecordId has replied by then; either
        // failure ends in the one test below.
        const std::optional<std::string> name = ownerId ? NewFileName(request, c) : std::nullopt;
        if (!name) {
            return;
        }
        fileName = *name;
        if (!request.Database().ExecuteSql("INSERT INTO " + c.Table + " (" + c.Image + ", " + c.ParentType + ", " +
                                    c.ParentId + ", " + c.DesignerType + ", " + c.ImageType + ", " +
                                    c.ControlSum + ", " + c.FileName +
                                    ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                                {stored, shared ? OwnerSettings : OwnerUser, *ownerId,
                                 std::int64_t{designerType}, std::int64_t{imageType}, md5, fileName},
                                TOnFailure::ReplyError)) {
            return;
        }
    } else {
        // The name is read because the reply must carry it, while the update changes just the
        // image and its checksum.
        const auto rows = Select(request, "SELECT " + c.FileName + " FROM " + c.Table + " WHERE " + c.Id + " = ?",
                                 {*id}, {}, TOnFailure::ReplyError);
        if (!rows) {
            return;
        }
        // The id was found within this transaction, so a missing row is treated as a database
        // failure and not as a new image.
        if (rows->empty()) {
            request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
            return;
        }
        if (!request.Database().ExecuteSql("UPDATE " + c.Table + " SET " + c.Image + " = ?1, " + c.ControlSum +
                                    " = ?2 WHERE " + c.Id + " = ?3",
                                {stored, md5, *id}, TOnFailure::ReplyError)) {
            return;
        }
        fileName = rows->front().front();
    }
    // Replying after the commit means the client is not told a file name that was not stored.
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.SendReply({"filename=" + fileName, "md5=" + md5});
    }
}

void LoadDesignerImage(TGxRequest& request, int scope)
{
    const bool shared = scope != 0;
    if (!HasFields(request, {"filename"}) || RefusedForScope(request, shared)) {
        return;
    }
    // The shared form skips the user's setting; the plain form follows it, so it may read the
    // company's images without the administrator right.
    const std::optional<bool> scopeShared = shared ? std::optional<bool>(true) : EffectiveScopeIsShared(request);
    if (!scopeShared) {
        return;
    }
    const TImageColumns c;
    // Zero for both codes forces the look-up by file name.
    const std::optional<std::int64_t> id =
        FindImage(request, c, *scopeShared, 0, 0, request.Fields().GetText("filename"));
    if (!id) {
        return;
    }
    // Both stay empty when no image is found, and the reply is still a success.
    std::string image;
    std::string md5;
    if (*id != 0) {
        const auto rows = Select(request, "SELECT " + c.Image + ", " + c.ControlSum + " FROM " + c.Table + " WHERE " +
                                              c.Id + " = ?",
                                 {*id}, {}, TOnFailure::ReplyError);
        if (!rows) {
            return;
        }
        // No transaction spans the two queries, so the row can be gone by now; that is answered
        // like an unknown name. The owner need not be checked again, as FindImage has done it.
        if (!rows->empty()) {
            image = ImageAsBase64(rows->front()[0]);
            md5 = rows->front()[1];
        }
    }
    request.SendReply({"image=" + image, "md5=" + md5});
}

void ListDesignerImages(TGxRequest& request, int scope)
{
    const bool shared = scope != 0;
    if (RefusedForScope(request, shared)) {
        return;
    }
    // Covers the reading of the user's scope and of the rows, so both come from one state of the
    // database.
    auto transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    const std::optional<bool> scopeShared = shared ? std::optional<bool>(true) : EffectiveScopeIsShared(request);
    if (!scopeShared) {
        return;
    }
    const TImageColumns c;
    const TOwner owner = OwnerOf(request, c, *scopeShared);
    const auto rows = Select(request,
                             "SELECT " + c.Id + ", " + c.FileName + ", " + c.ControlSum + ", " + c.DesignerType +
                                 ", " + c.ImageType + " FROM " + c.Table + " WHERE " + owner.Condition,
                             {}, owner, TOnFailure::ReplyError);
    // The rows are plain copies by now, so committing before the reply does not affect them.
    if (!rows || !request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        return;
    }
    if (rows->empty()) {
        request.ReplyOk();
        return;
    }
    std::vector<std::string> lines;
    for (const std::vector<std::string>& row : *rows) {
        // Column 0, the id, is selected but not sent; clients address an image by its name or
        // position. No order is requested, so the lines may come in any.
        lines.push_back(row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4]);
    }
    request.SendReply(std::move(lines));
}

void DeleteDesignerImage(TGxRequest& request, int scope)
{
    const bool shared = scope != 0;
    if (!HasFields(request, {"designertype", "designerimagetype"}) || RefusedForScope(request, shared)) {
        return;
    }
    auto transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    const TImageColumns c;
    // Works on the scope as given and does not look at the user's effective scope, so the plain
    // form deletes own images only.
    const std::optional<std::int64_t> id =
        FindImage(request, c, shared, Code(request, "designertype"), Code(request, "designerimagetype"), {});
    // With id 0 the DELETE is skipped and the condition is false, so control goes on to the commit
    // and the OK.
    if (!id || (*id != 0 && !request.Database().ExecuteSql("DELETE FROM " + c.Table + " WHERE " + c.Id + " = ?1", {*id},
                                                TOnFailure::ReplyError))) {
        return;
    }
    if (request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        request.ReplyOk();
    }
}

} // namespace Gxserver
