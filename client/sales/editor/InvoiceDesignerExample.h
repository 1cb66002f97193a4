#pragma once

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
}

namespace Docoutput {
class TDocumentTemplate;
class TSheetSizeSource;
}

namespace Gxdataspace {
class TRegularInvoice;
}

// The sample invoice the invoice layout's designer prints, never sent to the server: VAT invoice
// F/1/05/09 issued and sold now, one service "Jakaś usługa" at 160 net and 22 %, the company as
// seller when the settings name its name, NIP and address (else a sample firm), a sample private
// purchaser, the settings' payment mode and remarks; and its printout, one page marked original and
// copy, on the edited template. GUI thread (the shells); errors of the data model propagate.
namespace Clientsales {

void BuildDesignerExample(Gxdataspace::TRegularInvoice& invoice, const Companysettings::TMySettings& settings,
                          const Docoutput::TDocumentTemplate& layout, const Docoutput::TSheetSizeSource& sheets,
                          std::vector<std::string>& output);

} // namespace Clientsales
