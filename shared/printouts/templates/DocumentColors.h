#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <string_view>

namespace Docoutput {

// The colours of a document layout template. Each is stored as its integer value under the key of
// its name ("Lines" for the table lines).
class TDocumentColors
{
public:
    TColor OuterHeaderText = clBlack;
    TColor OuterText = clBlack;
    TColor CellText = clBlack;
    TColor HeaderText = clBlack;
    TColor Lines = clBlack;
    TColor CellBackground = clWhite;
    TColor HeaderBackground = clWhite;

    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // Missing keys keep the current colours.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);
    void Copy(const TDocumentColors& src) { *this = src; }
};

} // namespace Docoutput
