/*
 * Plays the server side of Google sign-in and Drive for tests, with files, codes, tokens and
 * upload sessions kept in memory. Each request enters through Answer, which takes FMutex and hands
 * over to a helper for tokens, authorisation, Drive calls or uploads. The mutex is not recursive,
 * so these helpers and NewId run with it held and must not call the public methods that lock it.
 * FFiles holds the files by id and FOrder the sequence in which they were added. BrowseToRedirect
 * is the client side, taking the browser's steps through the sign-in.
 */
#include "testsupport/remotestorage/FakeGoogleDrive.h"

#include "shared/restclient/RestRequest.h"

#include <jansson.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <regex>

namespace DriveTest {

namespace {

constexpr const char* FolderType = "application/vnd.google-apps.folder";

// Takes over the caller's reference and releases it, so a freshly built value can be passed
// straight in and must not be used afterwards. A null value gives an empty string, as jansson
// accepts null in both calls.
std::string Dump(json_t* value)
{
    char* text = json_dumps(value, JSON_COMPACT);
    std::string result = text != nullptr ? text : "";
    std::free(text);
    json_decref(value);
    return result;
}

// Returns a new reference, which the callers pass on to Dump or to an array that takes it over.
// The "o" entries of the format hand parents and restrictions to the new object, so neither is
// released here. The size goes out as a string, as Drive sends its 64-bit numbers.
json_t* Resource(const TFakeDriveFile& file)
{
    json_t* parents = json_array();
    json_array_append_new(parents, json_string(file.Parent.c_str()));
    json_t* restrictions = json_array();
    return json_pack("{s:s, s:s, s:s, s:s, s:o, s:s, s:b, s:b, s:b, s:s, s:s, s:o}", "kind", "drive#file",
                     "id", file.Id.c_str(), "name", file.Name.c_str(), "mimeType", file.MimeType.c_str(),
                     "parents", parents, "description", file.Description.c_str(), "starred", file.Starred,
                     "trashed", file.Trashed, "shared", false, "size",
                     std::to_string(file.Content.size()).c_str(), "modifiedTime", "2026-12-28T10:15:30.250Z",
                     "contentRestrictions", restrictions);
}

void Json(httplib::Response& response, int status, const std::string& body)
{
    response.status = status;
    response.set_content(body, "application/json; charset=UTF-8");
}

// Gives the nested form of the Drive API, such as {"error":{"code":404,"message":"Not Found"}}.
// The OAuth endpoints answer with a flat "error" string instead and don't use this.
std::string ErrorBody(int code, const std::string& message)
{
    return Dump(json_pack("{s:{s:i, s:s}}", "error", "code", code, "message", message.c_str()));
}

// The id in "'<id>' in parents".
std::string ParentOfQuery(const std::string& q)
{
    static const std::regex pattern("^'([^']*)' in parents$");
    std::smatch match;
    // The whole query must have this form. Anything else gives an empty id, and the listing then
    // finds just the files whose Parent is empty.
    return std::regex_match(q, match, pattern) ? std::string(match[1]) : std::string();
}

// Parses the body anew on each call. Invalid JSON, a missing member and a member that is not a
// string all give an empty string, so callers that must tell these apart parse the body
// themselves.
std::string Member(const std::string& body, const char* name)
{
    json_error_t error;
    json_t* document = json_loads(body.c_str(), 0, &error);
    const json_t* value = json_object_get(document, name);
    // The text belongs to the document, so it is copied before the document is released.
    std::string text = json_is_string(value) ? json_string_value(value) : "";
    json_decref(document);
    return text;
}

// The RFC 7636 S256 of the verifier, computed here on its own.
std::string S256(const std::string& verifier)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
    unsigned char encoded[EVP_MAX_MD_SIZE * 2];
    // EVP_EncodeBlock writes the standard Base64 alphabet with padding, while PKCE uses the URL
    // form without it. The 32 bytes of a SHA-256 digest become 44 characters ending in one "=",
    // and 43 remain after the steps below.
    const int size = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
    std::string text(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

} // namespace

// FServer is the last member declared, so the state that Answer uses exists before the server is
// constructed and is destroyed after it.
TFakeGoogleDrive::TFakeGoogleDrive()
    : FServer(
          [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); })
{
}

std::string TFakeGoogleDrive::Origin() const
{
    return "https://127.0.0.1:" + std::to_string(FServer.Port());
}

// The caller must hold FMutex, since the counter is shared with the request handlers. Clear does
// not reset it, so generated ids are not handed out twice: id1, id2 and so on.
std::string TFakeGoogleDrive::NewId()
{
    return "id" + std::to_string(FNextId++);
}

// An id chosen by the test is kept; an empty one is replaced by a generated id. Either way the id
// is returned.
std::string TFakeGoogleDrive::AddFile(TFakeDriveFile file)
{
    const std::lock_guard lock(FMutex);
    if (file.Id.empty()) {
        file.Id = NewId();
    }
    FOrder.push_back(file.Id);
    // Copied first because the move below takes the strings out of file.
    const std::string id = file.Id;
    FFiles[id] = std::move(file);
    return id;
}

TFakeDriveFile TFakeGoogleDrive::File(const std::string& id) const
{
    const std::lock_guard lock(FMutex);
    const auto found = FFiles.find(id);
    return found == FFiles.end() ? TFakeDriveFile{} : found->second;
}

std::vector<TFakeDriveFile> TFakeGoogleDrive::Files() const
{
    const std::lock_guard lock(FMutex);
    std::vector<TFakeDriveFile> files;
    for (const std::string& id : FOrder) {
        // A DELETE request removes the file from FFiles but leaves its id in FOrder, so ids
        // without a file are passed over.
        if (FFiles.contains(id)) {
            files.push_back(FFiles.at(id));
        }
    }
    return files;
}

void TFakeGoogleDrive::Clear()
{
    const std::lock_guard lock(FMutex);
    FFiles.clear();
    FOrder.clear();
    // Session names are numbered from the size of this map, so they start at session1 again after
    // this. Tokens, issued codes and scripted answers stay as they are.
    FUploads.clear();
}

std::string TFakeGoogleDrive::AccessToken() const
{
    const std::lock_guard lock(FMutex);
    return FAccessToken;
}

// From the next request on, a client still sending the former token gets 401, which lets a test
// bring about a refresh.
void TFakeGoogleDrive::SetAccessToken(const std::string& token)
{
    const std::lock_guard lock(FMutex);
    FAccessToken = token;
}

std::vector<std::string> TFakeGoogleDrive::RevokedTokens() const
{
    const std::lock_guard lock(FMutex);
    return FRevoked;
}

// Replaces the answers still waiting instead of adding to them; ScriptReplies does the same.
void TFakeGoogleDrive::ScriptChunks(std::deque<TChunkAnswer> answers)
{
    const std::lock_guard lock(FMutex);
    FChunkAnswers = std::move(answers);
}

void TFakeGoogleDrive::ScriptReplies(std::deque<TScriptedReply> replies)
{
    const std::lock_guard lock(FMutex);
    FReplies = std::move(replies);
}

void TFakeGoogleDrive::Answer(const httplib::Request& request, httplib::Response& response)
{
    // Held until the reply is complete, so requests are handled one at a time and the helpers can
    // change the shared state without locking.
    const std::lock_guard lock(FMutex);
    // The OAuth endpoints come before the bearer check because a client calls them when it has no
    // access token or an outdated one.
    if (request.path == "/token") {
        AnswerToken(request, response);
        return;
    }
    if (request.path == "/auth") {
        AnswerAuthorization(request, response);
        return;
    }
    if (request.path == "/revoke") {
        FRevoked.push_back(request.get_param_value("token"));
        Json(response, 200, "{}");
        return;
    }
    if (request.get_header_value("Authorization") != "Bearer " + FAccessToken) {
        Json(response, 401, ErrorBody(401, "Invalid Credentials"));
        return;
    }
    // Scripted replies come after the bearer check, so a request refused with 401 does not use one
    // up. They come before the routing, so they also replace answers to upload requests, and the
    // request then has no effect on files or sessions.
    if (!FReplies.empty()) {
        const TScriptedReply reply = FReplies.front();
        FReplies.pop_front();
        Json(response, reply.Status, reply.Body);
        return;
    }
    if (request.path.starts_with("/upload/drive/v3")) {
        AnswerUpload(request, response);
    } else if (request.path.starts_with("/drive/v3")) {
        AnswerDrive(request, response);
    } else {
        Json(response, 404, ErrorBody(404, "Not Found"));
    }
}

int TFakeGoogleDrive::ExchangedCodes() const
{
    const std::lock_guard lock(FMutex);
    return FExchanged;
}

void TFakeGoogleDrive::AnswerAuthorization(const httplib::Request& request, httplib::Response& response)
{
    const std::string redirect = request.get_param_value("redirect_uri");
    // get_param_value returns the decoded text, so the state is escaped again before it goes into
    // the Location URL.
    const std::string state = httplib::detail::encode_query_param(request.get_param_value("state"));
    if (request.get_param_value("response_type") != "code" ||
        request.get_param_value("code_challenge_method") != "S256" ||
        request.get_param_value("access_type") != "offline") {
        Json(response, 400, R"({"error":"invalid_request"})");
        return;
    }
    response.status = 302;
    // A refusal is still a redirect and carries the state, so the client's listener hears of it
    // just as it hears of a code.
    if (DenyAccess) {
        response.set_header("Location", redirect + "?error=access_denied&state=" + state);
        return;
    }
    // A slash and a plus, as Google's codes carry, so that decoding once matters.
    const std::string code = "4/0Ab+kod" + std::to_string(FCodes.size() + 1);
    // The challenge and the redirect URI are kept with the code, as the exchange must prove both.
    // The Location below appends its own "?", so the redirect URI must come without a query.
    FCodes[code] = {request.get_param_value("code_challenge"), redirect};
    response.set_header(
        "Location", redirect + "?code=" + httplib::detail::encode_query_param(code) +
                        "&scope=" + httplib::detail::encode_query_param(request.get_param_value("scope")) +
                        "&state=" + state);
}

// The code must be known, the redirect URI must equal the one it was issued for, and the hash of
// the verifier must equal the stored challenge. A failed attempt leaves the code in place.
void TFakeGoogleDrive::AnswerCodeExchange(const httplib::Request& request, httplib::Response& response)
{
    const auto found = FCodes.find(request.get_param_value("code"));
    if (found == FCodes.end() || found->second.RedirectUri != request.get_param_value("redirect_uri") ||
        found->second.Challenge != S256(request.get_param_value("code_verifier"))) {
        Json(response, 400, R"({"error":"invalid_grant"})");
        return;
    }
    // A code works once: a second exchange no longer finds it and gets invalid_grant.
    FCodes.erase(found);
    ++FExchanged;
    FAccessToken = "access-1";
    // Overwrites whatever the test had set, so that the refresh token handed out here is the one
    // AnswerToken accepts next.
    RefreshToken = "refresh-1";
    json_t* reply = json_pack("{s:s, s:s, s:i, s:s}", "access_token", "access-1", "refresh_token",
                              "refresh-1", "expires_in", 3600, "token_type", "Bearer");
    Json(response, 200, Dump(reply));
}

void TFakeGoogleDrive::AnswerToken(const httplib::Request& request, httplib::Response& response)
{
    if (request.get_param_value("grant_type") == "authorization_code") {
        AnswerCodeExchange(request, response);
        return;
    }
    if (request.get_param_value("grant_type") != "refresh_token" ||
        request.get_param_value("refresh_token") != RefreshToken) {
        Json(response, 400, R"({"error":"invalid_grant","error_description":"Bad Request"})");
        return;
    }
    json_t* reply = json_object();
    // With an empty NextAccessToken the reply has no access_token and the current token stays in
    // force. Otherwise the new token replaces the old one at once, and Drive requests with the old
    // one get 401.
    if (!NextAccessToken.empty()) {
        json_object_set_new(reply, "access_token", json_string(NextAccessToken.c_str()));
        FAccessToken = NextAccessToken;
    }
    // A new refresh token takes the place of the old one, which the next refresh can no longer
    // use.
    if (!NextRefreshToken.empty()) {
        json_object_set_new(reply, "refresh_token", json_string(NextRefreshToken.c_str()));
        RefreshToken = NextRefreshToken;
    }
    if (NextExpiresIn != 0) {
        json_object_set_new(reply, "expires_in", json_integer(NextExpiresIn));
    }
    json_object_set_new(reply, "token_type", json_string("Bearer"));
    Json(response, 200, Dump(reply));
}

void TFakeGoogleDrive::AnswerDrive(const httplib::Request& request, httplib::Response& response)
{
    const std::string path = request.path.substr(std::string("/drive/v3").size());
    if (path == "/about") {
        Json(response, 200,
             Dump(json_pack("{s:{s:s, s:s}}", "user", "displayName", UserName.c_str(), "emailAddress",
                            UserEmail.c_str())));
        return;
    }
    if (path == "/files" && request.method == "GET") {
        const std::string parent = ParentOfQuery(request.get_param_value("q"));
        std::vector<std::string> listed;
        for (const std::string& id : FOrder) {
            if (FFiles.contains(id) && FFiles.at(id).Parent == parent) {
                listed.push_back(id);
            }
        }
        // The page token is simply the offset of the first file on the page. With a PageSize of
        // 100 and 250 matching files, the pages start at 0, 100 and 200; the third gets no
        // nextPageToken, as 300 is past the end.
        const std::size_t start =
            request.has_param("pageToken") ? std::stoul(request.get_param_value("pageToken")) : 0;
        json_t* files = json_array();
        for (std::size_t i = start; i < listed.size() && i < start + PageSize; ++i) {
            json_array_append_new(files, Resource(FFiles.at(listed[i])));
        }
        json_t* reply = json_pack("{s:s, s:o}", "kind", "drive#fileList", "files", files);
        if (start + PageSize < listed.size()) {
            json_object_set_new(reply, "nextPageToken",
                                json_string(std::to_string(start + PageSize).c_str()));
        }
        Json(response, 200, Dump(reply));
        return;
    }
    // Creates an entry from metadata alone, without content. The name and MIME type are empty when
    // the body lacks them, and the parent is the first one listed, or "root" when there is none.
    if (path == "/files" && request.method == "POST") {
        json_error_t error;
        json_t* body = json_loads(request.body.c_str(), 0, &error);
        if (body == nullptr) {
            Json(response, 400, ErrorBody(400, "Invalid JSON"));
            return;
        }
        TFakeDriveFile folder;
        folder.Id = NewId();
        folder.Name = Member(request.body, "name");
        folder.MimeType = Member(request.body, "mimeType");
        const json_t* parents = json_object_get(body, "parents");
        folder.Parent = json_string_value(json_array_get(parents, 0)) != nullptr
                            ? json_string_value(json_array_get(parents, 0))
                            : "root";
        // The parent's text is borrowed from body, so body is released only after it has been
        // copied.
        json_decref(body);
        FOrder.push_back(folder.Id);
        FFiles[folder.Id] = folder;
        Json(response, 200,
             Dump(json_pack("{s:s, s:s, s:s, s:s}", "kind", "drive#file", "id", folder.Id.c_str(), "name",
                            folder.Name.c_str(), "mimeType", folder.MimeType.c_str())));
        return;
    }
    // 7 is the length of "/files/", so "/files/id3" gives "id3".
    const std::string id = path.starts_with("/files/") ? path.substr(7) : std::string();
    const auto found = FFiles.find(id);
    if (found == FFiles.end()) {
        Json(response, 404, ErrorBody(404, "File not found: " + id + "."));
        return;
    }
    TFakeDriveFile& file = found->second;
    if (request.method == "DELETE") {
        // This ends the life of the entry that file refers to, so nothing may touch file after it.
        FFiles.erase(found);
        response.status = 204;
        return;
    }
    if (request.method == "PATCH") {
        json_error_t error;
        json_t* body = json_loads(request.body.c_str(), 0, &error);
        // Also covers a body that does not parse: jansson takes a null pointer in both calls.
        if (!json_is_object(body)) {
            json_decref(body);
            Json(response, 400, ErrorBody(400, "Invalid JSON"));
            return;
        }
        // Members that are missing or not strings leave the file's value unchanged.
        if (json_is_string(json_object_get(body, "name"))) {
            file.Name = json_string_value(json_object_get(body, "name"));
        }
        if (json_is_string(json_object_get(body, "description"))) {
            file.Description = json_string_value(json_object_get(body, "description"));
        }
        // The flag is read as a string: "true" sets it, other text clears it, and a JSON boolean
        // leaves it as it was.
        if (json_is_string(json_object_get(body, "starred"))) {
            file.Starred = std::string(json_string_value(json_object_get(body, "starred"))) == "true";
        }
        json_decref(body);
        Json(response, 200, Dump(Resource(file)));
        return;
    }
    if (request.get_param_value("alt") != "media") {
        Json(response, 200, Dump(Resource(file)));
        return;
    }
    // The server library answers a Range itself: 206 with the part and its Content-Range.
    response.status = request.ranges.empty() ? 200 : -1;
    // With ShortFile a 10-byte file is served as 9 bytes while its resource still gives the size
    // as "10". For empty content the subtraction wraps to the largest value and the result stays
    // empty.
    const std::string body = DownloadFault == TDownloadFault::ShortFile
                                 ? file.Content.substr(0, file.Content.size() - 1)
                                 : file.Content;
    response.set_content(body, "application/octet-stream");
}

// A resumable upload takes one POST, which opens a session and returns its URL in Location, then
// PUT requests that send the content in order. The bytes collect in the session, and the file
// joins FFiles only when the last of them has arrived.
void TFakeGoogleDrive::AnswerUpload(const httplib::Request& request, httplib::Response& response)
{
    if (request.method == "POST") {
        if (request.get_param_value("uploadType") != "resumable") {
            Json(response, 400, ErrorBody(400, "Only resumable uploads"));
            return;
        }
        json_error_t error;
        json_t* body = json_loads(request.body.c_str(), 0, &error);
        TUpload upload;
        upload.File.Name = Member(request.body, "name");
        const char* parent = json_string_value(json_array_get(json_object_get(body, "parents"), 0));
        // Without a parent in the body it stays empty here, unlike in the creation of a folder,
        // where it becomes "root".
        upload.File.Parent = parent != nullptr ? parent : "";
        json_decref(body);
        // The announced total; each chunk must repeat it after the slash of its Content-Range, and
        // reaching it completes the upload.
        upload.Size = std::stoll(request.get_header_value("X-Upload-Content-Length"));
        // Finished sessions stay in FUploads, so the count gives a new name each time until Clear.
        const std::string session = "session" + std::to_string(FUploads.size() + 1);
        FUploads[session] = upload;
        response.status = 200;
        response.set_header("Location",
                            Origin() + "/upload/drive/v3/files?uploadType=resumable&upload_id=" + session);
        return;
    }
    const auto found = FUploads.find(request.get_param_value("upload_id"));
    if (request.method != "PUT" || found == FUploads.end()) {
        Json(response, 404, ErrorBody(404, "No such upload session"));
        return;
    }
    TUpload& upload = found->second;
    static const std::regex contentRange("^bytes (\\d+)-(\\d+)/(\\d+)$");
    std::smatch match;
    const std::string rangeHeader = request.get_header_value("Content-Range");
    const auto received = static_cast<std::int64_t>(upload.File.Content.size());
    // A chunk must start where the kept bytes end, name the announced total and be as long as its
    // range says. For 10 bytes, "bytes 0-5/10" with a 6-byte body may be followed by "bytes
    // 6-9/10" with 4 bytes. The match is tested first because the groups hold numbers only when it
    // succeeds.
    if (!std::regex_match(rangeHeader, match, contentRange) || std::stoll(match[1]) != received ||
        std::stoll(match[3]) != upload.Size ||
        std::stoll(match[2]) - std::stoll(match[1]) + 1 != static_cast<std::int64_t>(request.body.size())) {
        Json(response, 400,
             ErrorBody(400,
                       "Content-Range " + rangeHeader + " does not follow byte " + std::to_string(received)));
        return;
    }
    // Reached only by a chunk with a valid range, so a refused one leaves the script untouched.
    if (!FChunkAnswers.empty()) {
        const TChunkAnswer answer = FChunkAnswers.front();
        FChunkAnswers.pop_front();
        // Keeping 4 bytes of a first 6-byte chunk makes the next one start at byte 4. The Range
        // header is the script's own text and is not derived from KeptBytes. This branch returns
        // without creating the file, even when the content is complete.
        upload.File.Content += request.body.substr(0, static_cast<std::size_t>(answer.KeptBytes));
        response.status = answer.Status;
        if (!answer.Range.empty()) {
            response.set_header("Range", answer.Range);
        }
        return;
    }
    upload.File.Content += request.body;
    const auto now = static_cast<std::int64_t>(upload.File.Content.size());
    if (now < upload.Size) {
        response.status = 308;
        // The range is inclusive: after 6 bytes it reads "bytes=0-5".
        response.set_header("Range", "bytes=0-" + std::to_string(now - 1));
        return;
    }
    // The id is given out only now, so an unfinished upload appears in neither Files nor a
    // listing.
    upload.File.Id = NewId();
    FOrder.push_back(upload.File.Id);
    FFiles[upload.File.Id] = upload.File;
    Json(response, 200,
         Dump(json_pack("{s:s, s:s, s:s, s:s}", "kind", "drive#file", "id", upload.File.Id.c_str(), "name",
                        upload.File.Name.c_str(), "mimeType", upload.File.MimeType.c_str())));
}

// The first request must come back as a plain 302, so that its Location can be read and fetched
// separately; any other status gives an empty string. A denied access is a 302 too, so it also
// reaches the listener.
std::string BrowseToRedirect(const std::string& url, const std::string& trustedCertificatesFile)
{
    Restclient::TRestClient web;
    web.TrustedCertificatesFile = trustedCertificatesFile;
    Restclient::TRestRequest authorization;
    authorization.Client = &web;
    authorization.Resource = url;
    authorization.Execute();
    if (authorization.Response.StatusCode != 302) {
        return {};
    }
    Restclient::TRestRequest redirect;
    redirect.Client = &web;
    redirect.Resource = authorization.Response.HeaderValue("Location");
    redirect.Execute();
    return redirect.Response.Content;
}

} // namespace DriveTest
