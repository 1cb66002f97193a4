#include "client/render/engine/layout/TextBlock.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace Renderengine {

namespace {

QStringList hardLines(const QString& text)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    normalized.replace(u'\t', u' ');
    // Captions of the document shells mark their line breaks with "||" ("Cena||netto").
    normalized.replace(QStringLiteral("||"), QStringLiteral("\n"));
    QStringList lines = normalized.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// Width without the blanks that end a wrapped line.
double visibleWidth(const FontInfo& font, const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line[end - 1].isSpace()) {
        --end;
    }
    return font.widthMm(end == line.size() ? line : line.left(end));
}

} // namespace

TextBlock::TextBlock(const Style& style, double width, std::vector<Line> lines)
    : Block(width, double(lines.size()) * style.lineMm), font_(style.font), color_(style.fontColor),
      align_(style.textAlign), lineMm_(style.lineMm), lines_(std::move(lines))
{
}

double TextBlock::alignedX(double lineWidth) const
{
    switch (align_) {
    case HAlign::Center:
        return (width_ - lineWidth) / 2;
    case HAlign::Right:
        return width_ - lineWidth;
    case HAlign::Left:
        break;
    }
    return 0;
}

std::shared_ptr<TextBlock> TextBlock::make(const QString& text, const Style& style, double width)
{
    const FontInfo& font = *style.font;
    std::vector<Line> lines;
    auto addLine = [&](const QString& line, double lineWidth) {
        lines.push_back({line, 0});
        lines.back().x = lineWidth; // aligned below, once the block knows its width
    };
    for (const QString& hard : hardLines(text)) {
        const double whole = visibleWidth(font, hard);
        if (whole <= width + Block::kEpsilon) {
            addLine(hard, whole);
            continue;
        }
        QTextLayout layout(hard, font.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 0.0) * FontInfo::kFontUnitsPerMm);
            const QString part = hard.mid(line.textStart(), line.textLength());
            addLine(part, visibleWidth(font, part));
        }
        layout.endLayout();
    }
    auto block = std::shared_ptr<TextBlock>(new TextBlock(style, width, std::move(lines)));
    for (Line& line : block->lines_) {
        line.x = block->alignedX(line.x);
    }
    return block;
}

std::shared_ptr<TextBlock> TextBlock::makeField(TextField field, const Style& style, double width)
{
    auto block = std::shared_ptr<TextBlock>(new TextBlock(style, width, {Line{}}));
    block->field_ = field;
    return block;
}

void TextBlock::setMinimumHeight(double height, VAlign align)
{
    const double linesHeight = double(lines_.size()) * lineMm_;
    if (height <= linesHeight) {
        return;
    }
    const double spare = height - linesHeight;
    linesTop_ = align == VAlign::Middle ? spare / 2 : align == VAlign::Bottom ? spare : 0;
    height_ = height;
}

double TextBlock::naturalWidth() const
{
    double widest = 0;
    for (const Line& line : lines_) {
        widest = std::max(widest, visibleWidth(*font_, line.text));
    }
    return widest;
}

Split TextBlock::splitInside(const Room& room) const
{
    std::size_t fits =
        std::size_t(std::max(0.0, std::floor((room.available - linesTop_ + kEpsilon) / lineMm_)));
    if (fits == 0 && room.atPageTop) {
        fits = 1;
    }
    if (fits == 0) {
        return {nullptr, shared_from_this()};
    }
    if (fits >= lines_.size()) {
        return {shared_from_this(), nullptr};
    }
    auto part = [this](std::size_t from, std::size_t to) {
        auto block = std::shared_ptr<TextBlock>(new TextBlock(*this));
        block->lines_.assign(lines_.begin() + std::ptrdiff_t(from), lines_.begin() + std::ptrdiff_t(to));
        block->linesTop_ = 0;
        block->height_ = double(to - from) * lineMm_;
        return block;
    };
    return {part(0, fits), part(fits, lines_.size())};
}

QString TextBlock::fieldText(const PaintContext& context) const
{
    switch (field_) {
    case TextField::PageNumber:
        return QString::number(context.pageNumber);
    case TextField::PageCount:
        return QString::number(context.pageCount);
    case TextField::Date:
        return context.now.toString(QStringLiteral("yyyy-MM-dd"));
    case TextField::Time:
        return context.now.toString(QStringLiteral("HH:mm"));
    case TextField::DateTime:
        return context.now.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case TextField::None:
        break;
    }
    return {};
}

void TextBlock::paint(PaintContext& context, QPointF topLeft) const
{
    QPainter& painter = context.painter;
    painter.setFont(font_->font);
    painter.setPen(color_);
    // Glyphs are drawn in font units; setting the transform per line is much cheaper than saving
    // and restoring the whole painter state (PDF output writes every state change).
    const QTransform base = painter.transform();
    const double scale = 1.0 / FontInfo::kFontUnitsPerMm;
    double top = topLeft.y() + linesTop_;
    for (const Line& line : lines_) {
        QString text = line.text;
        double x = line.x;
        if (field_ != TextField::None) {
            text = fieldText(context);
            x = alignedX(font_->widthMm(text));
        }
        if (!text.trimmed().isEmpty()) {
            painter.setTransform(QTransform(scale, 0, 0, scale, topLeft.x() + x, top + font_->ascentMm) *
                                 base);
            painter.drawText(QPointF(0, 0), text);
        }
        top += lineMm_;
    }
    painter.setTransform(base);
}

} // namespace Renderengine
