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
class TGoodsDispatchedNote;
class TGoodsReceivedNote;
} // namespace Gxdataspace

// The sample goods notes the goods notes' designers show, never sent to the server: one item
// "Towar z magazynu" (1 szt.; 160 net at 22 % on the dispatched note), issued now by the company
// when the settings name its name, NIP and address (with its place of issue; else a sample firm in a
// sample place), to or from a sample private person, with a remark; and their markup, the original
// and the copy, on the edited template. GUI thread (the shells); errors of the data model propagate.
namespace Docoutput {

void FillSampleDispatchedNote(Gxdataspace::TGoodsDispatchedNote& note, const Companysettings::TMySettings& settings,
                              Velmocommons::TDateTime now);
void FillSampleReceivedNote(Gxdataspace::TGoodsReceivedNote& note, const Companysettings::TMySettings& settings,
                            Velmocommons::TDateTime now);

std::vector<std::string> SampleDispatchedNoteMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                                    const Companysettings::TMySettings& settings,
                                                    Velmocommons::TDateTime now);
std::vector<std::string> SampleReceivedNoteMarkup(const TDocumentTemplate& layout, const TSheetSizeSource& sheets,
                                                  const Companysettings::TMySettings& settings,
                                                  Velmocommons::TDateTime now);

} // namespace Docoutput
