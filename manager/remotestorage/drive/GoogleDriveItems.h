#pragma once

#include "manager/remotestorage/core/RemoteItems.h"

#include <cstdint>
#include <string>
#include <vector>

struct json_t;

// Drive files and folders in the remote storage model: what one Drive file resource says of itself,
// and the items made of it. A folder is the resource of the folder MIME type, anything else a file.
namespace Remotefilestorage {

inline constexpr const char* DriveFolderMimeType = "application/vnd.google-apps.folder";

struct TGoogleDriveItemParams
{
    std::string Id;
    std::string Name;
    std::string Description;
    std::vector<std::string> Parents;
    std::int64_t Size = 0;
    std::string MimeType;
    Velmocommons::TDateTime CreatedTime = 0;
    bool CreatedIsUtc = false;
    Velmocommons::TDateTime ModifiedTime = 0;
    bool ModifiedIsUtc = false;
    bool Trashed = false;
    bool Shared = false;
    bool Starred = false;
    bool ReadOnly = false;
};

// Members missing or of another type keep their empty values; times are read to UTC.
void ReadItemParams(TGoogleDriveItemParams& params, const json_t* resource);

// The metadata both Drive item kinds carry.
struct TGoogleDriveMetadata
{
    std::string Id;
    bool Starred = false;
    Velmocommons::TDateTime ModifiedTime = 0;
    bool ModifiedIsUtc = false;
    Velmocommons::TDateTime CreatedTime = 0;
    bool CreatedIsUtc = false;
    bool Shared = false;
    std::string MimeType;
    bool ReadOnly = false;
    // Made in this run from a creating request's short reply (no times).
    bool MetadataIncomplete = false;
};

class TGoogleDriveFile : public TRemoteFile, public TGoogleDriveMetadata
{
public:
    explicit TGoogleDriveFile(TRemoteDirectory* parent) : TRemoteFile(parent) {}
    virtual void AssignMetadata(const TGoogleDriveItemParams& params);
};

class TGoogleDriveDirectory : public TRemoteDirectory, public TGoogleDriveMetadata
{
public:
    explicit TGoogleDriveDirectory(TRemoteDirectory* parent) : TRemoteDirectory(parent) {}
    virtual void AssignMetadata(const TGoogleDriveItemParams& params);
    // One page of a files listing: the first clears the entries; below the root the first page
    // ends with the way up when addUpEntry is set. Trashed resources are skipped.
    virtual void FillFromFileList(const json_t* reply, bool addUpEntry, bool firstPage);
};

// The way up to the parent folder in a listing; it has no Drive resource.
using TGoogleDriveUpDirectory = TRemoteUpDirectory;

// The Drive metadata of a Drive file or folder; null for any other item.
TGoogleDriveMetadata* DriveMetadataOf(TRemoteItem* item);

} // namespace Remotefilestorage
