#pragma once

// Rectangle helpers (the geometry library's calls). Pure functions; any thread.

namespace Renderengine {

// Right and bottom lie outside the rectangle: its extent is Right - Left by Bottom - Top.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Nothing to load: the library is part of the program.
void InitZevuzodereLib(const char* path);

int Geom_RectWidth(const TRect& rect);
int Geom_RectHeight(const TRect& rect);

// Scales the rectangle proportionally to the largest size inside the area (0,0)-(width,height)
// and, with `centre`, centres it there. An empty rectangle or area leaves it unchanged.
void Geom_FitRectangleIntoArea(int areaWidth, int areaHeight, TRect* rect, bool centre);

// Scales the values in place so that they add up to `total`; values adding up to 0 become equal
// shares.
void Geom_NormalizeDoublePrecisionSet(double* values, int count, double total);

}  // namespace Renderengine
