#pragma once

#include <cstdint>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The payment documents' windows in the program's window registry: the cash slip window, opened
// with a kind (11 KP, 12 KW) for a new stand-alone slip with the company's defaults, and the invoice
// payments window with the payment dialogs and the cash slip window as its slips' editor. GUI
// thread only.
namespace Clientaccountingdocs {

class TPaymentReceiptWnd;

void RegisterPaymentDocumentWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new stand-alone slip of the kind; the id it was saved with, 0 when nothing was saved.
// kind comes back as the slip's kind when the window closed (the user may switch KP and KW).
std::uint32_t NewPaymentReceipt(TPaymentReceiptWnd& window, std::uint32_t& kind);

// Edits a slip that hangs in its invoice's list, modally over parent; true when it was saved.
bool EditAttachedPaymentReceipt(TPaymentReceiptWnd& window, Datacore::TBasicDataObject& slip, QWidget& parent);

} // namespace Clientaccountingdocs
