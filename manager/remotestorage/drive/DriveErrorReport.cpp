/*
 * Writes one XML file for a failed request, holding its URI, status and reply, and hands back the
 * path. WriteErrorReport first makes sure of the folder, then picks an unused name made from the
 * local time, blanks the token in the URI and writes the escaped texts. Trouble with the folder or
 * the file comes back as an empty path, so a caller has to test the result before showing it.
 */
#include "manager/remotestorage/drive/DriveErrorReport.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/RestRequest.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

namespace Remotefilestorage {

namespace {

// "YYYYmmdd_hhnnss_zzz" in local time.
std::string LocalStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // tm counts years from 1900 and months from 0, so a tm_year of 126 and a tm_mon of 0 print as
    // 202601.
    std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d_%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    return text;
}

// Narrows the rights only of a folder it makes itself; an existing one keeps its own. The errors
// of the single steps are not looked at, because the closing is_directory decides, and it also
// refuses a plain file of that name.
bool MakeOwnerOnlyFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::filesystem::create_directories(folder, error);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    return std::filesystem::is_directory(folder, error);
}

// A fresh name: two failures within one millisecond get their own files.
std::filesystem::path FreshReportPath(const std::filesystem::path& folder)
{
    const std::string stamp = LocalStamp();
    std::filesystem::path path = folder / (stamp + ".error.xml");
    std::error_code error;
    // The first clash takes _2 and the next _3, as in 20260115_143005_042_2.error.xml.
    for (int n = 2; std::filesystem::exists(path, error); ++n) {
        path = folder / (stamp + "_" + std::to_string(n) + ".error.xml");
    }
    return path;
}

} // namespace

// Copies the URI pair by pair: /r?token=abc&x=1 becomes /r?token=&x=1. Without a question mark the
// URI is returned unchanged.
std::string UriWithoutToken(const std::string& uri)
{
    const std::size_t question = uri.find('?');
    if (question == std::string::npos) {
        return uri;
    }
    std::string result = uri.substr(0, question + 1);
    std::size_t start = question + 1;
    // start may equal the size: after a closing & one empty pair is left, which adds nothing, and
    // the next start lies past the end.
    while (start <= uri.size()) {
        std::size_t end = uri.find('&', start);
        if (end == std::string::npos) {
            end = uri.size();
        }
        const std::string pair = uri.substr(start, end - start);
        result += pair.starts_with("token=") ? std::string("token=") : pair;
        if (end < uri.size()) {
            result += '&';
        }
        start = end + 1;
    }
    return result;
}

std::filesystem::path WriteErrorReport(const std::filesystem::path& folder, const Restclient::TRestRequest& request)
{
    if (folder.empty() || !MakeOwnerOnlyFolder(folder)) {
        return {};
    }
    const std::filesystem::path path = FreshReportPath(folder);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return {};
    }
    std::error_code error;
    // The rights are narrowed before any text of the report is written to the stream.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    const auto& response = request.Response;
    const std::string uri = UriWithoutToken(response.Url.empty() ? request.FullUrl : response.Url);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<restError>\n"
         << "<requestUri>" << Velmocommons::FilterEntitiesIn(uri) << "</requestUri>\n"
         << "<responseStatusCode>" << response.StatusCode << "</responseStatusCode>\n"
         << "<responseStatusText>" << Velmocommons::FilterEntitiesIn(response.StatusText) << "</responseStatusText>\n"
         << "<responseContent>" << Velmocommons::FilterEntitiesIn(response.ContentAsText()) << "</responseContent>\n"
         << "</restError>\n";
    // Closing flushes the buffer, so a full disk may show up only here; that is why the stream is
    // tested after the close.
    file.close();
    return file ? path : std::filesystem::path();
}

} // namespace Remotefilestorage
