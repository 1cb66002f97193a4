#pragma once

#include <cstdint>
#include <vector>

// The column layout rules of a result frame, free of widgets: widths as fractions of the usable
// width W of the list (the viewport's width), the alignment each column type gets, and the
// fractions back from widths. Widths are in device-independent pixels.
namespace Velmocommons {

enum class TColumnAlignment : std::uint8_t { Left = 0, Right = 1, Centre = 2 };

// The widths of count columns from the stored fractions: each column before the last gets
// floor(W * f + 0.5); the last takes floor(W * sum + 0.5) less the others, never below 0. A layout
// of another length, or with an entry of 0, gives each column W / count.
std::vector<int> WidthsFromLayout(const std::vector<double>& layout, int count, double usableWidth);
// The widths from the layout with no column below its minimum. When the minimums fit in the
// whole that WidthsFromLayout fills, the columns still fill it exactly: those held at their
// minimum give up their share and the others divide the rest in proportion to their shares. Otherwise each
// column takes the larger of its share and its minimum, so together they are wider than the list.
// A minimums list of another length than the layout leaves WidthsFromLayout's widths.
std::vector<int> WidthsWithMinimums(const std::vector<double>& layout, const std::vector<int>& minimums,
                                    double usableWidth);
// Each width divided by W; empty when W is not above 0.
std::vector<double> LayoutFromWidths(const std::vector<int>& widths, double usableWidth);
// Centre for dates, times, integers, doubles, booleans and type 12; right for Currency; left else.
TColumnAlignment AlignmentOfType(std::uint32_t columnType);

} // namespace Velmocommons
