#pragma once

#include "server/business/captions/CodeCaptions.h"

#include <cstdint>
#include <string>

namespace Gxserver {

// Captions of document kinds and of JPK invoice types (section "DBALIASES"), shown in lists in the
// client's language, and the JPK invoice type of a document.

// JPK invoice types.
inline constexpr std::int32_t JpkInvoiceTypeNa = 0;
inline constexpr std::int32_t JpkInvoiceTypeVat = 1;
inline constexpr std::int32_t JpkInvoiceTypeKorekta = 2;
inline constexpr std::int32_t JpkInvoiceTypeZal = 3;
inline constexpr std::int32_t JpkInvoiceTypePoz = 4;

// Kinds 1 to 21; kind 0 and the kinds from 22 on (fiscal receipt, order, supply, stocktaking) have none.
extern const TCaptionTable DocumentTypeCaptions;
// Types 0 to 4.
extern const TCaptionTable JpkInvoiceTypeCaptions;

std::string DocumentTypeAlias(Velmocommons::TShellIndex shell, std::int64_t kind);
// A document as a message names it: its kind's caption and its number ("F-ra VAT FV/1/2026"),
// the number alone for a kind without a caption.
std::string DocumentTitle(Velmocommons::TShellIndex shell, std::int64_t kind, const std::string& number);
std::string JpkInvoiceTypeAlias(Velmocommons::TShellIndex shell, std::int64_t type);

// VAT, VAT MP and margin invoices (kinds 1, 2, 9) are advance invoices (ZAL) for the invoice scope 2
// (partial), and for the scope 3 (finalize) when the advance mode is 2; otherwise VAT. A correcting
// invoice (kind 5) is KOREKTA; every other kind n/a.
std::int32_t JpkInvoiceType(std::int64_t kind, std::int64_t scope, std::int64_t advanceMode);

} // namespace Gxserver
