/*
 * Gets invoices from KSeF in two ways: at once, as pages of metadata or a single invoice by its
 * number, or through an export that is started, polled and fetched in encrypted parts. Queries and
 * exports build their filter with the same helper. An export has a fixed order: the start makes
 * the key and the record that holds it, the status call fills in the parts, and each part is
 * decrypted with that record's key. The list owns the records and the parameters just point to
 * them, so a record has to stay there until its last part is read.
 */
#include "client/ksef/api/InvoiceQueries.h"

#include "client/ksef/api/JsonBody.h"
#include "client/ksef/api/Ksef2Client.h"
#include "client/ksef/api/Ksef2Exceptions.h"
#include "client/ksef/api/Ksef2Identifiers.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/api/ReplyJson.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/restclient/RestRequest.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace Ksef2client {

using Restclient::TRestMethod;
using Restclient::TRestRequest;
using Velmocommons::JsonGetString;

namespace {

// The position in the table is the number callers pass, so the order must not change. A number
// outside 0 to 3 gives an empty name instead of a read past the table.
const char* SubjectTypeName(int type)
{
    static constexpr const char* Names[] = {"Subject1", "Subject2", "Subject3", "SubjectAuthorized"};
    return type >= 0 && type < 4 ? Names[type] : "";
}

// Here too the number is the position: 1 gives "Invoicing", and a number outside 0 to 2 an empty
// text.
const char* DateTypeName(int type)
{
    static constexpr const char* Names[] = {"Issue", "Invoicing", "PermanentStorage"};
    return type >= 0 && type < 3 ? Names[type] : "";
}

// The filter a query and an export share: subject, kinds (when any) and the date range.
void AddFilter(TKsef2Client& client, TJsonBody& body, int subjectType, int dateType, std::uint8_t kinds,
               Velmocommons::TDateTime from, Velmocommons::TDateTime to)
{
    body.String("subjectType", SubjectTypeName(subjectType));
    std::vector<std::string> names;
    // The names come back already quoted, so they are joined as they are and passed on as a
    // literal: kinds 17, bits 0 and 4, become ["Vat","Kor"].
    client.InvoiceTypesToJson(kinds, names, true);
    // Without kinds the member is left out altogether, rather than sent as an empty array.
    if (!names.empty()) {
        std::string array = "[";
        for (std::size_t i = 0; i < names.size(); ++i) {
            array += (i > 0 ? "," : "") + names[i];
        }
        body.Literal("invoiceTypes", array + "]");
    }
    TJsonBody range;
    // UtcIso8601 only formats and does not convert, so from and to must already be in UTC, as
    // LocalMonthInUtc gives them.
    range.String("dateType", DateTypeName(dateType)).String("from", UtcIso8601(from)).String("to", UtcIso8601(to));
    body.Object("dateRange", std::move(range));
}

bool JsonIsTrue(const json_t* object, const char* name)
{
    // A missing member, a null or a value of another type counts as false.
    return json_is_object(object) && json_is_true(json_object_get(object, name));
}

std::int64_t IntegerOf(const json_t* object, const char* name)
{
    return static_cast<std::int32_t>(Velmocommons::JsonGetInteger(object, name));
}

} // namespace

// The month must be 1 to 12 and the year one that can be encoded. With Polish local time, March
// 2024 runs from 2024-02-29 23:00:00 to 2024-03-31 21:59:59 UTC.
TUtcRange LocalMonthInUtc(int year, int month)
{
    const Velmocommons::TDateTime first = *Velmocommons::TryEncodeDate(year, month, 1);
    // After December comes January of the next year; month 13 could not be encoded.
    const Velmocommons::TDateTime next =
        month == 12 ? *Velmocommons::TryEncodeDate(year + 1, 1, 1) : *Velmocommons::TryEncodeDate(year, month + 1, 1);
    // A TDateTime counts days, so 1/86400 is one second and the range ends with the month's last
    // second. Each end is converted on its own, because summer time may begin or end within the
    // month.
    return {Velmocommons::LocalToUtc(first), Velmocommons::LocalToUtc(next - 1.0 / 86400)};
}

std::string UtcIso8601(Velmocommons::TDateTime utc)
{
    // Rounded to whole seconds first, since a fraction of a day is seldom exact and cutting it
    // could show 11:59:59 for noon. Date and time both come from this one count, so 23:59:59.7
    // becomes 00:00:00 of the next day in both.
    const long long seconds = std::llround(utc * 86400.0);
    const Velmocommons::TDateTime rounded = static_cast<double>(seconds) / 86400.0;
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(rounded);
    // The remainder of a negative count is negative in C++; adding a day and taking the remainder
    // again keeps it within 0 to 86399, so -1 gives 86399.
    const long long daySeconds = ((seconds % 86400) + 86400) % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02lld:%02lld:%02lldZ", date.year, date.month, date.day,
                  daySeconds / 3600, daySeconds / 60 % 60, daySeconds % 60);
    return text;
}

// Bit n stands for the name at position n: kinds 5, bits 0 and 2, give Vat and Roz, and bit 7 is
// ignored. Names are added to the vector without clearing it, and the quoting goes over all its
// elements, so pass an empty one.
void TKsef2Client::InvoiceTypesToJson(std::uint8_t kinds, std::vector<std::string>& names, bool quote) const
{
    static constexpr const char* Names[] = {"Vat", "Zal", "Roz", "Upr", "Kor", "KorZal", "KorRoz"};
    for (int bit = 0; bit < 7; ++bit) {
        if ((kinds & (1u << bit)) != 0) {
            names.emplace_back(Names[bit]);
        }
    }
    if (quote) {
        for (std::string& name : names) {
            std::string quoted = "\"";
            for (const char c : name) {
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            }
            name = quoted + "\"";
        }
    }
}

bool TKsef2Client::QueryInvoicesMetadata(TInvoicesQueryMetadataParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    // Comes before AccessToken is read for the request, so that the request carries the refreshed
    // one.
    EnsureFreshAccessToken();
    params.IsTruncated = false;
    // The offset counts pages, not invoices, hence the step of one. Each raw reply is added to
    // Pages, which is not cleared here; pages read before an error stay there.
    for (unsigned offset = params.PageOffset;; ++offset) {
        TJsonBody body;
        AddFilter(*this, body, params.SubjectType, params.DateType, params.InvoiceKinds, params.From, params.To);
        TRestRequest request;
        request.Resource = "invoices/query/metadata";
        request.BearerToken = AccessToken;
        request.QueryParams.Add("sortOrder", params.SortDescending ? "Desc" : "Asc");
        request.QueryParams.Add("pageOffset", std::to_string(offset));
        request.QueryParams.Add("pageSize", std::to_string(params.PageSize));
        SetJsonBody(request, body);
        ExecuteRequest(request);
        ExpectStatus(*this, request, 200, {400, 401, 403, 429});
        const TJsonValue reply = ParseReply(*this, request);
        const bool hasMore = JsonIsTrue(reply.get(), "hasMore");
        params.IsTruncated = JsonIsTrue(reply.get(), "isTruncated");
        params.Pages.push_back(request.Response.ContentAsBytes());
        // A truncated result ends the loop even when more pages are announced; the caller learns
        // from IsTruncated that the range holds more than was returned.
        if (!hasMore || params.IsTruncated) {
            return true;
        }
    }
}

bool TKsef2Client::GetInvoiceByKsefNumber(TInvoicesKsefParams& params)
{
    // Checked first, because the number becomes part of the request's path.
    RequireKsefNumber(params.KsefNumber);
    EnsureFreshAccessToken();
    TRestRequest request;
    request.Resource = "invoices/ksef/" + params.KsefNumber;
    request.BearerToken = AccessToken;
    ExecuteRequest(request);
    ExpectStatus(*this, request, 200, {400, 401, 403, 429});
    params.Invoice = request.Response.ContentAsBytes();
    return true;
}

TInvoicesExport::~TInvoicesExport()
{
    // Wiped here because the strings would release their memory without clearing it.
    Wipe(FKey);
    Wipe(FIv);
}

void TInvoicesExport::GenerateKeyMaterial()
{
    // The old pair goes first, as an assignment may free the old buffer with the key still in it.
    // When RandomBytes throws, the former pair is gone already.
    Wipe(FKey);
    Wipe(FIv);
    FKey = RandomBytes(32);
    FIv = RandomBytes(16);
}

TInvoicesExport* TInvoicesExportsList::AddNew()
{
    // The exports lie behind pointers, so a pointer returned here stays valid while the list
    // grows, until Remove.
    FItems.push_back(std::make_unique<TInvoicesExport>());
    return FItems.back().get();
}

void TInvoicesExportsList::Remove(const TInvoicesExport* item)
{
    // Removing an export destroys its key as well, so parts not yet retrieved can no longer be
    // decrypted, and pointers to it must not be used again. A pointer that is not in the list
    // removes nothing.
    std::erase_if(FItems, [item](const auto& held) { return held.get() == item; });
}

TInvoicesExport* TInvoicesExportsList::FindByReferenceNumber(const std::string& referenceNumber) const
{
    for (const auto& item : FItems) {
        if (item->ReferenceNumber == referenceNumber) {
            return item.get();
        }
    }
    return nullptr;
}

bool TKsef2Client::StartInvoicesExport(TInvoicesExportParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    // The certificates are loaded when the list is empty and reused by later exports.
    if (PublicKeyCertificates.GetCount() == 0) {
        LoadPublicKeyCertificates();
    }
    // Looked up before the record is made, so a missing certificate adds nothing to the list.
    const TPublicKeyCertificate* certificate = PublicKeyCertificates.FindSymmetricKeyCertificate();
    if (certificate == nullptr) {
        throw Velmocommons::Exception(Ksef2Text("ErrorPublicCertNotFound"));
    }
    TInvoicesExport* exported = InvoicesExports.AddNew();
    // Borrowed from the list. The caller needs it later, since RetrieveInvoicesExportPart takes
    // the key and IV from it.
    params.Export = exported;
    std::string wrappedKey;
    // Generating and wrapping have separate try blocks, so that each failure is reported with its
    // own message.
    try {
        exported->GenerateKeyMaterial();
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorEncryptSymmKey"));
    }
    try {
        // The AES key leaves only in this form, encrypted with RSA-OAEP for the public key of the
        // certificate, which is kept as Base64 and decoded here. The IV is sent merely encoded.
        wrappedKey = Base64Encode(
            RsaOaepEncrypt(exported->Key(), Velmocommons::StrConv_Base64Decode(certificate->Certificate)));
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorLoadPublicCert"));
    }
    EnsureFreshAccessToken();
    TJsonBody encryption;
    encryption.String("encryptedSymmetricKey", wrappedKey)
        .String("initializationVector", Base64Encode(exported->Iv()))
        .String("publicKeyId", certificate->PublicKeyId);
    TJsonBody filters;
    AddFilter(*this, filters, params.SubjectType, params.DateType, params.InvoiceKinds, params.From, params.To);
    TJsonBody body;
    body.Object("encryption", std::move(encryption))
        .Bool("onlyMetadata", params.OnlyMetadata)
        .Object("filters", std::move(filters));
    TRestRequest request;
    request.Resource = "invoices/exports";
    request.BearerToken = AccessToken;
    SetJsonBody(request, body);
    ExecuteRequest(request);
    // 201 means that the export was accepted, not that it is ready; the package comes through
    // GetInvoicesExportStatus, asked with the reference number stored below.
    ExpectStatus(*this, request, 201, {400, 401, 403, 429});
    const TJsonValue reply = ParseReply(*this, request);
    exported->ReferenceNumber = JsonGetString(reply.get(), "referenceNumber");
    return true;
}

bool TKsef2Client::GetInvoicesExportStatus(TInvoicesExportsStatusParams& params)
{
    if (!IsAuthenticated()) {
        RaiseNotAuthenticated();
    }
    RequireReferenceNumber(params.ReferenceNumber);
    EnsureFreshAccessToken();
    // One turn of the outer loop is a round of polls, after which the handler decides on another.
    // With Tries 10 and IntervalMs 2000 a round waits about 20 seconds; without Wait it is a
    // single poll.
    for (;;) {
        const int tries = params.Wait ? params.Tries : 1;
        for (int attempt = 0; attempt < tries; ++attempt) {
            TRestRequest request;
            request.Resource = "invoices/exports/" + params.ReferenceNumber;
            request.BearerToken = AccessToken;
            ExecuteRequest(request);
            ExpectStatus(*this, request, 200, {400, 401, 403, 410, 429});
            const TJsonValue reply = ParseReply(*this, request);
            const json_t* status = json_is_object(reply.get()) ? json_object_get(reply.get(), "status") : nullptr;
            // A reply without a status object is an error of its own; read as a code it would look
            // like a failed export.
            if (!json_is_object(status)) {
                RaiseMisformattedJson({});
            }
            const int code = static_cast<int>(Velmocommons::JsonGetInteger(status, "code"));
            // This is the code within KSeF's reply, not the HTTP status checked above: 200 is
            // ready, 100 is still in work, and any other code ends in an exception.
            if (code == 200) {
                params.CompletedDate = JsonDateOf(reply.get(), "completedDate");
                const json_t* package = json_object_get(reply.get(), "package");
                // A finished export without a package still returns true and leaves Package as it
                // was.
                if (json_is_object(package)) {
                    TInvoicesExportsStatusPackage& out = params.Package;
                    out.InvoiceCount = static_cast<int>(IntegerOf(package, "invoiceCount"));
                    out.Size = IntegerOf(package, "size");
                    out.IsTruncated = JsonIsTrue(package, "isTruncated");
                    out.LastPermanentStorageDate = JsonDateOf(package, "lastPermanentStorageDate");
                    out.PermanentStorageHwmDate = JsonDateOf(package, "permanentStorageHwmDate");
                    const json_t* parts = json_object_get(package, "parts");
                    // The array test within the condition makes missing parts mean no turns. Parts
                    // are added to those already there, so use fresh parameters for each export.
                    for (std::size_t i = 0; json_is_array(parts) && i < json_array_size(parts); ++i) {
                        const json_t* part = json_array_get(parts, i);
                        // The values are matched by position, so their order has to follow the
                        // members of TInvoicesExportsStatusPart.
                        out.Parts.push_back({static_cast<int>(IntegerOf(part, "ordinalNumber")),
                                             JsonGetString(part, "partName"), JsonGetString(part, "method"),
                                             JsonGetString(part, "url"), IntegerOf(part, "partSize"),
                                             JsonGetString(part, "partHash"), IntegerOf(part, "encryptedPartSize"),
                                             JsonGetString(part, "encryptedPartHash"),
                                             JsonDateOf(part, "expirationDate")});
                    }
                }
                return true;
            }
            if (code != 100) {
                // The text reads like "Description (code). Detail. Detail.", with the details left
                // out when there are none.
                std::string message =
                    JsonGetString(status, "description") + " (" + std::to_string(code) + ").";
                const json_t* details = json_object_get(status, "details");
                for (std::size_t i = 0; json_is_array(details) && i < json_array_size(details); ++i) {
                    message += " " + Velmocommons::JsonGetArrayString(details, i) + ".";
                }
                throw EKsef2Exception(message);
            }
            // The pause follows the last try too, so the handler is asked a full interval after
            // the last poll.
            if (params.Wait) {
                Sleep(params.IntervalMs);
            }
        }
        // A handler that leaves stop alone gets another round. Without a handler the call returns
        // false, which means not ready yet rather than failed; the handler is asked after a single
        // poll as well.
        bool stop = false;
        if (!OnExportStatusWaitExpired) {
            return false;
        }
        OnExportStatusWaitExpired(*this, stop);
        if (stop) {
            return false;
        }
    }
}

bool TKsef2Client::RetrieveInvoicesExportPart(TInvoicesExportsRetrievePartParams& params)
{
    const TInvoicesExportsStatusPart& part = params.Part;
    // Emptied first, so a failure below cannot leave the content of an earlier part behind.
    params.Content.clear();
    // The address comes from KSeF's reply: fetched only over TLS, and never with a token.
    if (part.Url.rfind("https://", 0) != 0) {
        throw Velmocommons::Exception("The export part's address is no https:// address.");
    }
    // A client of its own for this address: it takes over the certificates file, the timeout and
    // the cancel flag, while no BearerToken is set on the request.
    Restclient::TRestClient restClient;
    restClient.TrustedCertificatesFile = Settings.TrustedCertificatesFile;
    restClient.ConnectTimeoutMs = Settings.ConnectTimeoutMs;
    restClient.CancelFlag = CancelFlag;
    TRestRequest request;
    request.Client = &restClient;
    request.Resource = part.Url;
    request.UserAgent = UserAgent;
    std::string method = part.Method;
    for (char& c : method) {
        // The cast matters: toupper is undefined for a negative char. In upper case "get" and
        // "GET" are the same; any other method is sent as POST.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    request.Method = method == "GET" ? TRestMethod::Get : TRestMethod::Post;
    try {
        request.Execute();
    } catch (...) {
        // The client lives only in this function, so the request lets go of it on both ways out.
        request.Client = nullptr;
        throw;
    }
    request.Client = nullptr;
    // Recorded before the status is judged, so the caller can read it after an error too.
    LastStatusCode = request.Response.StatusCode;
    LastStatusText = request.Response.StatusText;
    if (request.Response.StatusCode != 200) {
        RaiseHttpError(request);
    }
    try {
        // Export must be set and be the one this part belongs to, as each export has its own key
        // and IV.
        params.Content = DecryptExportPart(request.Response.ContentAsBytes(), part, params.Export->Key(),
                                           params.Export->Iv());
    } catch (const ECryptoStepFailed& error) {
        LastCryptoError = error.what();
        RaiseCryptoFailure(Ksef2Text("ErrorDecryptingZip"));
    }
    return true;
}

std::string DecryptExportPart(const std::string& cipher, const TInvoicesExportsStatusPart& part, std::string_view key,
                              std::string_view iv)
{
    // The cipher text is checked before the key is used, so a cut or damaged download is reported
    // as such and not as a failed decryption.
    if (static_cast<std::int64_t>(cipher.size()) != part.EncryptedPartSize ||
        Sha256Base64(cipher) != part.EncryptedPartHash) {
        throw ECryptoStepFailed("the encrypted part's size or SHA-256 differs from the export's status");
    }
    std::string plain = Aes256CbcDecrypt(cipher, key, iv);
    // The second check covers the decryption itself: a wrong key may still yield bytes, but not
    // ones of the announced size and hash.
    if (static_cast<std::int64_t>(plain.size()) != part.PartSize || Sha256Base64(plain) != part.PartHash) {
        // The exception drops the text, so its content is wiped before the memory is released.
        Wipe(plain);
        throw ECryptoStepFailed("the decrypted part's size or SHA-256 differs from the export's status");
    }
    return plain;
}

} // namespace Ksef2client
