/*
 * Checks the recipient field, then hands one finished MIME text to libcurl and blocks until the
 * transfer ends. libcurl pulls the text through one callback and reports its counters to another;
 * both work on a single record on the sender's stack, which also holds the stall clock. The
 * progress callback turns the counters into phase and percentage notices and ends the transfer by
 * returning nonzero. The stalled flag it leaves behind tells a stall from a requested stop
 * afterwards.
 */
#include "shared/mail/SmtpSender.h"

#include "shared/mail/MailAddresses.h"
#include "shared/mail/MimeWriter.h"
#include "shared/restclient/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Mail {

namespace {

using TClock = std::chrono::steady_clock;

// Mime and Control are borrowed and must outlive curl_easy_perform. The fields need no lock:
// libcurl runs both callbacks on the thread that performs the transfer.
struct TTransfer
{
    const std::string* Mime = nullptr;
    std::size_t Sent = 0;
    TSmtpControl* Control = nullptr;
    std::chrono::milliseconds StallLimit{0};
    // Starts at construction, so a connection on which nothing ever moves runs into the stall
    // limit too.
    TClock::time_point LastActivity = TClock::now();
    curl_off_t LastUp = 0;
    curl_off_t LastDown = 0;
    bool Sending = false;
    bool Stalled = false;
};

// With 10 bytes left and room for 4 the calls return 4, 4, 2 and then 0, which libcurl takes as
// the end of the data.
std::size_t ReadMime(char* buffer, std::size_t size, std::size_t count, void* data)
{
    auto& transfer = *static_cast<TTransfer*>(data);
    const std::size_t room = size * count;
    const std::size_t left = transfer.Mime->size() - transfer.Sent;
    const std::size_t take = std::min(room, left);
    std::memcpy(buffer, transfer.Mime->data() + transfer.Sent, take);
    transfer.Sent += take;
    return take;
}

int Progress(void* data, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded)
{
    auto& transfer = *static_cast<TTransfer*>(data);
    const TClock::time_point now = TClock::now();
    // Movement in either direction restarts the stall clock, so a slow transfer that still
    // advances is not cut off.
    if (uploaded != transfer.LastUp || downloaded != transfer.LastDown) {
        transfer.LastUp = uploaded;
        transfer.LastDown = downloaded;
        transfer.LastActivity = now;
    }
    if (uploaded > 0 && !transfer.Sending) {
        transfer.Sending = true;
        if (transfer.Control->PhaseChanged) {
            transfer.Control->PhaseChanged(TSmtpPhase::Sending);
        }
    }
    if (!transfer.Mime->empty()) {
        // Multiplying first keeps the fraction: 500 of 2000 bytes is 50000 / 2000 = 25. The cap
        // holds the value at 100 if the counter passes the size, and the check above avoids a
        // division by zero.
        const int percent = static_cast<int>(
            std::min<curl_off_t>(100, uploaded * 100 / static_cast<curl_off_t>(transfer.Mime->size())));
        // exchange stores the new value and yields the old one, so the watcher's callback runs on
        // a change only.
        if (percent != transfer.Control->Percent.exchange(percent) && transfer.Control->PercentChanged) {
            transfer.Control->PercentChanged(percent);
        }
    }
    // Tested before the stall, so a requested stop leaves Stalled false and is reported as
    // Aborted.
    if (transfer.Control->Abort || (transfer.Control->AbortRequested && transfer.Control->AbortRequested())) {
        return 1;
    }
    if (now - transfer.LastActivity >= transfer.StallLimit) {
        transfer.Stalled = true;
        return 1;
    }
    return 0;
}

// Owns the list. libcurl keeps the pointer given as CURLOPT_MAIL_RCPT without copying the list, so
// this object has to live until the transfer is over.
struct TRecipients
{
    curl_slist* List = nullptr;
    ~TRecipients() { curl_slist_free_all(List); }
};

} // namespace

bool UsesImplicitTls(const TSmtpSettings& settings)
{
    return settings.UseTls && settings.Port == settings.ImplicitTlsPort;
}

TSmtpResult SendMime(const TSmtpSettings& settings, const std::string& senderAddress, const std::string& recipients,
                     const std::string& mime, TSmtpControl& control)
{
    TRecipients recipientList;
    const std::vector<TMailbox> mailboxes = SplitRecipients(recipients);
    if (mailboxes.empty()) {
        return {TSmtpOutcome::BadRecipient, "The message names no recipient.", {}};
    }
    for (const TMailbox& mailbox : mailboxes) {
        if (!IsMailAddress(mailbox.Address)) {
            return {TSmtpOutcome::BadRecipient, "Not an e-mail address: " + mailbox.Address, mailbox.Address};
        }
        // A failed append returns null and leaves the old list alone; keeping the result apart
        // until it is checked lets the destructor still free that list.
        curl_slist* longer = curl_slist_append(recipientList.List, ("<" + mailbox.Address + ">").c_str());
        if (longer == nullptr) {
            return {TSmtpOutcome::Failed, "Cannot initialize the mail client.", {}};
        }
        recipientList.List = longer;
    }
    if (control.PhaseChanged) {
        control.PhaseChanged(TSmtpPhase::Connecting);
    }
    Restclient::TCurlHandle handle;
    CURL* curl = handle.Get();
    Restclient::TTransferLimits limits;
    limits.TrustedCertificatesFile = settings.TrustedCertificatesFile;
    // The stall limit watches the connection too; libcurl's own limit would end it sooner.
    limits.ConnectTimeoutMs = 0;
    Restclient::ConfigureSecureTransfer(curl, limits);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    Restclient::SetMinimumTlsVersion(curl, settings.TlsVersion);
    const std::string scheme = UsesImplicitTls(settings) ? "smtps://" : "smtp://";
    const std::string url = scheme + settings.Host + ":" + std::to_string(settings.Port) + "/" +
                            [&] {
                                const std::string address = AddressOf(senderAddress);
                                const std::size_t at = address.rfind('@');
                                return at == std::string::npos ? std::string("localhost") : address.substr(at + 1);
                            }();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // CURLUSESSL_ALL makes libcurl fail when the server offers no STARTTLS, instead of going on
    // unencrypted with the login.
    if (settings.UseTls && !UsesImplicitTls(settings)) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    if (!settings.UserName.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings.UserName.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.Password.c_str());
    }
    const std::string from = "<" + AddressOf(senderAddress) + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipientList.List);
    TTransfer transfer;
    transfer.Mime = &mime;
    transfer.Control = &control;
    transfer.StallLimit = settings.StallLimit;
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadMime);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    // libcurl calls the progress function only when NOPROGRESS is 0; without this line neither a
    // stop request nor the stall limit would work.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = curl_easy_perform(curl);
    // Reported after a failed or stopped transfer as well, but not when a bad recipient ended the
    // call earlier.
    if (control.PhaseChanged) {
        control.PhaseChanged(TSmtpPhase::Disconnecting);
    }
    if (code == CURLE_OK) {
        // The last progress call may have come before the end, or found an empty message.
        // PercentChanged is not called for this value.
        control.Percent = 100;
        return {TSmtpOutcome::Sent, {}, {}};
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        return {transfer.Stalled ? TSmtpOutcome::Stalled : TSmtpOutcome::Aborted, {}, {}};
    }
    return {TSmtpOutcome::Failed, error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(code)), {}};
}

} // namespace Mail
