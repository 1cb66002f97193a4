#include "client/framework/editwindows/DocumentEmail.h"

#include "client/commons/datainteraction/DocumentFileName.h"
#include "client/commons/email/SendEmailRules.h"
#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/email/SendEmailWnd.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"

#include <QStandardPaths>

namespace Velmocommons {

void PrepareDocumentEmail(TSendEmailWnd& window, const Clientsettings::TMySettings& settings,
                          const Gxdataspace::TBasicDocument& document)
{
    const Gxdataspace::TCustomer* recipient = document.GetRecipient();
    const std::string address = recipient != nullptr ? recipient->Prop<"email">().GetValue() : std::string();
    const std::string documents = ToStdString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    window.Prepare(Clientcommons::ProposeEmail(settings, document.Header<"serial_no">().GetValue(), address,
                                               Clientcommons::DocumentFileName(document), window.GetAttachmentPath(),
                                               documents, window.Priority()));
    window.SetTemplates(settings.EmailTemplates());
    window.SetSignAllowed(true);
    window.SetAccountConfigured(settings.ConfigureSMTP);
}

void StoreDocumentEmailRecipient(Gxdataspace::TBasicDocument& document, const std::string& address)
{
    if (Gxdataspace::TCustomer* recipient = document.GetRecipient())
        recipient->Prop<"email">().SetValue(Clientcommons::TrimmedText(address));
}

} // namespace Velmocommons
