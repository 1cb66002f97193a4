#pragma once

#include <cstdint>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Gxdataspace {
class TPaymentDocument;
} // namespace Gxdataspace

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The payment documents' windows in the program's window registry: the cash slip window, opened
// with a kind (11 KP, 12 KW), and the remittance form window (13), each for a new stand-alone
// document with the company's defaults, and the invoice payments window with the payment dialogs
// and both document windows as its documents' editors. GUI thread only.
namespace Clientaccountingdocs {

class TBasePaymentDocWnd;

void RegisterPaymentDocumentWindows(Velmocommons::TWindowRegistry& windows);

// Opens a new stand-alone document of the kind (11, 12 in the cash slip window, 13 in the remittance
// form window); the id it was saved with, 0 when nothing was saved. kind comes back as the
// document's kind when the window closed (the user may switch KP and KW).
std::uint32_t NewPaymentDocument(TBasePaymentDocWnd& window, std::uint32_t& kind);

// Edits and saves a new stand-alone document made by the caller (a copy); the id it was saved
// with, 0 when nothing was saved.
std::uint32_t EditNewPaymentDocument(TBasePaymentDocWnd& window, Gxdataspace::TPaymentDocument& document);

// Edits a document that hangs in its invoice's list, modally over parent; true when it was saved.
bool EditAttachedPaymentDocument(TBasePaymentDocWnd& window, Datacore::TBasicDataObject& document, QWidget& parent);

} // namespace Clientaccountingdocs
