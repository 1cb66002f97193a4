/*
 * Carries out one HTTP call with libcurl and hands the reply to Response. Execute builds the URL,
 * the headers and the method's body in turn, sets the options, then blocks until the transfer
 * ends. Meanwhile libcurl calls back on the same thread to collect the body and header lines in
 * Execute's locals and to poll the client's cancel flag. An exchange that fails throws before
 * Response is filled, so Response then keeps what it held before.
 */
#include "shared/restclient/RestRequest.h"

#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/CancelFlag.h"
#include "shared/restclient/CurlTransfer.h"
#include "shared/restclient/RestErrors.h"

#include <curl/curl.h>

#include <optional>

namespace Restclient {

namespace {

// Builds the text of both the query and the form, such as a=1&b=2. Names and values are encoded
// one by one, while the separators between them are added as they are. An empty list gives an
// empty text.
std::string EncodedPairs(const TRestParamsList& params)
{
    std::string text;
    for (std::size_t i = 0; i < params.GetCount(); ++i) {
        if (i > 0) {
            text += '&';
        }
        text += Velmocommons::EncodeHttpPost(params.GetItem(i).Name);
        text += '=';
        text += Velmocommons::EncodeHttpPost(params.GetItem(i).Value);
    }
    return text;
}

// The status line and header lines of the last reply: a new status line (after a 100 Continue,
// say) starts them afresh.
struct THeaderSink
{
    std::string StatusLine;
    std::vector<std::string> Lines;
};

// libcurl passes one header line at a time with no terminating zero, so the length has to come
// from size and count.
std::size_t CollectHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<THeaderSink*>(user);
    const std::size_t bytes = size * count;
    std::string line(data, bytes);
    // The blank line that closes the headers becomes empty here and is dropped below.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    if (line.starts_with("HTTP/")) {
        sink->StatusLine = line;
        sink->Lines.clear();
    } else if (!line.empty()) {
        sink->Lines.push_back(std::move(line));
    }
    // Any other count would make libcurl end the transfer.
    return bytes;
}

// libcurl calls this during the transfer, also while no data moves. A 1 ends the call with
// CURLE_ABORTED_BY_CALLBACK, which Execute turns into ECallAborted; without a flag the call cannot
// be cancelled.
int CheckCancel(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* flag = static_cast<const TCancelFlag*>(user);
    return flag != nullptr && flag->IsCancelled() ? 1 : 0;
}

} // namespace

void TRestRequest::Execute()
{
    if (Client == nullptr) {
        throw ETransportError("The request has no client.");
    }
    Url = Client->BaseUrl + Resource;
    FullUrl = QueryParams.IsEmpty() ? Url : Url + "?" + EncodedPairs(QueryParams);
    // Only a POST with a text body sets this again, so no other call shows an earlier call's text.
    SentBody.clear();

    // Stays empty when the client lends a connection. It is declared at this level so that a
    // handle made here lives until the transfer is over.
    std::optional<TCurlHandle> ownHandle;
    CURL* curl = Client->Connection != nullptr ? Client->Connection->Get() : ownHandle.emplace().Get();
    // A reused handle keeps its connection but none of the last call's options.
    curl_easy_reset(curl);
    TCurlHeaderList headers;
    // The request's own token wins over the client's; with both empty no Authorization header is
    // added.
    const std::string& token = !BearerToken.empty() ? BearerToken : Client->BearerToken;
    if (!token.empty()) {
        headers.Append("Authorization: Bearer " + token);
    }
    for (std::size_t i = 0; i < Headers.GetCount(); ++i) {
        headers.Append(Headers.GetItem(i).Name + ": " + Headers.GetItem(i).Value);
    }
    const auto appendSet = [&headers](const char* name, const std::string& value) {
        if (!value.empty()) {
            headers.Append(std::string(name) + ": " + value);
        }
    };
    appendSet("Accept", Accept);
    // Sent as a plain header, not through libcurl's own option, so libcurl does not decode the
    // reply: a compressed body reaches Response.Fill still compressed.
    appendSet("Accept-Encoding", AcceptEncoding);
    appendSet("Accept-Charset", AcceptCharSet);
    // Only names the encoding; the body is not encoded here.
    appendSet("Content-Encoding", ContentEncoding);
    // The character set goes out only together with a content type.
    if (!ContentType.empty()) {
        headers.Append("Content-Type: " + ContentType + (CharSet.empty() ? "" : "; charset=" + CharSet));
    }
    if (ContentLength >= 0) {
        headers.Append("Content-Length: " + std::to_string(ContentLength));
    }
    if (ContentRangeStart >= 0 || ContentRangeEnd >= 0 || ContentRangeInstanceLength >= 0) {
        const auto part = [](std::int64_t value) { return value >= 0 ? std::to_string(value) : std::string("*"); };
        headers.Append("Content-Range: bytes " + part(ContentRangeStart) + "-" + part(ContentRangeEnd) + "/" +
                       part(ContentRangeInstanceLength));
    }
    appendSet("Range", Range);
    // libcurl would otherwise wait for a "100 Continue" before larger bodies.
    headers.Append("Expect:");

    // The bytes a POST or PUT sends; a body-less POST sends an empty form.
    std::string sent;
    const TRestBody* body = Bodies.GetCount() > 0 ? &Bodies.GetItem(0) : nullptr;
    bool sendsContent = false;
    switch (Method) {
    case TRestMethod::Get:
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        break;
    case TRestMethod::Delete:
        // Only the verb of libcurl's default GET changes, so no body goes along.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
        break;
    case TRestMethod::Post:
        sendsContent = true;
        if (body == nullptr) {
            sent = EncodedPairs(FormParams);
            if (ContentType.empty()) {
                headers.Append("Content-Type: application/x-www-form-urlencoded");
            }
        } else if (body->Kind == TRestBodyKind::Stream) {
            sent = body->Stream;
        } else {
            sent = body->Text;
            SentBody = body->Text;
        }
        break;
    case TRestMethod::Patch:
        // JSON patches go out as the UTF-8 they are.
        sendsContent = true;
        // Without a body the PATCH still goes out, with zero bytes of content.
        if (body != nullptr) {
            sent = body->Kind == TRestBodyKind::Stream ? body->Stream : body->Text;
        }
        break;
    case TRestMethod::Put:
        sendsContent = true;
        if (body != nullptr && body->Kind == TRestBodyKind::Stream) {
            sent = body->Stream;
        } else if (body != nullptr) {
            // A text body goes out as one line of the Windows code page.
            sent = Velmocommons::ConvertFromUnicode(body->Text, AnsiCharset) + "\r\n";
        }
        break;
    }
    if (sendsContent) {
        // Makes libcurl send a body; for PUT and PATCH only the verb is then replaced.
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        if (Method == TRestMethod::Put) {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        } else if (Method == TRestMethod::Patch) {
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PATCH");
        }
        // The size is given because libcurl would otherwise stop at the first zero byte of a
        // binary stream.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
        // libcurl keeps this pointer and makes no copy, so sent must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, sent.data());
        // A POST without a body is left out, as it already has its form content type.
        if (ContentType.empty() && !(Method == TRestMethod::Post && body == nullptr)) {
            // No content type of libcurl's own choosing.
            headers.Append("Content-Type:");
        }
    }

    TTransferLimits limits;
    limits.TrustedCertificatesFile = Client->TrustedCertificatesFile;
    limits.ConnectTimeoutMs = Client->ConnectTimeoutMs;
    limits.LowSpeedSeconds = Client->LowSpeedSeconds;
    limits.TotalTimeoutMs = Client->TotalTimeoutMs;
    // Has to come after the reset above, which would wipe these options.
    ConfigureSecureTransfer(curl, limits);
    curl_easy_setopt(curl, CURLOPT_URL, FullUrl.c_str());
    if (!UserAgent.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, UserAgent.c_str());
    }
    // The list is not copied either: it must be complete by now and outlive the transfer.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());

    std::string content;
    TBodySink contentSink{&content, Client->MaxContentBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &contentSink);
    THeaderSink headerSink;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, CollectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerSink);
    // Progress calls are off by default, and without this line CheckCancel would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, Client->CancelFlag);
    // Zeroed so that an empty text means libcurl wrote no details; the general text for the result
    // code then stands in.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        throw ECallAborted("The call was cancelled.");
    }
    // Looked at before the result: an overflow also comes back as a write error, whose text would
    // hide the real reason.
    if (contentSink.Overflow) {
        throw ETransportError("The reply is too large.");
    }
    if (result != CURLE_OK) {
        throw ETransportError(errorText[0] != '\0' ? errorText : curl_easy_strerror(result));
    }
    // A body that stopped far short of the block it took keeps no more than it holds.
    if (content.size() < content.capacity() / 2) {
        // For example, 100 MiB held in a block of 256 MiB is trimmed, while 130 MiB keeps its
        // block.
        content.shrink_to_fit();
    }
    // Replies with an HTTP error status arrive here too, since libcurl is not told to fail on
    // them.
    Response.Fill(std::move(headerSink.StatusLine), std::move(headerSink.Lines), std::move(content), FullUrl);
}

} // namespace Restclient
