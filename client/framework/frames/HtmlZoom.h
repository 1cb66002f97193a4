#pragma once

// The zoom of the HTML frame, without widgets: a percentage kept between a lower and an upper
// bound, moved by steps. Negative settings fall back to the defaults (step 25, bounds 10 and 500).
// GUI thread only.
namespace Velmocommons {

class THtmlZoom
{
public:
    // screenDpi: the screen's dots per inch; the starting and reset zoom is dpi * 100 / 96.
    explicit THtmlZoom(int screenDpi);

    int Zoom() const { return FZoom; }
    int Step() const { return FStep; }
    int MinZoom() const { return FMinZoom; }
    int MaxZoom() const { return FMaxZoom; }
    int ResetValue() const { return FReset; }

    void SetStep(int step) { FStep = step < 0 ? 25 : step; }
    void SetMinZoom(int zoom) { FMinZoom = zoom < 0 ? 10 : zoom; }
    void SetMaxZoom(int zoom) { FMaxZoom = zoom < 0 ? 500 : zoom; }
    // Clamped to the bounds; answers the value stored.
    int Set(int percent);

private:
    int FReset;
    int FZoom;
    int FStep = 5;
    int FMinZoom = 10;
    int FMaxZoom = 500;
};

} // namespace Velmocommons
