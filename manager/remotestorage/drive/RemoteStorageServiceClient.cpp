/*
 * Posts a numbered action to the service as form fields and turns the XML reply into plain
 * structs. The public methods go through SendAction, which starts a fresh Request, and Execute,
 * which adds the identity fields, sends, unpacks and sorts out failures; ReadReply then checks the
 * root and the required children. Request, Service and LastErrorCode are members shared by
 * successive calls, so two requests must not overlap.
 */
#include "manager/remotestorage/drive/RemoteStorageServiceClient.h"

#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/restclient/RestRequest.h"

#include <charconv>
#include <map>

namespace Remotestorageclient {

namespace {

enum TAction : int {
    raServiceStatus = 1,
    raTerms = 2,
    raAcceptTerms = 3,
    raCredentials = 4,
};
constexpr std::uint32_t GoogleDriveService = 1;

// A final line break adds no empty last line, while empty lines in between are kept:
// "FAIL\r\n7\r\nText\r\n" gives FAIL, 7 and Text.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole trimmed text must be one number that fits 32 bits: " 12\n" gives 12, while "", "12a"
// and "+5" raise.
std::int32_t Integer(const std::string& text)
{
    const std::string trimmed = Trimmed(text);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
        throw EInvalidResponse("Invalid response.");
    }
    return value;
}

// The texts of the root's children by name (a repeated one keeps the last); every required name
// must be there. Any fault raises the one fixed message.
std::map<std::string, std::string> ReadReply(const std::string& text, const char* rootName,
                                             std::initializer_list<const char*> required)
{
    std::map<std::string, std::string> values;
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        const Velmocommons::XmlElement root = document.Root();
        if (Velmocommons::GetXmlElementName(root) != rootName) {
            throw EInvalidResponse("no such root");
        }
        for (const Velmocommons::XmlElement& child : root.ChildElements()) {
            values[Velmocommons::GetXmlElementName(child)] = Velmocommons::GetXmlContentText(child, 0);
        }
    } catch (const std::exception&) {
        throw EInvalidResponse("Nieprawidłowa odpowiedź serwera.");
    }
    for (const char* name : required) {
        if (values.find(name) == values.end()) {
            throw EInvalidResponse("Nieprawidłowa odpowiedź serwera.");
        }
    }
    return values;
}

} // namespace

std::string TRemoteStorageClient::Execute()
{
    // Runs before the fields below are read, so values the callback sets still go into this
    // request.
    if (OnBeforeRequest) {
        OnBeforeRequest(*this);
    }
    // These are appended to Request and stay there, so it must be filled anew before another
    // Execute, as SendAction does.
    Request.emplace_back("remotestorage_userlogin", UserLogin);
    Request.emplace_back("remotestorage_clientver", ClientVersion);
    Request.emplace_back("remotestorage_clientlang", std::to_string(ClientLanguage));
    Request.emplace_back("remotestorage_service", std::to_string(Service));
    Restclient::TRestClient client;
    client.TrustedCertificatesFile = TrustedCertificatesFile;
    Restclient::TRestRequest request;
    request.Client = &client;
    request.Method = Restclient::TRestMethod::Post;
    request.Resource = ServiceUrl;
    request.UserAgent = UserAgent;
    for (const auto& [name, value] : Request) {
        request.FormParams.Add(name, value);
    }
    try {
        // Checked inside the try so that a plain HTTP or empty address ends as EConnectError with
        // code 14, just like a network failure.
        if (!ServiceUrl.starts_with("https://")) {
            throw Velmocommons::Exception(Velmocommons::GTL_LngStr("GOOGLEDRIVEFILESTORAGEWND", "ErrorServiceNotHttps"));
        }
        request.Execute();
        if (request.Response.StatusCode >= 400) {
            throw Velmocommons::Exception("HTTP " + std::to_string(request.Response.StatusCode));
        }
    } catch (const std::exception& failure) {
        LastErrorCode = ConnectErrorCode;
        throw EConnectError(failure.what());
    }
    std::string reply = request.Response.Content;
    if (Velmocommons::IsZipStream(reply)) {
        try {
            Velmocommons::UnzipStreamInPlace(reply);
        } catch (const std::exception&) {
            LastErrorCode = InvalidResponseCode;
            throw EInvalidResponse("Invalid response.");
        }
    }
    const std::vector<std::string> lines = SplitLines(reply);
    // A reply of nothing but white space counts as empty.
    if (Trimmed(reply).empty()) {
        LastErrorCode = InvalidResponseCode;
        throw EInvalidResponse("Invalid response.");
    }
    // "FAIL", "2", "Text" sets LastErrorCode to 2 and raises with "Text". A code that is no number
    // makes the reply itself invalid.
    if (lines.size() == 3 && lines[0] == "FAIL") {
        try {
            LastErrorCode = Integer(lines[1]);
        } catch (const EInvalidResponse&) {
            LastErrorCode = InvalidResponseCode;
            throw;
        }
        throw EProtocolError(lines[2]);
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        joined += (i == 0 ? "" : "\r\n") + lines[i];
    }
    return joined;
}

std::string TRemoteStorageClient::SendAction(int action)
{
    Request.clear();
    Request.emplace_back("remotestorage_action", std::to_string(action));
    Service = GoogleDriveService;
    return Execute();
}

void TRemoteStorageClient::GetGoogleDriveCredentials(std::string& clientId, std::string& clientSecret)
{
    // Both names are checked before the assignments, so a failed call leaves the caller's strings
    // as they were.
    const auto values =
        ReadReply(SendAction(raCredentials), "googledrive_credentials", {"client_id", "client_secret"});
    clientId = values.at("client_id");
    clientSecret = values.at("client_secret");
}

void TRemoteStorageClient::GetGoogleDriveTerms(TGoogleDriveTerms& terms)
{
    const auto values =
        ReadReply(SendAction(raTerms), "googledrive_agreement", {"title", "notice", "acceptance", "content"});
    terms.Title = values.at("title");
    terms.Notice = values.at("notice");
    terms.Acceptance = values.at("acceptance");
    terms.Content = {values.at("content")};
}

void TRemoteStorageClient::AcceptGoogleDriveTerms()
{
    // The reply's text is not looked at: acceptance counts as done when Execute does not raise.
    SendAction(raAcceptTerms);
}

void TRemoteStorageClient::GetGoogleDriveServiceStatus(TGoogleDriveServiceStatus& status)
{
    const auto values =
        ReadReply(SendAction(raServiceStatus), "googledrive_servicestatus", {"status", "agreement"});
    // Integer raises with its own wording; it is replaced here so that a bad number reads the same
    // as the faults ReadReply reports.
    try {
        status.Status = Integer(values.at("status"));
        // Nonzero is true: "1" and "-1" both mean agreed, "0" does not.
        status.Agreement = Integer(values.at("agreement")) != 0;
    } catch (const EInvalidResponse&) {
        throw EInvalidResponse("Nieprawidłowa odpowiedź serwera.");
    }
    // Not among the required names, so a reply without it is valid and gives 0.
    const auto time = values.find("agreementtime");
    status.AgreementTime = time == values.end() ? 0 : Velmocommons::SqlTextToDateTime(time->second);
}

TRemoteStorageClient& GetRemoteStorageClient()
{
    // Built at the first call and kept until the program ends; callers share its settings and
    // LastErrorCode.
    static TRemoteStorageClient client;
    return client;
}

} // namespace Remotestorageclient
