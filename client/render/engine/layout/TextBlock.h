#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/style/Style.h"

#include <QString>

#include <vector>

namespace Renderengine {

// Values a text field shows; they are filled in while a page is painted.
enum class TextField { None, PageNumber, PageCount, Date, Time, DateTime };

// A run of text broken into lines of one font: paragraphs, `text` elements and text fields.
// Splits between lines; the first line always goes where a page starts.
class TextBlock final : public Block
{
public:
    struct Line
    {
        QString text;
        double x = 0;  // offset of the aligned line in the block
    };

    // Breaks `text` into lines of at most `width` (hard breaks at CR LF, CR or LF; a trailing break
    // does not start an empty line). Lines wider than the width (a long word) break anywhere.
    static std::shared_ptr<TextBlock> make(const QString& text, const Style& style, double width);

    // A field: one line whose text is known only while painting.
    static std::shared_ptr<TextBlock> makeField(TextField field, const Style& style, double width);

    // Extends the block to at least `height`, the lines placed by `align` within it.
    void setMinimumHeight(double height, VAlign align);

    // The widest line (to size boxes that have no width of their own).
    double naturalWidth() const;

    const std::vector<Line>& lines() const { return lines_; }

    void paint(PaintContext& context, QPointF topLeft) const override;

protected:
    Split splitInside(const Room& room) const override;

private:
    TextBlock(const Style& style, double width, std::vector<Line> lines);

    QString fieldText(const PaintContext& context) const;
    double alignedX(double lineWidth) const;

    std::shared_ptr<const FontInfo> font_;
    QColor color_;
    HAlign align_;
    double lineMm_;
    double linesTop_ = 0;
    TextField field_ = TextField::None;
    std::vector<Line> lines_;
};

}  // namespace Renderengine
