#include "client/framework/results/ColumnFit.h"

#include "client/framework/results/ColumnLayout.h"

#include <algorithm>

namespace Velmocommons {

void TColumnFit::Reset(const std::vector<double>& layout, int count)
{
    const bool usable = count > 0 && static_cast<int>(layout.size()) == count &&
                        std::none_of(layout.begin(), layout.end(), [](double f) { return f == 0; });
    if (usable) {
        m_fractions = layout;
    } else {
        // Equal parts that together fill W, so the last column takes the rounding.
        m_fractions.assign(static_cast<std::size_t>(std::max(count, 0)), count > 0 ? 1.0 / count : 0);
    }
    m_fittedWidths.clear();
    m_fittedWidth = 0;
}

void TColumnFit::Keep(const std::vector<int>& shownWidths)
{
    if (m_fittedWidth > 0 && shownWidths.size() == m_fractions.size() && shownWidths != m_fittedWidths) {
        m_fractions = LayoutFromWidths(shownWidths, m_fittedWidth);
        m_fittedWidths = shownWidths;
    }
}

std::vector<int> TColumnFit::Fit(double usableWidth, const std::vector<int>& minimums)
{
    m_fittedWidths = WidthsWithMinimums(m_fractions, minimums, usableWidth);
    m_fittedWidth = usableWidth;
    return m_fittedWidths;
}

} // namespace Velmocommons
