#pragma once

#include <memory>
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
class TAccountingNote;
} // namespace Gxdataspace

// The sample accounting note the layout designer shows: one row "Analiza jakości" debited 750.00,
// number NKS/1/2012 of 15 April 2012, settled by compensation, with remarks; the issuer is the
// company's seller when the settings hold its name, NIP and address, else a sample company; the
// recipient a sample person. The accounting note's layout designer previews it (its example
// printout). GUI thread (the shells).
namespace Clientaccountingdocs {

std::unique_ptr<Gxdataspace::TAccountingNote> AccountingNoteSample(const Companysettings::TMySettings& settings);
// The sample's markup by the template being designed, original and copy.
std::vector<std::string> AccountingNoteSampleMarkup(const Companysettings::TMySettings& settings,
                                                    const Docoutput::TDocumentTemplate& layout,
                                                    const Docoutput::TSheetSizeSource& sheets, int guiLanguage);

} // namespace Clientaccountingdocs
