#pragma once

namespace Docoutput {

// The sheet of the printer that printouts are laid out for, in millimetres (width across, height
// down, as the sheet is fed). Layout scripts ask for it through this interface so that they do not
// depend on a printing system; the client gives the printer's sheet (client/render/sheets), tests
// and headless programs a fixed one.
struct TSheetSize
{
    double WidthMm = 0;
    double HeightMm = 0;
};

class TSheetSizeSource
{
public:
    TSheetSizeSource() = default;
    TSheetSizeSource(const TSheetSizeSource&) = delete;
    TSheetSizeSource& operator=(const TSheetSizeSource&) = delete;
    virtual ~TSheetSizeSource() = default;

    // Errors of the printing system propagate.
    virtual TSheetSize SheetSizeMm() const = 0;
};

// ISO A4 portrait: the sheet used when there is no printer.
inline constexpr TSheetSize SheetA4 = {210, 297};

class TFixedSheetSizeSource final : public TSheetSizeSource
{
public:
    explicit TFixedSheetSizeSource(TSheetSize size = SheetA4) : FSize(size) {}
    TSheetSize SheetSizeMm() const override { return FSize; }

private:
    TSheetSize FSize;
};

} // namespace Docoutput
