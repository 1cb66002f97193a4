#pragma once

#include <cstdint>
#include <string>

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

// The issuer block of a document window without widgets: the issuer party's lines as the frame
// shows them for a document kind (PESEL and identity document only on VAT RR invoices, no account
// on warehouse documents), and the caption key of the seller dialog by kind. Texts of section
// ISSUERFRAME in the active language. GUI thread (the shell's argument array).
namespace Clientdocuments {

// Lines joined by CR LF, without blanks and line breaks at the end.
std::string IssuerText(const Gxdataspace::TCustomer& issuer, std::uint32_t documentKind);
// printedBy: a VAT RR invoice's printed_by (1 by the supplier). From the kinds' client table;
// empty for a kind without an issuer frame and for a number that is no kind.
const char* IssuerCaptionKey(std::uint32_t documentKind, std::uint32_t printedBy);

} // namespace Clientdocuments
