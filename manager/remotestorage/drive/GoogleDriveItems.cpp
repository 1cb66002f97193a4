/*
 * Turns Drive's JSON resources into entries of the remote storage model. ReadItemParams copies one
 * resource into a plain parameter struct, and AssignMetadata spreads that over a file or folder
 * object. FillFromFileList runs both over a listing page and drops what is trashed. A listing may
 * span several calls on the same directory: the first page replaces the entries and later pages
 * add to them.
 */
#include "manager/remotestorage/drive/GoogleDriveItems.h"

#include "shared/foundation/dates/Iso8601.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <jansson.h>

#include <exception>

namespace Remotefilestorage {

namespace {

// Parses into a local first, so an unreadable time leaves the caller's time and UTC flag as they
// were. The two offsets are needed for the call and then dropped.
void ReadTime(const json_t* resource, const char* name, Velmocommons::TDateTime& time, bool& isUtc)
{
    const json_t* value = json_object_get(resource, name);
    if (!json_is_string(value)) {
        return;
    }
    std::int16_t offsetHours = 0;
    std::int16_t offsetMinutes = 0;
    bool utc = false;
    Velmocommons::TDateTime read;
    if (Velmocommons::TryIso8601ToDateTime(json_string_value(value), read, utc, offsetHours, offsetMinutes)) {
        time = read;
        isUtc = utc;
    }
}

// Drive sends 64-bit sizes as text, so a JSON number and a numeric string are both taken. A
// resource without a size, or with text that does not convert, counts as 0.
std::int64_t ReadSize(const json_t* resource)
{
    const json_t* value = json_object_get(resource, "size");
    if (json_is_integer(value)) {
        return json_integer_value(value);
    }
    if (json_is_string(value)) {
        try {
            return Velmocommons::TextToInt64(json_string_value(value));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// The Drive classes inherit from the model and from the metadata struct, so callers pass the same
// object twice. The modification time goes to both halves; MetadataIncomplete is not touched.
void CopyMetadata(TGoogleDriveMetadata& metadata, TRemoteItem& item, const TGoogleDriveItemParams& params)
{
    metadata.Id = params.Id;
    item.Name = params.Name;
    item.Description = params.Description;
    metadata.MimeType = params.MimeType;
    metadata.CreatedTime = params.CreatedTime;
    metadata.CreatedIsUtc = params.CreatedIsUtc;
    metadata.ModifiedTime = params.ModifiedTime;
    metadata.ModifiedIsUtc = params.ModifiedIsUtc;
    metadata.Shared = params.Shared;
    metadata.Starred = params.Starred;
    metadata.ReadOnly = params.ReadOnly;
    item.Modified = params.ModifiedTime;
}

} // namespace

void ReadItemParams(TGoogleDriveItemParams& params, const json_t* resource)
{
    params.Id = Velmocommons::JsonGetString(resource, "id");
    params.Name = Velmocommons::JsonGetString(resource, "name");
    params.Description = Velmocommons::JsonGetString(resource, "description");
    // Cleared because the loop below appends, and params may have been filled before.
    params.Parents.clear();
    const json_t* parents = json_object_get(resource, "parents");
    for (std::size_t i = 0; json_is_array(parents) && i < json_array_size(parents); ++i) {
        if (json_is_string(json_array_get(parents, i))) {
            params.Parents.push_back(Velmocommons::JsonGetArrayString(parents, i));
        }
    }
    params.Size = ReadSize(resource);
    params.MimeType = Velmocommons::JsonGetString(resource, "mimeType");
    ReadTime(resource, "createdTime", params.CreatedTime, params.CreatedIsUtc);
    ReadTime(resource, "modifiedTime", params.ModifiedTime, params.ModifiedIsUtc);
    params.Trashed = Velmocommons::JsonGetBool(resource, "trashed");
    params.Shared = Velmocommons::JsonGetBool(resource, "shared");
    params.Starred = Velmocommons::JsonGetBool(resource, "starred");
    const json_t* restrictions = json_object_get(resource, "contentRestrictions");
    params.ReadOnly = json_is_array(restrictions) && Velmocommons::JsonGetBool(json_array_get(restrictions, 0), "readOnly");
}

void TGoogleDriveFile::AssignMetadata(const TGoogleDriveItemParams& params)
{
    CopyMetadata(*this, *this, params);
    // Keeps the low 32 bits of the 64-bit size: 5368709120 becomes 5368709120 - 4294967296 =
    // 1073741824.
    StoredSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(params.Size));
}

void TGoogleDriveDirectory::AssignMetadata(const TGoogleDriveItemParams& params)
{
    CopyMetadata(*this, *this, params);
}

void TGoogleDriveDirectory::FillFromFileList(const json_t* reply, bool addUpEntry, bool firstPage)
{
    if (firstPage) {
        Clear();
    }
    // A reply without a files array adds no entries, but on a first page the directory has been
    // cleared by then.
    const json_t* files = json_object_get(reply, "files");
    for (std::size_t i = 0; json_is_array(files) && i < json_array_size(files); ++i) {
        TGoogleDriveItemParams params;
        ReadItemParams(params, json_array_get(files, i));
        if (params.Trashed) {
            continue;
        }
        TRemoteItem* item = nullptr;
        if (params.MimeType == DriveFolderMimeType) {
            auto* folder = new TGoogleDriveDirectory(this);
            folder->AssignMetadata(params);
            item = folder;
        } else {
            auto* file = new TGoogleDriveFile(this);
            file->AssignMetadata(params);
            item = file;
        }
        // Comes after AssignMetadata, which sets the name to be parsed; Add then hands the entry
        // to this directory.
        item->ParseName();
        Add(item);
    }
    // The up entry follows the first page's entries, so those of later pages come behind it.
    if (!IsRoot() && addUpEntry && firstPage) {
        auto* up = new TGoogleDriveUpDirectory(this);
        up->ParseName();
        Add(up);
    }
}

// A null item gives null. The result points into the item itself, so it is valid only as long as
// the item lives. The up entry is of neither class and gives null.
TGoogleDriveMetadata* DriveMetadataOf(TRemoteItem* item)
{
    if (auto* file = dynamic_cast<TGoogleDriveFile*>(item)) {
        return file;
    }
    return dynamic_cast<TGoogleDriveDirectory*>(item);
}

} // namespace Remotefilestorage
