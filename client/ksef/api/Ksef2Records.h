#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>

// The parameter records of the KSeF calls; the caller owns them for the length of one call.
namespace Ksef2client {

class TInteractiveSession;

struct TAuthChallengeParams
{
    std::string Challenge;
    std::string Timestamp;
    std::int64_t TimestampMs = 0;
};

struct TAuthXadesParams
{
    std::string CertificateFile;
    std::string PrivateKeyFile;
    // Base64 of the files as the local server hands them out; blank: the files are read.
    std::string CertificateBase64;
    std::string PrivateKeyBase64;
    std::string Challenge;
    int ContextType = 0;
    std::string NipIdentifier;
    std::string NipVatUeIdentifier;
    std::string InternalIdIdentifier;
    // Out: the signed XML as UTF-8 bytes, and KSeF's answer to it.
    std::string SignedRequest;
    std::string AuthenticationToken;
    std::string ReferenceNumber;
};

struct TAuthStatusParams
{
    std::string AuthenticationToken;
    std::string ReferenceNumber;
    // Several tries with a pause after each pending reply; false: one try.
    bool Wait = false;
    int IntervalMs = 5000;
    int Tries = 6;
};

struct TAuthTokenRedeemParams
{
    std::string AuthenticationToken;
    std::string AccessToken;
    std::string RefreshToken;
    // UTC; 0 when KSeF gave none that reads.
    Velmocommons::TDateTime AccessTokenValidUntil = 0;
    Velmocommons::TDateTime RefreshTokenValidUntil = 0;
};

struct TCreateNewAuthParams
{
    std::string CertificateFile;
    std::string PrivateKeyFile;
    std::string CertificateBase64;
    std::string PrivateKeyBase64;
    int ContextType = 0;
    std::string NipIdentifier;
    std::string NipVatUeIdentifier;
    std::string InternalIdIdentifier;
};

struct TAuthDataParams
{
    std::string AccessToken;
    std::string RefreshToken;
    Velmocommons::TDateTime AccessTokenValidUntil = 0;
    Velmocommons::TDateTime RefreshTokenValidUntil = 0;
    int Mode = 1;
    int ContextType = 0;
    std::string ContextIdentifier;
};

// The invoice schemas a session is opened for.
enum class TKsef2FormCodeKind
{
    Fa2 = 0,
    Fa3 = 1,
    Pef3 = 2,
    PefKor3 = 3,
    FaRr1 = 4,
};

struct TInteractiveSessionOpenParams
{
    int FormCodeKind = static_cast<int>(TKsef2FormCodeKind::Fa3);
    // Out; the client's list keeps it.
    TInteractiveSession* Session = nullptr;
};

struct TInteractiveSessionInvoicesParams
{
    TInteractiveSession* Session = nullptr;
    // The FA(3) XML exactly as it is to be kept in KSeF.
    std::string Invoice;
    bool OfflineMode = false;
    std::string HashOfCorrectedInvoice;
    // Out: KSeF's reference of the sent invoice and the SHA-256 of its bytes in Base64.
    std::string ReferenceNumber;
    std::string InvoiceHash;
};

struct TInteractiveSessionCloseParams
{
    std::string ReferenceNumber;
};

struct TSessionInvoiceStatusParams
{
    std::string SessionReferenceNumber;
    std::string InvoiceReferenceNumber;
    std::string InvoiceNumber;
    std::string KsefNumber;
    Velmocommons::TDateTime InvoicingDate = 0;
    int StatusCode = 0;
    std::string StatusDescription;
    // Each detail followed by CR LF; kept as the caller set it when the reply has no details.
    std::string StatusDetails;
};

struct TSessionInvoiceUpoParams
{
    std::string SessionReferenceNumber;
    std::string KsefNumber;
    // Out: the receipt's XML as received and the hash KSeF gave in its header.
    std::string Upo;
    std::string Hash;
};

} // namespace Ksef2client
