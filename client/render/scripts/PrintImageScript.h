#pragma once

#include "client/render/scripts/StandardDocumentScript.h"

#include <string>

namespace Docoutput {

// One image file printed on a page, fitted into the margins keeping its proportions.
class TPrintImageScript : public TStandardDocumentScript
{
public:
    // Vertical alignment codes.
    static constexpr int AlignTop = 0;
    static constexpr int AlignMiddle = 4;
    static constexpr int AlignBottom = 8;
    // Horizontal alignment codes.
    static constexpr int AlignLeft = 0;
    static constexpr int AlignCenter = 1;
    static constexpr int AlignRight = 2;

    // Top, centred, margins of 10 mm, Arial.
    explicit TPrintImageScript(const TSheetSizeSource& sheets);

    const std::string& Path() const { return FPath; }
    void SetPath(std::string value) { FPath = std::move(value); }
    int VertAlign() const { return FVertAlign; }
    void SetVertAlign(int value) { FVertAlign = value; }
    int HorzAlign() const { return FHorzAlign; }
    void SetHorzAlign(int value) { FHorzAlign = value; }

    // One img line; an alignment code outside the listed ones leaves its attribute value empty.
    void GenerateBody() override;

protected:
    std::string FPath;
    int FVertAlign = AlignTop;
    int FHorzAlign = AlignCenter;
};

} // namespace Docoutput
