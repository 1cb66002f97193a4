#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The records of the invoice metadata queries, the single download and the exports; the caller
// owns them for the length of one call. Dates travel in UTC.
namespace Ksef2client {

// Bits of the invoice kinds KSeF filters by, in the order their names are written.
enum TKsefInvoiceKind : std::uint8_t
{
    KindVat = 1,
    KindZal = 2,
    KindRoz = 4,
    KindUpr = 8,
    KindKor = 16,
    KindKorZal = 32,
    KindKorRoz = 64,
};

// The local month's first and last second, in UTC: what a query of that month sends.
struct TUtcRange
{
    Velmocommons::TDateTime From = 0;
    Velmocommons::TDateTime To = 0;
};
TUtcRange LocalMonthInUtc(int year, int month);

// "yyyy-mm-ddThh:nn:ssZ" of a UTC value, to the nearest second.
std::string UtcIso8601(Velmocommons::TDateTime utc);

struct TInvoicesQueryMetadataParams
{
    bool SortDescending = false;
    unsigned PageOffset = 0;
    unsigned PageSize = 250;
    // 0 Subject1, 1 Subject2, 2 Subject3, 3 SubjectAuthorized; anything else sends "".
    int SubjectType = 0;
    // 0 Issue, 1 Invoicing, 2 PermanentStorage; anything else sends "".
    int DateType = 0;
    Velmocommons::TDateTime From = 0;
    Velmocommons::TDateTime To = 0;
    std::uint8_t InvoiceKinds = 0;
    // Out: each page's JSON as received, appended; and whether KSeF cut the result short, so that
    // a list is never presented as complete when it is not.
    std::vector<std::string> Pages;
    bool IsTruncated = false;
};

struct TInvoicesKsefParams
{
    std::string KsefNumber;
    // Out: the FA(3) XML exactly as received.
    std::string Invoice;
};

class TInvoicesExportsList;

// One export: its AES-256 key and IV (wiped when it goes) and KSeF's reference of it.
class TInvoicesExport
{
public:
    TInvoicesExport() = default;
    ~TInvoicesExport();
    TInvoicesExport(const TInvoicesExport&) = delete;
    TInvoicesExport& operator=(const TInvoicesExport&) = delete;

    // ECryptoStepFailed when the cryptographic generator gives none.
    void GenerateKeyMaterial();
    const std::string& Key() const { return FKey; }
    const std::string& Iv() const { return FIv; }

    std::string ReferenceNumber;

private:
    std::string FKey;
    std::string FIv;
};

class TInvoicesExportsList
{
public:
    TInvoicesExport* GetItem(std::size_t index) const { return FItems[index].get(); }
    std::size_t GetCount() const { return FItems.size(); }
    TInvoicesExport* AddNew();
    void Remove(const TInvoicesExport* item);
    TInvoicesExport* FindByReferenceNumber(const std::string& referenceNumber) const;

private:
    std::vector<std::unique_ptr<TInvoicesExport>> FItems;
};

struct TInvoicesExportParams
{
    int SubjectType = 0;
    int DateType = 0;
    Velmocommons::TDateTime From = 0;
    Velmocommons::TDateTime To = 0;
    std::uint8_t InvoiceKinds = 0;
    bool OnlyMetadata = false;
    // Out; the client's list keeps it.
    TInvoicesExport* Export = nullptr;
};

struct TInvoicesExportsStatusPart
{
    int OrdinalNumber = 0;
    std::string PartName;
    std::string Method;
    std::string Url;
    std::int64_t PartSize = 0;
    std::string PartHash;
    std::int64_t EncryptedPartSize = 0;
    std::string EncryptedPartHash;
    Velmocommons::TDateTime ExpirationDate = 0;
};

struct TInvoicesExportsStatusPackage
{
    int InvoiceCount = 0;
    std::int64_t Size = 0;
    std::vector<TInvoicesExportsStatusPart> Parts;
    bool IsTruncated = false;
    Velmocommons::TDateTime LastPermanentStorageDate = 0;
    Velmocommons::TDateTime PermanentStorageHwmDate = 0;
};

struct TInvoicesExportsStatusParams
{
    std::string ReferenceNumber;
    bool Wait = false;
    int IntervalMs = 5000;
    int Tries = 6;
    Velmocommons::TDateTime CompletedDate = 0;
    TInvoicesExportsStatusPackage Package;
};

struct TInvoicesExportsRetrievePartParams
{
    TInvoicesExport* Export = nullptr;
    // The part as the status described it; its sizes and hashes are checked.
    TInvoicesExportsStatusPart Part;
    // Out: the decrypted part (a ZIP archive); empty unless every check held.
    std::string Content;
};

// The part decrypted, once its encrypted size and SHA-256, and after decryption its own, match
// what the status described; ECryptoStepFailed naming what differs.
std::string DecryptExportPart(const std::string& cipher, const TInvoicesExportsStatusPart& part, std::string_view key,
                              std::string_view iv);

} // namespace Ksef2client
