#pragma once

#include <QLocale>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QHeaderView;
class QLabel;

namespace Datacore {
class TSelectField;
class TSelectRecord;
} // namespace Datacore

// The strip under a result frame's list with one cell under each summable column, holding the sum
// of that column over the selected rows. The cells follow the header's geometry (resized and moved
// sections, horizontal scrolling). Hidden while the list has no rows. GUI thread only.
namespace Velmocommons {

struct TFrameColumn;

class TSumsStrip : public QWidget
{
    Q_OBJECT

public:
    explicit TSumsStrip(QWidget* parent = nullptr);

    bool ShowSums = false;
    // Column types that are summed (Currency by default) and column ids (0: every column).
    std::vector<std::uint32_t> SumTypes{5};
    std::vector<std::uint32_t> SumColumns{0};
    // Vetoes: false shows "-" in every cell, in the column's cell, or leaves the value out.
    std::function<bool()> OnCanSum;
    std::function<bool(std::uint32_t columnId)> OnCanSumColumn;
    std::function<bool(const Datacore::TSelectField& field)> OnCanSumValue;
    // The default locale: the system's in the client.
    QLocale locale;

    // New cells for the shown columns.
    void Build(const std::vector<TFrameColumn>& columns);
    // The cells' texts over the selected records; then the layout.
    void Fill(const std::vector<Datacore::TSelectRecord*>& selected, int rowCount);
    // Places the cells under their sections.
    void Layout(const QHeaderView& header);

    // The text of the column's cell; empty when it has none.
    QString CellText(std::uint32_t columnId) const;
    int CellCount() const { return static_cast<int>(m_cells.size()); }

private:
    struct TCell
    {
        QLabel* label = nullptr;
        int section = -1;
        std::uint32_t columnId = 0;
        std::uint32_t columnType = 0;
        int resultIndex = -1;
    };

    std::vector<TCell> m_cells;
};

} // namespace Velmocommons
