#pragma once

#include <vector>

// Keeps a list's columns filling its usable width W (the viewport's width) while W changes: the
// columns hold fractions of W, and each fit turns them into widths for the current W (see
// WidthsFromLayout). Widths someone changed since the last fit was applied (a dragged section)
// become the new fractions over the W of that fit. Widths in device-independent pixels; no Qt, no threads.
namespace Velmocommons {

class TColumnFit
{
public:
    // The stored layout, or equal fractions when it has another length or a 0 entry.
    void Reset(const std::vector<double>& layout, int count);
    // Call with the widths shown now before a fit or before reading the fractions.
    void Keep(const std::vector<int>& shownWidths);
    // The widths for a list W wide; remembered as the last fit. With one minimum per column no
    // column is narrower than its own (see WidthsWithMinimums).
    std::vector<int> Fit(double usableWidth, const std::vector<int>& minimums = {});
    // The widths the list took from the last fit; it may have raised some to its minimum.
    void Applied(const std::vector<int>& shownWidths) { m_fittedWidths = shownWidths; }
    // True when the last fit was made for another W.
    bool NeedsFit(double usableWidth) const { return usableWidth != m_fittedWidth; }
    const std::vector<double>& Fractions() const { return m_fractions; }

private:
    std::vector<double> m_fractions;
    std::vector<int> m_fittedWidths;
    double m_fittedWidth = 0;
};

} // namespace Velmocommons
