#pragma once

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string_view>

namespace Docoutput {

// Page margins (mm, 0 to 50) and vertical spacing of a document layout template: the space between
// blocks in text lines (0 to 5) and the extra space between the lines of a text as a fraction of the
// line height (0 to 1).
class TDocumentSpacing
{
public:
    std::int32_t TopMargin = 15;
    std::int32_t BottomMargin = 15;
    std::int32_t LeftMargin = 15;
    std::int32_t RightMargin = 15;
    double VertSpacing = 2.0;
    double Interline = 0.25;

    // "MarginTop", "MarginBottom", "MarginLeft", "MarginRight"; "VerticalSpacing" and "Interline" as
    // whole percent, rounded to the nearest, so that a value read back is written back unchanged.
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Stored values count without their sign; margins above 50, spacing above 5 and interline above
    // 1 are cut to those. Missing keys keep the current values.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);
    void Copy(const TDocumentSpacing& src) { *this = src; }
};

} // namespace Docoutput
