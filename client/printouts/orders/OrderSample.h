#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <string>
#include <vector>

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Docoutput {
class TDocumentTemplate;
class TSheetSizeSource;
} // namespace Docoutput

namespace Gxdataspace {
class TOrder;
} // namespace Gxdataspace

// The sample order the order template's designer shows, never sent to the server: one service at
// 160 net and 22 %, issued now and to be completed in a week, the company as seller when the settings
// name its name, NIP and address (else a sample seller), a sample private purchaser, the settings'
// payment mode and a remark for the customer; and its markup as an order on the edited template.
// GUI thread; errors of the data model propagate.
namespace Docoutput {

void FillSampleOrder(Gxdataspace::TOrder& order, const Companysettings::TMySettings& settings,
                     Velmocommons::TDateTime now);

std::vector<std::string> SampleOrderMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                           const Companysettings::TMySettings& settings, Velmocommons::TDateTime now);

} // namespace Docoutput
