#pragma once

// What a sales register request asks for: the period as Unix seconds of its first and last
// midnight (UTC, as tb_basicinvoicedata.vat_date holds dates), the document kinds and transaction
// kinds to list and whether documents with a recorded fiscal receipt are left out.
// Pure: any thread; no state.

#include <cstdint>
#include <optional>

namespace Velmoserver {
class TPostArray;
}

namespace Gxdataspace {
class TBasicInvoice;
}

namespace Gxserver {

struct TSalesRegisterOptions
{
    std::int64_t start = 0;
    std::int64_t end = 0;
    bool vat = false;
    bool mp = false;
    bool daily = false;
    bool corrections = false;
    bool internal = false;
    bool local = false;
    bool eu = false;
    bool exports = false;
    bool skipFiscalReceiptAssociated = false;
};

// Null when a field is missing or a bound is no "yyyy-mm-dd" date.
std::optional<TSalesRegisterOptions> ReadSalesRegisterOptions(const Velmoserver::TPostArray& fields);

// Whether the loaded document belongs in the register: numbered, no duplicate, in złoty or
// recalculated into złoty, of a chosen kind and a chosen transaction kind.
bool IsListed(const Gxdataspace::TBasicInvoice& document, const TSalesRegisterOptions& options);

} // namespace Gxserver
