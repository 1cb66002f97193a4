/*
 * Owns libcurl's easy handles and header lists, collects reply bodies up to a limit and sets the
 * options that transfers share. ConfigureSecureTransfer and SetMinimumTlsVersion both write
 * CURLOPT_SSLVERSION, so the later call wins: an account's own version must be set second. A
 * handle or a header line that cannot be made throws ETransportError.
 */
#include "shared/restclient/CurlTransfer.h"

#include "shared/restclient/RestErrors.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace Restclient {

TCurlHandle::TCurlHandle()
{
    static std::once_flag initialized;
    // Threads making their first handles together wait here until the one start-up is done.
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    FCurl = curl_easy_init();
    if (FCurl == nullptr) {
        throw ETransportError("Cannot initialize the HTTP client.");
    }
}

TCurlHandle::~TCurlHandle()
{
    curl_easy_cleanup(FCurl);
}

TCurlHeaderList::~TCurlHeaderList()
{
    curl_slist_free_all(FList);
}

void TCurlHeaderList::Append(const std::string& line)
{
    // On failure libcurl returns null and leaves the old list as it was, so FList changes only
    // after the check and the destructor still frees the earlier lines.
    curl_slist* extended = curl_slist_append(FList, line.c_str());
    if (extended == nullptr) {
        throw ETransportError("Cannot initialize the HTTP client.");
    }
    FList = extended;
}

std::size_t AppendToBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<TBodySink*>(user);
    std::string& body = *sink->Body;
    const std::size_t bytes = size * count;
    // Subtracting avoids an overflowing sum and cannot wrap while the body is within the limit.
    // With a limit of 100 and 90 bytes held, 10 more fit and 11 do not.
    if (bytes > sink->Limit - body.size()) {
        sink->Overflow = true;
        // A count other than the bytes offered makes libcurl end the transfer with a write error.
        return 0;
    }
    if (body.size() + bytes > body.capacity()) {
        // Doubling would end near twice the limit, with the old and the new buffer both held on
        // the way. Past a quarter of the limit the body takes the whole limit at once: the system
        // lends such a block's pages only as they are written.
        const std::size_t doubled = 2 * body.capacity();
        // With a limit of 256 MiB, a capacity of 20 MiB grows to 40, and one of 40 goes straight
        // to 256.
        body.reserve(doubled > sink->Limit / 4 ? sink->Limit : std::max(doubled, body.size() + bytes));
    }
    body.append(data, bytes);
    return bytes;
}

void ConfigureSecureTransfer(CURL* curl, const TTransferLimits& limits)
{
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Otherwise libcurl may use signals for time-outs, which does not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!limits.TrustedCertificatesFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, limits.TrustedCertificatesFile.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limits.ConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, limits.TotalTimeoutMs);
    if (limits.LowSpeedSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.LowSpeedSeconds);
    }
}

void SetMinimumTlsVersion(CURL* curl, int accountVersion)
{
    const long version = accountVersion == 1   ? CURL_SSLVERSION_TLSv1_0
                         : accountVersion == 2 ? CURL_SSLVERSION_TLSv1_1
                                               : CURL_SSLVERSION_TLSv1_2;
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, version);
}

} // namespace Restclient
