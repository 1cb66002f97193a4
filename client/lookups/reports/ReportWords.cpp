/*
 * Builds two short texts for reports: a translated yes or no in capitals, and a line that puts
 * together the program's name, version and website.
 */
#include "client/lookups/reports/ReportWords.h"

#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

namespace Clientlookups {

std::string YesNoWord(bool yes)
{
    return Velmocommons::AnsiUpperText(Velmocommons::GTL_LngStrW("NUMBERS", yes ? "Yes" : "No"));
}

std::string ReportProcessorText()
{
    const Velmocommons::TMyApplication& app = Velmocommons::MyApp();
    return app.ProductName() + " " + app.FileVersion() + " - " + app.PublisherWebsite();
}

} // namespace Clientlookups
