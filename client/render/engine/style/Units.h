#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace Renderengine {

// Value forms of the markup: lengths with units, font sizes, colours, on/off switches.
// Lengths come out in millimetres. Numbers use '.' whatever the process locale. A value that does
// not read gives an empty optional, and the caller keeps its default.

// What "ln" and "%" refer to where a length is read.
struct LengthBasis
{
    double lineMm = 0;     // one line of the current font and interline
    double percentMm = 0;  // the container's width
};

// "12mm", "1.5cm", "10pt", "1px" (1/96 inch), "0.15ln", "50%", or a bare number (mm).
std::optional<double> parseLengthMm(const QString& value, const LengthBasis& basis);

// "10pt", "2.5mm", or a bare number (points); the result in points.
std::optional<double> parseFontSizePt(const QString& value);

// "150%" or a bare number of percent; the result as a factor (1.5).
std::optional<double> parsePercentFactor(const QString& value);

// "#rrggbb" or one of the colour names writers use.
std::optional<QColor> parseColor(const QString& value);

// "on"/"off" (also "true"/"false", "1"/"0").
std::optional<bool> parseSwitch(const QString& value);

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kMmPerPixel = 25.4 / 96.0;

}  // namespace Renderengine
