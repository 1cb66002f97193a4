#pragma once

// The invoices that a KSeF invoice-metadata query lists, read page by page (one JSON reply each, in
// page order) into one ordered list. Pages are appended, never merged: an invoice listed on two
// pages is held twice. Texts are UTF-8; dates stay the texts KSeF sent; amounts are exact money.
// Missing or mistyped members read as the empty text, 0 or false. One model per query, used by one
// thread; Invoices does not change while a list shows it.

#include "shared/foundation/numbers/Currency.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ksef {

class TKsefInvoicesMetadata
{
public:
    // One listed invoice; its members are named after the keys of the reply.
    struct TInvoice
    {
        struct TSeller
        {
            std::string nip;
            std::string name;
        };
        struct TBuyerIdentifier
        {
            std::string type; // "Nip", "VatUe", "Other" or "None"
            std::string value;
        };
        struct TBuyer
        {
            TBuyerIdentifier identifier;
            std::string name;
        };
        struct TFormCode
        {
            std::string systemCode;
            std::string schemaVersion;
            std::string value;
        };

        std::string ksefNumber;
        std::string invoiceNumber;
        std::string issueDate;     // "yyyy-mm-dd"
        std::string invoicingDate; // an ISO 8601 date-time with its zone
        std::string acquisitionDate;
        std::string permanentStorageDate;
        TSeller seller;
        TBuyer buyer;
        Velmocommons::Currency netAmount;
        Velmocommons::Currency grossAmount;
        Velmocommons::Currency vatAmount; // in PLN
        std::string currency;
        std::string invoicingMode; // "Online" or "Offline"
        std::string invoiceType;
        TFormCode formCode;
        bool isSelfInvoicing = false;
        bool hasAttachment = false;
        std::string invoiceHash;
    };

    // Appends one record per item of the page's "invoices" array, in array order; a page without
    // that array appends none. EConvertError, with nothing appended, for a page that is no JSON
    // text or an amount beyond the range of money.
    void AddFromJson(std::string_view page);

    std::vector<TInvoice> Invoices;
};

} // namespace Ksef
