#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"

#include "manager/remotestorage/drive/DriveErrorReport.h"
#include "manager/remotestorage/drive/DriveJson.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/restclient/CurlTransfer.h"

#include <jansson.h>

#include <memory>
#include <regex>
#include <sstream>

namespace Remotefilestorage {

using Restclient::TRestMethod;
using Restclient::TRestRequest;

namespace {

constexpr const char* SupportsAllDrives = "supportsAllDrives";

// "Not Found" of "HTTP/1.1 404 Not Found".
std::string ReasonPhrase(const std::string& statusLine)
{
    const std::size_t first = statusLine.find(' ');
    const std::size_t second = first == std::string::npos ? std::string::npos : statusLine.find(' ', first + 1);
    return second == std::string::npos ? std::string() : statusLine.substr(second + 1);
}

bool HasErrorText(const TRestRequest& request)
{
    const TJsonPtr reply = ParseJsonObject(request.Response.Content);
    return reply != nullptr && json_is_string(json_object_get(reply.get(), "error"));
}

// In one read where the stream knows its size: a character at a time cost more than the upload.
std::string ReadAll(std::istream& data)
{
    data.clear();
    data.seekg(0, std::ios::end);
    const std::streamoff size = data.tellg();
    data.seekg(0);
    if (size < 0) {
        data.clear();
        std::ostringstream bytes;
        bytes << data.rdbuf();
        return std::move(bytes).str();
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!data.read(bytes.data(), size)) {
        throw Velmocommons::Exception("The archive could not be read whole.");
    }
    return bytes;
}

// The confirmed end of a 308's "Range: bytes=0-N"; -1 without one.
std::int64_t ConfirmedEnd(const std::string& range)
{
    static const std::regex pattern("^bytes=(\\d+)-(\\d+)$");
    std::smatch match;
    if (!std::regex_match(range, match, pattern)) {
        return -1;
    }
    return std::stoll(match[2]);
}

// The "bytes a-b/total" a 206 must carry for the range asked.
bool RangeAnswered(const std::string& contentRange, std::int64_t first, std::int64_t last, std::int64_t total)
{
    return contentRange ==
           "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(total);
}

} // namespace

TGoogleDriveStorageClient::TGoogleDriveStorageClient()
{
    MakeRoot();
}

TGoogleDriveStorageClient::~TGoogleDriveStorageClient()
{
    StopRedirectListener();
}

Restclient::TRestClient TGoogleDriveStorageClient::DriveClient() const
{
    Restclient::TRestClient client;
    client.BaseUrl = Endpoints.DriveApiBase;
    client.TrustedCertificatesFile = Endpoints.TrustedCertificatesFile;
    return client;
}

std::string TGoogleDriveStorageClient::ParentIdOf(const TRemoteDirectory* dir) const
{
    const auto* folder = dynamic_cast<const TGoogleDriveDirectory*>(dir);
    return folder == nullptr || folder->Id.empty() ? std::string("root") : folder->Id;
}

void TGoogleDriveStorageClient::RaiseRequestError(const TRestRequest& request, const std::filesystem::path& report)
{
    std::string text = "HTTP " + std::to_string(request.Response.StatusCode) + " " +
                       ReasonPhrase(request.Response.StatusText);
    if (!report.empty()) {
        text += ". Detailed error information stored in " + report.string() + ".";
    }
    throw Velmocommons::Exception(text);
}

void TGoogleDriveStorageClient::ExecuteRequest(TRestRequest& request)
{
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    if (Tokens.ExpiresAt != 0 && Tokens.ExpiresAt < now + 5 * 60) {
        RefreshAccessToken(false);
    }
    request.AcceptCharSet = "UTF-8";
    request.BearerToken = Tokens.AccessToken;
    request.Execute();
    if (request.Response.StatusCode < 400) {
        return;
    }
    if (HasErrorText(request)) {
        WriteErrorReport(ErrorReportFolder, request);
        if (!RefreshAccessToken(false)) {
            EndOperation();
            throw Velmocommons::Exception(ErrorUnableRefreshTokenText);
        }
        request.BearerToken = Tokens.AccessToken;
        request.Execute();
        if (request.Response.StatusCode < 400) {
            return;
        }
    }
    const std::filesystem::path report = WriteErrorReport(ErrorReportFolder, request);
    EndOperation();
    RaiseRequestError(request, report);
}

bool TGoogleDriveStorageClient::ChangeDirectory(TRemoteDirectory* dir)
{
    if (!IsConnected()) {
        return false;
    }
    Current = dir;
    return true;
}

bool TGoogleDriveStorageClient::ChangeDirectoryUp()
{
    if (!IsConnected() || Current == nullptr || Current->Parent == nullptr) {
        return false;
    }
    Current = Current->Parent;
    return true;
}

bool TGoogleDriveStorageClient::Refresh()
{
    auto* current = dynamic_cast<TGoogleDriveDirectory*>(Current);
    if (!IsConnected() || current == nullptr) {
        return false;
    }
    TOperationScope scope(*this, gdoListing);
    if (!scope.Owned()) {
        return false;
    }
    std::string filter;
    if (!current->Id.empty()) {
        filter = "'" + current->Id + "' in parents";
    } else if (current->IsRoot()) {
        filter = "'root' in parents";
    }
    const Restclient::TRestClient client = DriveClient();
    std::string pageToken;
    bool firstPage = true;
    for (;;) {
        TRestRequest request;
        request.Client = &client;
        request.Resource = "/files";
        if (!pageToken.empty()) {
            request.QueryParams.Add("pageToken", pageToken);
        }
        request.QueryParams.Add("fields", "*");
        if (!filter.empty()) {
            request.QueryParams.Add("q", filter);
        }
        ExecuteRequest(request);
        const TJsonPtr reply = ParseJsonObject(request.Response.Content);
        if (reply == nullptr) {
            break;
        }
        current->FillFromFileList(reply.get(), true, firstPage);
        firstPage = false;
        if (!json_is_string(json_object_get(reply.get(), "nextPageToken"))) {
            break;
        }
        pageToken = Velmocommons::JsonGetString(reply.get(), "nextPageToken");
    }
    return true;
}

bool TGoogleDriveStorageClient::CreateDirectory(TRemoteDirectory*& created)
{
    if (!IsConnected() || Current == nullptr || !OnGetDirectoryName) {
        return false;
    }
    TOperationScope scope(*this, gdoCreatingFolder);
    if (!scope.Owned()) {
        return false;
    }
    std::string name;
    if (!OnGetDirectoryName(*this, name)) {
        return false;
    }
    TJsonPtr body(json_object());
    json_object_set_new(body.get(), "name", NewJsonString(name));
    json_object_set_new(body.get(), "mimeType", json_string(DriveFolderMimeType));
    json_t* parents = json_array();
    json_array_append_new(parents, NewJsonString(ParentIdOf(Current)));
    json_object_set_new(body.get(), "parents", parents);

    const Restclient::TRestClient client = DriveClient();
    TRestRequest request;
    request.Client = &client;
    request.Method = TRestMethod::Post;
    request.Resource = "/files";
    request.QueryParams.Add(SupportsAllDrives, "true");
    request.Bodies.AddText(JsonText(body.get()));
    request.ContentType = "application/json";
    request.CharSet = "UTF-8";
    ExecuteRequest(request);
    const TJsonPtr reply = ParseJsonObject(request.Response.Content);
    if (reply == nullptr) {
        return false;
    }
    TGoogleDriveItemParams params;
    ReadItemParams(params, reply.get());
    auto* folder = static_cast<TGoogleDriveDirectory*>(NewDirectory(Current));
    Current->Add(folder);
    folder->AssignMetadata(params);
    folder->ParseName();
    folder->MetadataIncomplete = true;
    created = folder;
    return true;
}

bool TGoogleDriveStorageClient::DeleteFromDrive(TRemoteItem* item)
{
    const TGoogleDriveMetadata* metadata = DriveMetadataOf(item);
    if (metadata == nullptr) {
        return false;
    }
    const Restclient::TRestClient client = DriveClient();
    TRestRequest request;
    request.Client = &client;
    request.Method = TRestMethod::Delete;
    request.Resource = "/files/" + metadata->Id;
    request.QueryParams.Add(SupportsAllDrives, "true");
    ExecuteRequest(request);
    return true;
}

bool TGoogleDriveStorageClient::DeleteItems(const std::vector<TRemoteItem*>& items)
{
    if (!IsConnected()) {
        return false;
    }
    TOperationScope scope(*this, gdoDeleting);
    if (!scope.Owned()) {
        return false;
    }
    for (TRemoteItem* item : items) {
        if (!DeleteFromDrive(item)) {
            continue;
        }
        if (OnItemDeleted) {
            OnItemDeleted(*this, item);
        }
        if (item->Parent != nullptr) {
            item->Parent->Remove(item);
        }
    }
    return true;
}

bool TGoogleDriveStorageClient::PatchMetadata(TRemoteItem* item, const std::string& jsonBody, int operation)
{
    const TGoogleDriveMetadata* metadata = DriveMetadataOf(item);
    if (!IsConnected() || metadata == nullptr) {
        return false;
    }
    TOperationScope scope(*this, operation);
    if (!scope.Owned()) {
        return false;
    }
    const Restclient::TRestClient client = DriveClient();
    TRestRequest request;
    request.Client = &client;
    request.Method = TRestMethod::Patch;
    request.Resource = "/files/" + metadata->Id;
    request.QueryParams.Add(SupportsAllDrives, "true");
    request.Bodies.AddText(jsonBody);
    request.ContentType = "application/json";
    request.CharSet = "UTF-8";
    ExecuteRequest(request);
    return true;
}

bool TGoogleDriveStorageClient::PromptedPatch(
    TRemoteItem* item, const std::function<bool(TGoogleDriveStorageClient&, std::string&)>& prompt,
    std::string& value, const char* member, int operation)
{
    if (!IsConnected() || IsBusy() || DriveMetadataOf(item) == nullptr || !prompt) {
        return false;
    }
    std::string typed = value;
    if (!prompt(*this, typed) || !PatchMetadata(item, JsonObjectText(member, typed), operation)) {
        return false;
    }
    value = typed;
    return true;
}

bool TGoogleDriveStorageClient::RenameItem(TRemoteItem* item)
{
    if (item == nullptr || !PromptedPatch(item, OnGetItemNewName, item->Name, "name", gdoRenaming)) {
        return false;
    }
    // A name outside the archive pattern leaves a plain file.
    if (auto* file = dynamic_cast<TRemoteFile*>(item)) {
        file->Kind = akUnrecognised;
    }
    item->ParseName();
    return true;
}

bool TGoogleDriveStorageClient::EditDescription(TRemoteItem* item)
{
    return item != nullptr && PromptedPatch(item, OnGetDescription, item->Description, "description", gdoDescribing);
}

bool TGoogleDriveStorageClient::ToggleStarred(TRemoteItem* item)
{
    TGoogleDriveMetadata* metadata = DriveMetadataOf(item);
    if (metadata == nullptr ||
        !PatchMetadata(item, JsonObjectText("starred", metadata->Starred ? "false" : "true"), gdoStarring)) {
        return false;
    }
    metadata->Starred = !metadata->Starred;
    return true;
}

bool TGoogleDriveStorageClient::ToggleReadOnly(TRemoteItem* item)
{
    TGoogleDriveMetadata* metadata = DriveMetadataOf(item);
    if (metadata == nullptr) {
        return false;
    }
    TJsonPtr body(json_object());
    json_t* restrictions = json_array();
    json_t* restriction = json_object();
    json_object_set_new(restriction, "readOnly", json_string(metadata->ReadOnly ? "false" : "true"));
    json_array_append_new(restrictions, restriction);
    json_object_set_new(body.get(), "contentRestrictions", restrictions);
    if (!PatchMetadata(item, JsonText(body.get()), gdoRestricting)) {
        return false;
    }
    metadata->ReadOnly = !metadata->ReadOnly;
    return true;
}

bool TGoogleDriveStorageClient::ReadResource(TRemoteItem* item, int operation, std::string& content)
{
    const TGoogleDriveMetadata* metadata = DriveMetadataOf(item);
    if (!IsConnected() || metadata == nullptr) {
        return false;
    }
    TOperationScope scope(*this, operation);
    if (!scope.Owned()) {
        return false;
    }
    const Restclient::TRestClient client = DriveClient();
    TRestRequest request;
    request.Client = &client;
    request.Resource = "/files/" + metadata->Id;
    request.QueryParams.Add("fields", "*");
    request.QueryParams.Add(SupportsAllDrives, "true");
    ExecuteRequest(request);
    content = request.Response.Content;
    return true;
}

bool TGoogleDriveStorageClient::FetchItemMetadata(TRemoteItem* item)
{
    std::string content;
    if (!ReadResource(item, gdoReadingMetadata, content)) {
        return false;
    }
    const TJsonPtr reply = ParseJsonObject(content);
    if (reply == nullptr) {
        return false;
    }
    TGoogleDriveItemParams params;
    ReadItemParams(params, reply.get());
    if (auto* file = dynamic_cast<TGoogleDriveFile*>(item)) {
        file->AssignMetadata(params);
    } else {
        static_cast<TGoogleDriveDirectory*>(item)->AssignMetadata(params);
    }
    return true;
}

bool TGoogleDriveStorageClient::GetItemMetadataText(TRemoteItem* item, std::string& text)
{
    return ReadResource(item, gdoReadingMetadataText, text);
}

bool TGoogleDriveStorageClient::FetchUserInfo()
{
    if (!IsConnected()) {
        return false;
    }
    TOperationScope scope(*this, gdoReadingUserInfo);
    if (!scope.Owned()) {
        return false;
    }
    const Restclient::TRestClient client = DriveClient();
    TRestRequest request;
    request.Client = &client;
    request.Resource = "/about";
    request.QueryParams.Add("fields", "*");
    ExecuteRequest(request);
    const TJsonPtr reply = ParseJsonObject(request.Response.Content);
    const json_t* user = reply == nullptr ? nullptr : json_object_get(reply.get(), "user");
    if (!json_is_object(user)) {
        return false;
    }
    if (json_is_string(json_object_get(user, "displayName"))) {
        UserName = Velmocommons::JsonGetString(user, "displayName");
    }
    if (json_is_string(json_object_get(user, "emailAddress"))) {
        UserEmail = Velmocommons::JsonGetString(user, "emailAddress");
    }
    return true;
}

void TGoogleDriveStorageClient::SendChunk(TRestRequest& request, const std::string& bytes, std::int64_t offset,
                                          std::int64_t last, const TQueryPairs& pairs)
{
    request.Bodies = {};
    request.QueryParams = {};
    request.Bodies.AddStream(bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(last - offset + 1)));
    request.ContentType = "application/octet-stream";
    request.ContentRangeStart = offset;
    request.ContentRangeEnd = last;
    request.ContentRangeInstanceLength = static_cast<std::int64_t>(bytes.size());
    for (const auto& [name, value] : pairs) {
        request.QueryParams.Add(name, value);
    }
    ExecuteRequest(request);
}

void TGoogleDriveStorageClient::Store(std::istream& data, TRemoteItem*& stored, int kind)
{
    stored = nullptr;
    const std::string bytes = ReadAll(data);
    const auto size = static_cast<std::int64_t>(bytes.size());
    auto file = std::unique_ptr<TGoogleDriveFile>(static_cast<TGoogleDriveFile*>(NewFile(Current)));
    file->ArchiveSize = static_cast<std::uint32_t>(size);
    file->StoredSize = static_cast<std::int32_t>(size);
    file->Kind = kind;
    file->BuildName();
    file->MetadataIncomplete = true;
    TransferTotal = size;

    TOperationScope scope(*this, gdoStoring);
    if (!scope.Owned()) {
        throw Velmocommons::Exception("Another operation is under way.");
    }
    Restclient::TRestClient client = DriveClient();
    client.BaseUrl = Endpoints.UploadApiBase;
    Restclient::TCurlHandle connection;
    client.Connection = &connection;
    TRestRequest start;
    start.Client = &client;
    start.Method = TRestMethod::Post;
    start.Resource = "/files";
    start.QueryParams.Add("uploadType", "resumable");
    start.Headers.Add("X-Upload-Content-Type", "application/octet-stream");
    start.Headers.Add("X-Upload-Content-Length", std::to_string(size));
    TJsonPtr metadata(json_object());
    json_object_set_new(metadata.get(), "name", NewJsonString(file->Name));
    json_t* parents = json_array();
    json_array_append_new(parents, NewJsonString(ParentIdOf(Current)));
    json_object_set_new(metadata.get(), "parents", parents);
    start.Bodies.AddText(JsonText(metadata.get()));
    start.ContentType = "application/json";
    start.CharSet = "UTF-8";
    if (OnStoreBegin) {
        OnStoreBegin(*this);
    }
    ExecuteRequest(start);

    std::string resource;
    TQueryPairs pairs;
    SplitUrl(start.Response.HeaderValue("location"), client.BaseUrl, resource, pairs);
    TRestRequest chunk;
    chunk.Client = &client;
    chunk.Method = TRestMethod::Put;
    chunk.Resource = resource;
    bool complete = false;
    std::int64_t confirmed = 0;
    int stalled = 0;
    while (size > 0 && !complete) {
        const std::int64_t last = std::min(confirmed + ChunkSize - 1, size - 1);
        SendChunk(chunk, bytes, confirmed, last, pairs);
        const int status = chunk.Response.StatusCode;
        if (status == 200 || status == 201) {
            complete = true;
            confirmed = size;
            const TJsonPtr reply = ParseJsonObject(chunk.Response.Content);
            file->Id = Velmocommons::JsonGetString(reply.get(), "id");
            file->MimeType = Velmocommons::JsonGetString(reply.get(), "mimeType");
            file->StoredSize = static_cast<std::int32_t>(size);
        } else if (status == 308) {
            // Without a Range Drive kept nothing of the chunk: it goes again from the confirmed byte.
            const std::int64_t end = ConfirmedEnd(chunk.Response.HeaderValue("Range"));
            if (end > last) {
                throw Velmocommons::Exception("Google Drive confirmed bytes that were not sent.");
            }
            const std::int64_t next = end + 1;
            stalled = next > confirmed ? 0 : stalled + 1;
            if (stalled >= 3) {
                throw Velmocommons::Exception("Google Drive receives no more bytes of the upload.");
            }
            confirmed = std::max(confirmed, next);
            if (confirmed == size) {
                throw Velmocommons::Exception("Google Drive did not confirm the uploaded file.");
            }
        } else {
            RaiseRequestError(chunk, {});
        }
        bool abort = false;
        if (OnStoreProgress) {
            OnStoreProgress(*this, abort, confirmed, TransferTotal);
        }
        if (abort && !complete) {
            Abort();
        }
    }
    if (complete) {
        stored = file.release();
        stored->ParseName();
        Current->Add(stored);
    }
    if (OnStoreEnd) {
        OnStoreEnd(*this);
    }
}

void TGoogleDriveStorageClient::Retrieve(TRemoteFile* file, std::ostream& dest)
{
    auto* driveFile = dynamic_cast<TGoogleDriveFile*>(file);
    if (driveFile == nullptr) {
        throw Velmocommons::Exception("The item is not a Google Drive file.");
    }
    Restclient::TRestClient client = DriveClient();
    Restclient::TCurlHandle connection;
    client.Connection = &connection;
    TRestRequest request;
    request.Client = &client;
    request.Resource = "/files/" + driveFile->Id;
    request.QueryParams.Add("fields", "id,size");
    ExecuteRequest(request);
    const TJsonPtr reply = ParseJsonObject(request.Response.Content);
    if (reply != nullptr && json_object_get(reply.get(), "size") != nullptr) {
        TGoogleDriveItemParams params;
        ReadItemParams(params, reply.get());
        driveFile->StoredSize = static_cast<std::int32_t>(static_cast<std::uint32_t>(params.Size));
    }
    TransferTotal = static_cast<std::uint32_t>(driveFile->StoredSize);
    if (OnRetrieveBegin) {
        OnRetrieveBegin(*this);
    }
    std::int64_t position = 0;
    while (position < TransferTotal) {
        const std::int64_t last = std::min(position + ChunkSize - 1, TransferTotal - 1);
        request.QueryParams = {};
        request.QueryParams.Add("alt", "media");
        request.QueryParams.Add(SupportsAllDrives, "true");
        request.Range = "bytes=" + std::to_string(position) + "-" + std::to_string(last);
        ExecuteRequest(request);
        const std::string& content = request.Response.ContentAsBytes();
        const auto received = static_cast<std::int64_t>(content.size());
        // A part that is not the range asked would corrupt the archive without a word.
        const bool partAsked = request.Response.StatusCode == 206 && received == last - position + 1 &&
                               RangeAnswered(request.Response.HeaderValue("Content-Range"), position, last, TransferTotal);
        const bool wholeFile = request.Response.StatusCode == 200 && position == 0 && received == TransferTotal;
        if (!partAsked && !wholeFile) {
            throw Velmocommons::Exception("Google Drive sent bytes " + std::to_string(received) +
                                          " other than the range asked (" + request.Range + ").");
        }
        dest.write(content.data(), static_cast<std::streamsize>(content.size()));
        position = wholeFile ? TransferTotal : last + 1;
        bool abort = false;
        if (OnRetrieveProgress) {
            OnRetrieveProgress(*this, abort, position, TransferTotal);
        }
        if (abort) {
            Abort();
        }
    }
    if (OnRetrieveEnd) {
        OnRetrieveEnd(*this);
    }
}

void TGoogleDriveStorageClient::SaveSettings(TIniFile& ini)
{
    ini.EraseSection(GoogleDriveSectionName);
    ini.WriteBool(GoogleDriveSectionName, "AutoStoreSessions", AutoStoreSessions);
    ini.WriteBool(GoogleDriveSectionName, "AutoStoreSessionsAsked", AutoStoreSessionsAsked);
    ini.WriteBool(GoogleDriveSectionName, "ShowScopeInformation", ShowScopeInformation);
}

void TGoogleDriveStorageClient::LoadSettings(const TIniFile& ini)
{
    AutoStoreSessions = ini.ReadBool(GoogleDriveSectionName, "AutoStoreSessions", AutoStoreSessions);
    AutoStoreSessionsAsked = ini.ReadBool(GoogleDriveSectionName, "AutoStoreSessionsAsked", AutoStoreSessionsAsked);
    ShowScopeInformation = ini.ReadBool(GoogleDriveSectionName, "ShowScopeInformation", ShowScopeInformation);
}

namespace {

std::unique_ptr<TGoogleDriveStorageClient>& SharedClient()
{
    static std::unique_ptr<TGoogleDriveStorageClient> client;
    return client;
}

} // namespace

TGoogleDriveStorageClient& GetGoogleDriveStorageClient()
{
    auto& client = SharedClient();
    if (client == nullptr) {
        client = std::make_unique<TGoogleDriveStorageClient>();
    }
    return *client;
}

void ResetGoogleDriveStorageClient()
{
    auto& client = SharedClient();
    if (client != nullptr) {
        client = std::make_unique<TGoogleDriveStorageClient>();
    }
}

} // namespace Remotefilestorage
