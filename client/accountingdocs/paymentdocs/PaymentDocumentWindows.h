#pragma once

#include <cstdint>

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The payment documents' windows in the program's window registry: the cash slip window, opened
// with a kind (11 KP, 12 KW) for a new stand-alone slip with the company's defaults. GUI thread only.
namespace Clientaccountingdocs {

class TPaymentReceiptWnd;

void RegisterPaymentDocumentWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new stand-alone slip of the kind; the id it was saved with, 0 when nothing was saved.
// kind comes back as the slip's kind when the window closed (the user may switch KP and KW).
std::uint32_t NewPaymentReceipt(TPaymentReceiptWnd& window, std::uint32_t& kind);

} // namespace Clientaccountingdocs
