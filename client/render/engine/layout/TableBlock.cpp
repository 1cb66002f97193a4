#include "client/render/engine/layout/TableBlock.h"

#include "client/render/engine/layout/StackBlock.h"

#include <QPainter>

namespace Renderengine {

namespace {

double cellNeed(const TableBlock::Cell& cell)
{
    return std::max(cell.minHeight, cell.padding.top + cell.content->height() + cell.padding.bottom);
}

}  // namespace

TableBlock::TableBlock(double width, std::shared_ptr<const std::vector<Row>> rows, std::size_t begin,
                       std::size_t end, const Borders& outer)
    : Block(width, 0), rows_(std::move(rows)), begin_(begin), end_(end), outer_(outer)
{
    for (const Row& row : this->rows()) {
        height_ += row.height;
    }
}

std::shared_ptr<TableBlock> TableBlock::make(double width, std::vector<Row> rows, const Borders& outer)
{
    for (Row& row : rows) {
        row.height = 0;
        for (Cell& cell : row.cells) {
            cell.rowSpan = std::max(1, std::min(cell.rowSpan, int(rows.size() - std::size_t(&row - rows.data()))));
            if (cell.rowSpan == 1) {
                row.height = std::max(row.height, cellNeed(cell));
            }
        }
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const Cell& cell : rows[r].cells) {
            if (cell.rowSpan == 1) {
                continue;
            }
            double have = 0;
            for (int k = 0; k < cell.rowSpan; ++k) {
                have += rows[r + std::size_t(k)].height;
            }
            const double need = cellNeed(cell);
            if (need > have) {
                rows[r + std::size_t(cell.rowSpan) - 1].height += need - have;
            }
        }
    }
    const std::size_t count = rows.size();
    return std::shared_ptr<TableBlock>(
        new TableBlock(width, std::make_shared<const std::vector<Row>>(std::move(rows)), 0, count, outer));
}

std::size_t TableBlock::groupEnd(std::size_t row) const
{
    const std::span<const Row> rows = this->rows();
    std::size_t end = row;
    for (std::size_t k = row; k <= end && k < rows.size(); ++k) {
        for (const Cell& cell : rows[k].cells) {
            end = std::max(end, k + std::size_t(cell.rowSpan) - 1);
        }
    }
    return std::min(end, rows.size() - 1);
}

Split TableBlock::splitInside(const Room& room) const
{
    const std::span<const Row> rows = this->rows();
    double top = 0;
    std::size_t row = 0;
    while (row < rows.size()) {
        const std::size_t end = groupEnd(row);
        double groupHeight = 0;
        for (std::size_t k = row; k <= end; ++k) {
            groupHeight += rows[k].height;
        }
        if (top + groupHeight > room.available + kEpsilon) {
            break;
        }
        top += groupHeight;
        row = end + 1;
    }
    if (row >= rows.size()) {
        return {shared_from_this(), nullptr};
    }
    std::vector<Row> first(rows.begin(), rows.begin() + std::ptrdiff_t(row));
    std::optional<Row> restOfRow;
    // A row splits only where moving it on would not help: at the top of a page, or when it is
    // taller than a whole page anyway.
    const bool rowAtTop = row == 0 && room.atPageTop;
    if (groupEnd(row) == row && (rowAtTop || rows[row].height > room.page + kEpsilon)) {
        if (auto parts = splitRow(rows[row], room.less(top, row == 0))) {
            first.push_back(std::move(parts->first));
            restOfRow = std::move(parts->second);
        }
    }
    if (first.empty()) {
        return {nullptr, shared_from_this()};
    }
    const BlockPtr firstBlock = make(width_, std::move(first), outer_);
    if (!restOfRow) {
        // The rows that go on are measured already, and split between groups keep their heights.
        return {firstBlock, std::shared_ptr<TableBlock>(new TableBlock(width_, rows_, begin_ + row, end_, outer_))};
    }
    std::vector<Row> rest{std::move(*restOfRow)};
    rest.insert(rest.end(), rows.begin() + std::ptrdiff_t(row) + 1, rows.end());
    return {firstBlock, make(width_, std::move(rest), outer_)};
}

// Every cell gives what fits; the rest of each cell makes the row that goes on.
std::optional<std::pair<TableBlock::Row, TableBlock::Row>> TableBlock::splitRow(const Row& row, const Room& room)
{
    Row first = row;
    Row rest = row;
    bool anyRest = false;
    bool anyFirst = false;
    for (std::size_t c = 0; c < first.cells.size(); ++c) {
        Cell& firstCell = first.cells[c];
        Cell& restCell = rest.cells[c];
        const double pads = firstCell.padding.top + firstCell.padding.bottom;
        const Split part = firstCell.content->split({room.available - pads, room.page - pads, room.atPageTop});
        anyFirst = anyFirst || (part.first && part.first->height() > kEpsilon);
        anyRest = anyRest || part.rest;
        firstCell.content = part.first ? part.first : StackBlock::empty(firstCell.content->width());
        firstCell.minHeight = std::min(firstCell.minHeight, room.available);
        restCell.content = part.rest ? part.rest : StackBlock::empty(restCell.content->width());
        restCell.minHeight = 0;
    }
    if (!anyRest || (!anyFirst && !room.atPageTop)) {
        return std::nullopt;  // nothing to gain; the caller moves the row on or cuts it into bands
    }
    return std::make_pair(std::move(first), std::move(rest));
}

double TableBlock::spannedHeight(std::size_t row, int span) const
{
    const std::span<const Row> rows = this->rows();
    double height = 0;
    for (std::size_t k = row; k < row + std::size_t(span) && k < rows.size(); ++k) {
        height += rows[k].height;
    }
    return height;
}

void TableBlock::paint(PaintContext& context, QPointF topLeft) const
{
    QPainter& painter = context.painter;
    // Backgrounds first, then contents, then frames, so that frames stay on top.
    for (int pass = 0; pass < 3; ++pass) {
        double top = topLeft.y();
        const std::span<const Row> rows = this->rows();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (const Cell& cell : rows[r].cells) {
                const QRectF rect(topLeft.x() + cell.x, top, cell.width, spannedHeight(r, cell.rowSpan));
                if (pass == 0 && cell.background.isValid()) {
                    painter.fillRect(rect, cell.background);
                } else if (pass == 1) {
                    const double spare = rect.height() - cell.padding.top - cell.padding.bottom - cell.content->height();
                    double y = rect.top() + cell.padding.top;
                    if (spare > 0 && cell.align != VAlign::Top) {
                        y += cell.align == VAlign::Middle ? spare / 2 : spare;
                    }
                    cell.content->paint(context, QPointF(rect.left() + cell.padding.left, y));
                } else if (pass == 2) {
                    cell.borders.paint(painter, rect);
                }
            }
            top += rows[r].height;
        }
    }
    outer_.paint(painter, QRectF(topLeft, QSizeF(width_, height_)));
}

}  // namespace Renderengine
