#pragma once

#include "shared/printouts/markup/GraphicsTypes.h"

#include "shared/foundation/settings/DBSafeIniFiles.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Docoutput {

// The font of a document layout template: face, base size in points and the styles of the four
// kinds of text. Keys in the template's INI section: see WriteToIni.
class TDocumentFont
{
public:
    std::string Name = "Arial";
    std::int32_t BaseSize = 10;
    TFontStyles OuterTextStyle = 0;
    TFontStyles OuterHeaderTextStyle = fsBold;
    TFontStyles CellTextStyle = 0;
    TFontStyles HeaderTextStyle = fsBold;

    // "FontName", "FontBaseSize", then for OuterText, OuterHeaderText, CellText and HeaderText the
    // keys of the prefix and "Bold", "Italic", "Underline".
    void WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const;
    // The older "FontFace" number picks the face and size that "FontName" and "FontBaseSize" default
    // to (a section without font keys gives Arial 9); a base size below 1 becomes 10. Styles default
    // to the current ones.
    void LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section);
    void Copy(const TDocumentFont& src) { *this = src; }
};

} // namespace Docoutput
