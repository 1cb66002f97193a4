#pragma once

#include <cstdint>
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
class TInterestNote;
class TReminder;
} // namespace Gxdataspace

// The sample reminder or demand and the sample interest note the layout designers show, with the
// leading and summary texts of the template being designed and the sample parties. The reminder:
// invoice FV/1/2012 of 2012-01-20, 1000.00 with 250.00 paid, due 2012-02-10, 13 % a row, issued
// 2012-04-15 with its number hidden, settled within 7 days. The interest note: 250.00 of that
// invoice paid on 2012-04-10, 13 % a row, issued 2012-04-15, payable within 7 days by transfer. The
// reminder's, demand's and interest note's layout designers preview them (their example
// printouts). GUI thread (the shells).
namespace Clientaccountingdocs {

std::unique_ptr<Gxdataspace::TReminder> ReminderSample(std::uint32_t kind,
                                                       const Companysettings::TMySettings& settings,
                                                       const Docoutput::TDocumentTemplate& layout);
std::unique_ptr<Gxdataspace::TInterestNote> InterestNoteSample(const Companysettings::TMySettings& settings,
                                                               const Docoutput::TDocumentTemplate& layout);
// The samples' markup by the template being designed.
std::vector<std::string> ReminderSampleMarkup(std::uint32_t kind, const Companysettings::TMySettings& settings,
                                              const Docoutput::TDocumentTemplate& layout,
                                              const Docoutput::TSheetSizeSource& sheets, int guiLanguage);
std::vector<std::string> InterestNoteSampleMarkup(const Companysettings::TMySettings& settings,
                                                  const Docoutput::TDocumentTemplate& layout,
                                                  const Docoutput::TSheetSizeSource& sheets, int guiLanguage);

} // namespace Clientaccountingdocs
