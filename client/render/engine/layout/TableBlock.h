#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/BoxDecoration.h"
#include "client/render/engine/style/Style.h"

#include <optional>
#include <utility>
#include <vector>

namespace Renderengine {

// A laid-out table: rows of cells at fixed columns. Rows joined by a rowspan stay together;
// the table splits between such groups, and a single row taller than the page splits its cells.
class TableBlock final : public Block
{
public:
    struct Cell
    {
        BlockPtr content;
        double x = 0;
        double width = 0;
        Edges padding;
        Borders borders;
        QColor background;  // invalid: transparent
        VAlign align = VAlign::Top;
        int rowSpan = 1;
        double minHeight = 0;
    };

    struct Row
    {
        std::vector<Cell> cells;
        double height = 0;
    };

    // Measures the rows (a row is as tall as its tallest cell; a spanning cell that needs more
    // lengthens the last row it spans).
    static std::shared_ptr<TableBlock> make(double width, std::vector<Row> rows, const Borders& outer);

    const std::vector<Row>& rows() const { return rows_; }

    void paint(PaintContext& context, QPointF topLeft) const override;

protected:
    Split splitInside(const Room& room) const override;

private:
    TableBlock(double width, std::vector<Row> rows, const Borders& outer);

    std::size_t groupEnd(std::size_t row) const;
    static std::optional<std::pair<Row, Row>> splitRow(const Row& row, const Room& room);
    double spannedHeight(std::size_t row, int span) const;

    std::vector<Row> rows_;
    Borders outer_;
};

}  // namespace Renderengine
