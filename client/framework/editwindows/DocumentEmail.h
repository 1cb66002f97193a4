#pragma once

#include <string>

namespace Clientsettings {
class TMySettings;
} // namespace Clientsettings

namespace Gxdataspace {
class TBasicDocument;
} // namespace Gxdataspace

// The e-mail steps that every document window takes alike: the send window filled for the
// document (its number, the recipient's address, the PDF's name, the templates, signing allowed,
// whether an account is set) and the address the user sent to stored into the recipient. GUI
// thread only.
namespace Velmocommons {

class TSendEmailWnd;

void PrepareDocumentEmail(TSendEmailWnd& window, const Clientsettings::TMySettings& settings,
                          const Gxdataspace::TBasicDocument& document);
// Nothing for a document without a recipient.
void StoreDocumentEmailRecipient(Gxdataspace::TBasicDocument& document, const std::string& address);

} // namespace Velmocommons
