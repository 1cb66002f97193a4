#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/BoxDecoration.h"
#include "client/render/engine/style/Style.h"

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Renderengine {

// A laid-out table: rows of cells at fixed columns. Rows joined by a rowspan stay together;
// the table splits between such groups, and a single row taller than the page splits its cells.
// The part that goes on after a split between rows shares the measured rows of the table it came
// from, so that a long table is not copied again at every page break.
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

    std::span<const Row> rows() const { return {rows_->data() + begin_, end_ - begin_}; }

    void paint(PaintContext& context, QPointF topLeft) const override;

protected:
    Split splitInside(const Room& room) const override;

private:
    // The measured rows [begin, end) of rows.
    TableBlock(double width, std::shared_ptr<const std::vector<Row>> rows, std::size_t begin, std::size_t end,
               const Borders& outer);

    std::size_t groupEnd(std::size_t row) const;
    static std::optional<std::pair<Row, Row>> splitRow(const Row& row, const Room& room);
    double spannedHeight(std::size_t row, int span) const;

    std::shared_ptr<const std::vector<Row>> rows_;
    std::size_t begin_;
    std::size_t end_;
    Borders outer_;
};

}  // namespace Renderengine
