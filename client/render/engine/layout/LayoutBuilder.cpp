/*
 * Turns a markup tree into sections of laid-out blocks, measured in millimetres, before anything
 * is cut into pages. build() creates the style resolver and settles the sheet size first, because
 * the other methods read styles through that resolver. It then walks the body, and buildBlock(),
 * buildStack() and buildTable() call each other down through nested divs and cells, passing on the
 * derived style and the width available. Absolutely placed elements leave the flow and go through
 * place(), which hands them to buildBlock() with their position and width worked out.
 */
#include "client/render/engine/layout/LayoutBuilder.h"

#include "client/render/engine/layout/BoxBlock.h"
#include "client/render/engine/layout/ImageBlock.h"
#include "client/render/engine/layout/ShapeBlock.h"
#include "client/render/engine/layout/StackBlock.h"
#include "client/render/engine/layout/TableBlock.h"
#include "client/render/engine/layout/TextBlock.h"

#include <QImageReader>

namespace Renderengine {

namespace {

constexpr double kMinSheetMm = 5;
constexpr double kMaxSheetMm = 2000;

const QString kPosition = QStringLiteral("position");
const QString kWidth = QStringLiteral("width");
const QString kHeight = QStringLiteral("height");

// Values go from general to specific: the edges passed in, then the plain prefix for all four
// sides, then each side's own attribute. Incoming edges of 1 mm with a prefix of 2 mm and a top of
// 0 end as top 0 and 2 on the other sides.
Edges readEdges(const ElementAttributes& attributes, const QString& prefix, const LengthBasis& basis, Edges edges)
{
    if (const auto all = attributes.length(prefix, basis)) {
        edges = {*all, *all, *all, *all};
    }
    edges.top = attributes.length(prefix + QStringLiteral("-top"), basis, edges.top);
    edges.right = attributes.length(prefix + QStringLiteral("-right"), basis, edges.right);
    edges.bottom = attributes.length(prefix + QStringLiteral("-bottom"), basis, edges.bottom);
    edges.left = attributes.length(prefix + QStringLiteral("-left"), basis, edges.left);
    return edges;
}

// Frame sides from `<prefix>`, `<prefix>-top` and so on; styles from `borderstyle-<side>`.
Borders readBorders(const ElementAttributes& attributes, const QString& prefix, const LengthBasis& basis,
                    const QColor& color, Borders borders)
{
    // The incoming widths serve as fallbacks, so a row or cell keeps the frame of the level above
    // on sides it does not mention.
    const Edges widths = readEdges(attributes, prefix,
                                   basis, {borders.top.width, borders.right.width, borders.bottom.width, borders.left.width});
    // These three arrays must list the sides in the same order, as one index runs through them.
    BorderSide* sides[] = {&borders.top, &borders.right, &borders.bottom, &borders.left};
    const double values[] = {widths.top, widths.right, widths.bottom, widths.left};
    const char* names[] = {"top", "right", "bottom", "left"};
    for (int i = 0; i < 4; ++i) {
        sides[i]->width = std::max(0.0, values[i]);
        // The colour is replaced even where the width is inherited, while the pen style changes
        // only where an attribute gives one.
        sides[i]->color = color;
        const QString style = attributes.value(QStringLiteral("borderstyle-") + QLatin1String(names[i]));
        if (!style.isEmpty()) {
            sides[i]->style = penStyleOf(style);
        }
    }
    return borders;
}

// The transparent flag wins over a colour. Both that and a missing colour give an invalid QColor,
// for which BoxBlock::paint() fills nothing.
QColor backgroundOf(const ElementAttributes& attributes)
{
    if (attributes.flag(QStringLiteral("transparent")).value_or(false)) {
        return {};
    }
    return attributes.color(QStringLiteral("bcgcolor")).value_or(QColor());
}

TextField fieldOf(const QString& fillType)
{
    const QString type = fillType.trimmed().toLower();
    if (type == u"pagenum") return TextField::PageNumber;
    if (type == u"pagecount") return TextField::PageCount;
    if (type == u"date") return TextField::Date;
    if (type == u"time") return TextField::Time;
    if (type == u"datetime") return TextField::DateTime;
    return TextField::None;
}

// The unit is optional, so 90deg and 90 both give 90; text that is not a number gives 0, no
// rotation.
double rotationOf(const QString& value)
{
    QString text = value.trimmed().toLower();
    if (text.endsWith(QStringLiteral("deg"))) {
        text.chop(3);
    }
    bool ok = false;
    const double degrees = text.toDouble(&ok);
    return ok ? degrees : 0;
}

// Centring ignores the margins. A 40 mm box in a 100 mm container with a right margin of 5 starts
// at 30 when centred and at 55 when aligned right.
double alignedOffset(HAlign align, double containerWidth, double boxWidth, const Edges& margin)
{
    switch (align) {
    case HAlign::Center:
        return (containerWidth - boxWidth) / 2;
    case HAlign::Right:
        return containerWidth - margin.right - boxWidth;
    case HAlign::Left:
        break;
    }
    return margin.left;
}

// Text runs straight inside a cell or div read as a paragraph; blank runs between elements do not.
bool isBlankRun(const QString& text)
{
    return text.trimmed().isEmpty();
}

}  // namespace

LayoutBuilder::LayoutBuilder(FontCatalog& fonts, std::optional<QSizeF> deviceSheetMm)
    : fonts_(fonts), deviceSheetMm_(deviceSheetMm)
{
}

bool LayoutBuilder::isPlaced(const MarkupNode& node)
{
    return node.attribute(kPosition).trimmed().toLower() == u"absolute";
}

DocumentLayout LayoutBuilder::build(const MarkupNode& document)
{
    DocumentLayout layout;
    const MarkupNode* head = document.child(QStringLiteral("head"));
    if (head != nullptr) {
        if (const MarkupNode* title = head->child(QStringLiteral("title"))) {
            layout.title = title->textContent();
        }
    }
    // Replaces the resolver of an earlier build, so one document's styles do not carry over to the
    // next. It has to come before any attributesOf() or derive() call.
    resolver_.emplace(head ? head->child(QStringLiteral("style")) : nullptr, fonts_);

    Style base;
    resolver_->resolveFont(base);
    const MarkupNode* pageNode = document.child(QStringLiteral("page"));
    const MarkupNode empty;
    // A missing page element is read as an empty one, so that the defaults of 210 by 297 mm apply.
    const ElementAttributes pageAttributes = resolver_->attributesOf(pageNode ? *pageNode : empty);
    const Style pageStyle = resolver_->derive(base, pageAttributes);
    // The sheet's width is not known yet, so the page's own lengths are measured against the
    // default 210.
    const LengthBasis pageBasis{pageStyle.lineMm, 210};
    // Sheets from a few millimetres to two metres; anything else is a damaged value.
    page_.width = std::clamp(pageAttributes.length(kWidth, pageBasis, 210), kMinSheetMm, kMaxSheetMm);
    page_.height = std::clamp(pageAttributes.length(kHeight, pageBasis, 297), kMinSheetMm, kMaxSheetMm);
    layout.autoDimensions = pageAttributes.flag(QStringLiteral("autodimensions")).value_or(false);
    // Without a device sheet the written size stays in force, though the flag is still passed on
    // in the layout.
    if (layout.autoDimensions && deviceSheetMm_) {
        page_.width = std::clamp(deviceSheetMm_->width(), kMinSheetMm, kMaxSheetMm);
        page_.height = std::clamp(deviceSheetMm_->height(), kMinSheetMm, kMaxSheetMm);
    }
    // Padding is read after the device sheet may have replaced the size, because its basis is the
    // final sheet width.
    page_.padding = readEdges(pageAttributes, QStringLiteral("padding"), {pageStyle.lineMm, page_.width}, {});
    layout.page = page_;

    const MarkupNode* body = document.child(QStringLiteral("body"));
    // The title and page are already filled in here; a document without a body returns them with
    // no sections.
    if (body == nullptr) {
        return layout;
    }
    const Style bodyStyle = resolver_->derive(pageStyle, resolver_->attributesOf(*body));
    // Blocks placed at body level refer to the whole sheet, not to the padded area; the right
    // padding only limits their default width.
    const Reference sheet{page_.width, page_.height, page_.padding.right};
    const double width = page_.contentWidth();

    // Each page break at the body's level starts a section with absolute boxes of its own.
    Section section;
    std::vector<BlockPtr> blocks;
    // Runs at each page break and once after the loop, so two breaks give three sections, and an
    // empty body still gives one with an empty flow. The resets are needed because the standard
    // does not promise that a moved-from vector is empty.
    auto finishSection = [&] {
        section.flow = std::make_shared<StackBlock>(width, std::move(blocks));
        layout.sections.push_back(std::move(section));
        section = {};
        blocks.clear();
    };
    for (const auto& child : body->children) {
        if (child->isText()) {
            if (!isBlankRun(child->text)) {
                blocks.push_back(TextBlock::make(child->text.trimmed(), bodyStyle, width));
            }
        } else if (child->name == u"pagebreak") {
            finishSection();
        } else if (isPlaced(*child)) {
            section.placed.push_back(place(*child, bodyStyle, sheet));
        } else if (BlockPtr block = buildBlock(*child, resolver_->attributesOf(*child), bodyStyle, width,
                                               page_.contentHeight())) {
            blocks.push_back(std::move(block));
        }
    }
    finishSection();
    return layout;
}

// Placed elements are only gathered here, as pointers into the markup tree, because their
// reference height may depend on the flow, which is complete only after the loop. The tree must
// outlive the returned Flow.
LayoutBuilder::Flow LayoutBuilder::collectFlow(const MarkupNode& container, const Style& style, double width,
                                               double heightHint)
{
    Flow flow;
    for (const auto& child : container.children) {
        if (child->isText()) {
            if (!isBlankRun(child->text)) {
                flow.blocks.push_back(TextBlock::make(child->text.trimmed(), style, width));
            }
        } else if (child->name == u"pagebreak") {
            // Below the body level a page break becomes a block within the flow and starts no
            // section.
            flow.blocks.push_back(std::make_shared<PageBreakBlock>());
        } else if (isPlaced(*child)) {
            flow.placed.push_back(child.get());
        } else if (BlockPtr block = buildBlock(*child, resolver_->attributesOf(*child), style, width, heightHint)) {
            flow.blocks.push_back(std::move(block));
        }
    }
    return flow;
}

BlockPtr LayoutBuilder::buildStack(const MarkupNode& container, const Style& style, double width,
                                   std::optional<double> fixedHeight, double heightHint)
{
    // A fixed height takes the place of the caller's hint, so that a picture fitted to its parent
    // fills this container and not the page.
    Flow flow = collectFlow(container, style, width, fixedHeight.value_or(heightHint));
    if (flow.placed.empty()) {
        if (flow.blocks.size() == 1 && !fixedHeight) {
            return flow.blocks.front();
        }
        return std::make_shared<StackBlock>(width, std::move(flow.blocks));
    }
    double contentHeight = 0;
    for (const BlockPtr& block : flow.blocks) {
        contentHeight += block->height();
    }
    // Without a fixed height, placed children refer to the height of the flow: blocks of 20 and 30
    // mm give 50, so a top of -10 lands at 40. The placed children add nothing to that sum.
    const Reference reference{width, fixedHeight.value_or(contentHeight), 0};
    return std::make_shared<StackBlock>(width, std::move(flow.blocks), placeAll(flow.placed, style, reference));
}

std::vector<PlacedBlock> LayoutBuilder::placeAll(const std::vector<const MarkupNode*>& nodes, const Style& style,
                                                 const Reference& reference)
{
    std::vector<PlacedBlock> placed;
    placed.reserve(nodes.size());
    for (const MarkupNode* node : nodes) {
        placed.push_back(place(*node, style, reference));
    }
    return placed;
}

// Negative coordinates count from the reference's right or bottom edge, unless the element asks
// for "crossing" coordinates, which may reach over its left or top edge.
PlacedBlock LayoutBuilder::place(const MarkupNode& node, const Style& parent, const Reference& reference)
{
    ElementAttributes attributes = resolver_->attributesOf(node);
    // This style is used here only to measure lengths. buildBlock() gets the parent style further
    // down, because it derives from the same attributes itself and would otherwise apply them
    // twice.
    const Style style = resolver_->derive(parent, attributes);
    const LengthBasis basis{style.lineMm, reference.width};
    const bool crossing =
        attributes.value(QStringLiteral("negativecoordinatesmode")).trimmed().toLower() == u"crossing";
    double left = attributes.length(QStringLiteral("left"), basis, 0);
    double top = attributes.length(QStringLiteral("top"), basis, 0);
    if (!crossing) {
        left = left < 0 ? reference.width + left : left;
        top = top < 0 ? reference.height + top : top;
    }
    // Shapes and images without a width follow the size rules of buildShape() and buildImage(), so
    // no default is forced on them.
    const bool shape = node.name == u"line" || node.name == u"ellipse" || node.name == u"img";
    std::optional<double> width = attributes.length(kWidth, basis);
    if (!width && !shape) {
        // The default width runs from the left edge to the right padding. In a reference of 210
        // with padding 10, a left of 30 gives 170, and a left of -50, turned into 160 above, gives
        // 40. If less than 1 mm remains, the full reference width is taken.
        width = reference.width - std::max(0.0, left) - reference.rightPadding;
        if (*width < 1) {
            width = reference.width;
        }
    }
    if (width) {
        // The width is written back in plain millimetres. buildBlock() gets this same width as its
        // container, so a relative width left in place would be resolved a second time, against
        // the already reduced value.
        attributes.set(kWidth, QString::number(*width, 'f', 6) + QStringLiteral("mm"));
    }
    // The position is already fixed by left and top; any other alignment could shift the block
    // again inside its container.
    attributes.set(QStringLiteral("align"), QStringLiteral("left"));
    PlacedBlock placed;
    placed.position = QPointF(left, top);
    placed.rotation = rotationOf(attributes.value(QStringLiteral("rotation")));
    placed.block = buildBlock(node, attributes, parent, width.value_or(reference.width), reference.height);
    // Unknown elements come back as null; an empty stack stands in for them, so that the
    // PlacedBlock still has a block.
    if (!placed.block) {
        placed.block = StackBlock::empty(0);
    }
    return placed;
}

// Works from the outside in: margins, box width, inner width, then the content laid out at that
// inner width. The attributes are a parameter and not read from the node, because place() changes
// them beforehand. Callers must check for null, the result for an unknown element.
BlockPtr LayoutBuilder::buildBlock(const MarkupNode& node, ElementAttributes attributes, const Style& parent,
                                   double containerWidth, double heightHint)
{
    const QString& name = node.name;
    const bool text = name == u"p" || name == u"text" || name == u"textfield";
    const bool div = name == u"div";
    const bool table = name == u"table";
    if (!text && !div && !table) {
        Style style = resolver_->derive(parent, attributes);
        if (name == u"img") {
            return buildImage(attributes, style, containerWidth, heightHint);
        }
        if (name == u"line" || name == u"ellipse") {
            return buildShape(node, attributes, style, containerWidth);
        }
        return nullptr;  // unknown elements are ignored
    }
    const Style style = resolver_->derive(parent, attributes);
    const LengthBasis basis{style.lineMm, containerWidth};
    BoxBlock::Geometry geometry;
    geometry.margin = readEdges(attributes, QStringLiteral("margin"), basis, {});
    geometry.padding = readEdges(attributes, QStringLiteral("padding"), basis, {});
    // buildTable() reads the same border attributes for the table's outer frame; reading them here
    // too would give the table a second one.
    if (!table) {
        geometry.borders = readBorders(attributes, QStringLiteral("border"), basis, style.borderColor, {});
    }
    geometry.background = backgroundOf(attributes);
    // Margins reduce only the default width: in a 100 mm container with side margins of 10 the box
    // gets 80, while a written width is taken as it stands.
    const double defaultWidth = containerWidth - geometry.margin.left - geometry.margin.right;
    geometry.boxWidth = std::max(0.0, attributes.length(kWidth, basis, defaultWidth));
    geometry.offsetX = alignedOffset(parseHAlign(attributes.value(QStringLiteral("align"))).value_or(HAlign::Left),
                                     containerWidth, geometry.boxWidth, geometry.margin);
    // A fixed height would make BoxBlock::splitInside() refuse to split, so a table does not get
    // one and can continue on the next page.
    if (!table) {
        geometry.fixedHeight = attributes.length(kHeight, basis);
    }
    // The flag is optional, and only an explicit false compares equal to false; an absent
    // attribute leaves the box breakable.
    geometry.keepWhole = attributes.flag(QStringLiteral("breakable")) == false;
    geometry.contentAlign = style.vAlign;
    const double innerWidth = std::max(0.0, geometry.boxWidth - geometry.padding.left - geometry.padding.right);
    // A fixed height includes the padding: 50 mm with 5 above and 5 below leaves 40 for the
    // content.
    const std::optional<double> innerHeight =
        geometry.fixedHeight ? std::optional<double>(std::max(0.0, *geometry.fixedHeight - geometry.padding.top -
                                                                       geometry.padding.bottom))
                             : std::nullopt;

    BlockPtr content;
    if (name == u"textfield") {
        content = TextBlock::makeField(fieldOf(attributes.value(QStringLiteral("filltype"))), style, innerWidth);
    } else if (text) {
        content = TextBlock::make(node.textContent(), style, innerWidth);
    } else if (div) {
        // A text that asks for vertical alignment is placed within the div's fixed height.
        for (const auto& child : node.children) {
            if (!child->isText()) {
                const auto align = parseVAlign(child->attribute(QStringLiteral("valign")));
                if (align && innerHeight && geometry.contentAlign == VAlign::Top) {
                    geometry.contentAlign = *align;
                }
                // Only the first element child is asked; text before it is passed over and later
                // elements have no say.
                break;
            }
        }
        content = buildStack(node, style, innerWidth, innerHeight, heightHint);
    } else {
        content = buildTable(node, attributes, style, innerWidth);
    }
    // A table keeps its box in any case. The content alignment is not tested because it has an
    // effect only under a fixed height, which is. Comparing widths exactly works for the default
    // width, since subtracting zero margins leaves the container width unchanged.
    const bool plain = !table && geometry.margin.top == 0 && geometry.margin.bottom == 0 &&
                       geometry.padding.top == 0 && geometry.padding.bottom == 0 && geometry.padding.left == 0 &&
                       geometry.offsetX == 0 && !geometry.background.isValid() && !geometry.fixedHeight &&
                       !geometry.keepWhole && !geometry.borders.top.visible() && !geometry.borders.left.visible() &&
                       !geometry.borders.right.visible() && !geometry.borders.bottom.visible() &&
                       geometry.boxWidth == containerWidth;
    if (plain) {
        return content;  // most paragraphs and cells: no box to draw
    }
    return std::make_shared<BoxBlock>(containerWidth, geometry, content);
}

QImage LayoutBuilder::loadImage(const QString& path)
{
    const auto found = images_.constFind(path);
    if (found != images_.cend()) {
        return *found;
    }
    QImageReader reader(path);
    // Has to be set before read(), which then turns the pixels according to the orientation stored
    // in the file.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // Failed reads are stored too, as null images, so an unreadable path is tried once and not at
    // each use.
    images_.insert(path, image);
    return image;
}

BlockPtr LayoutBuilder::buildImage(const ElementAttributes& attributes, const Style& style, double containerWidth,
                                   double heightHint)
{
    const QImage image = loadImage(attributes.value(QStringLiteral("src")));
    const LengthBasis basis{style.lineMm, containerWidth};
    // An image without a stored resolution counts as 96 dots per inch, about 3780 per metre, so
    // 378 pixels come to about 100 mm.
    const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96 / 0.0254;
    const double naturalW = image.isNull() ? 0 : image.width() * 1000.0 / dpmX;
    const double naturalH = image.isNull() ? 0 : image.height() * 1000.0 / dpmY;
    std::optional<double> w = attributes.length(kWidth, basis);
    std::optional<double> h = attributes.length(kHeight, basis);
    // One given side sets the other in proportion: a natural size of 100 by 50 with a width of 40
    // gets a height of 20. With both given, the picture may be stretched. An unreadable image has
    // no proportions, so its missing side becomes 0.
    if (w && !h) h = naturalW > 0 ? *w * naturalH / naturalW : 0;
    if (h && !w) w = naturalH > 0 ? *h * naturalW / naturalH : 0;
    double width = w.value_or(naturalW);
    double height = h.value_or(naturalH);
    const bool fit = attributes.value(QStringLiteral("proportions")).trimmed().toLower() == u"fittoparent";
    // Table cells pass a hint of 0; the huge value then leaves the width as the deciding limit.
    const double areaHeight = fit && heightHint > 0 ? heightHint : 1e9;
    if (fit && naturalW > 0 && naturalH > 0) {
        // The smaller factor keeps the picture within both limits and overrides a written size.
        // For 100 by 50 in an area of 80 by 30 the factors are 0.8 and 0.6, giving 60 by 30. Small
        // pictures are enlarged by the same rule.
        const double scale = std::min(containerWidth / naturalW, areaHeight / naturalH);
        width = naturalW * scale;
        height = naturalH * scale;
    } else if (width > containerWidth && width > 0) {
        // The height must change first, while width still holds the old value: 200 by 100 in a
        // container of 150 becomes 150 by 75.
        height *= containerWidth / width;
        width = containerWidth;
    }
    const double x = alignedOffset(parseHAlign(attributes.value(QStringLiteral("align"))).value_or(HAlign::Left),
                                   containerWidth, width, {});
    double blockHeight = height;
    double y = 0;
    const VAlign valign = parseVAlign(attributes.value(QStringLiteral("valign"))).value_or(VAlign::Top);
    // The block takes the whole hinted height and the picture moves inside it: 30 mm high within
    // 60, it starts at 15 for Middle and at 30 for bottom alignment.
    if (fit && heightHint > 0 && valign != VAlign::Top) {
        blockHeight = heightHint;
        y = valign == VAlign::Middle ? (heightHint - height) / 2 : heightHint - height;
    }
    const bool smooth = attributes.value(QStringLiteral("scaling")).trimmed().toLower() != u"fast";
    return std::make_shared<ImageBlock>(containerWidth, blockHeight, image, QRectF(x, y, width, height), smooth);
}

BlockPtr LayoutBuilder::buildShape(const MarkupNode& node, const ElementAttributes& attributes, const Style& style,
                                   double containerWidth)
{
    const LengthBasis basis{style.lineMm, containerWidth};
    const double width = attributes.length(kWidth, basis, containerWidth);
    const QPointF from(attributes.length(QStringLiteral("x1"), basis, 0), attributes.length(QStringLiteral("y1"), basis, 0));
    // With no coordinates given, the two points span the full width at height 0, which makes a
    // horizontal line.
    const QPointF to(attributes.length(QStringLiteral("x2"), basis, width), attributes.length(QStringLiteral("y2"), basis, 0));
    BorderSide pen;
    pen.width = std::max(0.0, attributes.length(QStringLiteral("pensize"), basis, kMmPerPixel));
    pen.color = attributes.color(QStringLiteral("pencolor")).value_or(style.fontColor);
    pen.style = penStyleOf(attributes.value(QStringLiteral("penstyle")));
    // The default height reaches the lower point plus the pen width: ends at 0 and 10 with a 1 mm
    // pen reserve 11 mm in the flow.
    const double height = attributes.length(kHeight, basis, std::max(from.y(), to.y()) + pen.width);
    const double x = alignedOffset(parseHAlign(attributes.value(QStringLiteral("align"))).value_or(HAlign::Left),
                                   containerWidth, width, {});
    const auto kind = node.name == u"ellipse" ? ShapeBlock::Kind::Ellipse : ShapeBlock::Kind::Line;
    return std::make_shared<ShapeBlock>(kind, containerWidth, height, x, from, to, pen);
}

// Works in three passes: cells onto the grid, column widths, cell contents. The order is needed
// because the column count follows from the spans, and a cell's text can be laid out only once its
// width is known.
BlockPtr LayoutBuilder::buildTable(const MarkupNode& node, const ElementAttributes& attributes, const Style& style,
                                   double width)
{
    // Columns as written, then the cells placed on the grid past the ones that rowspans cover.
    std::vector<const MarkupNode*> columns;
    if (const MarkupNode* columnsNode = node.child(QStringLiteral("columns"))) {
        for (const auto& col : columnsNode->children) {
            if (col->name == u"col") {
                columns.push_back(col.get());
            }
        }
    }
    struct Placement
    {
        const MarkupNode* cell;
        int column;
        int colSpan;
        int rowSpan;
    };
    std::vector<const MarkupNode*> rowNodes;
    for (const auto& child : node.children) {
        if (child->name == u"trow") {
            rowNodes.push_back(child.get());
        }
    }
    std::vector<std::vector<Placement>> grid(rowNodes.size());
    std::vector<std::vector<bool>> covered(rowNodes.size());
    int columnCount = int(columns.size());
    // Rows of covered grow on demand, so a column past the end counts as free.
    auto isCovered = [&](std::size_t r, int c) { return std::size_t(c) < covered[r].size() && covered[r][std::size_t(c)]; };
    for (std::size_t r = 0; r < rowNodes.size(); ++r) {
        int column = 0;
        for (const auto& cell : rowNodes[r]->children) {
            if (cell->name != u"tcell") {
                continue;
            }
            // If the first cell of row 0 has a rowspan of 2, column 0 is taken in row 1, whose
            // first cell then moves to column 1.
            while (isCovered(r, column)) {
                ++column;
            }
            // A missing or unreadable span reads as 0, which the clamp turns into 1; the upper
            // bound limits how far a damaged value can widen the grid.
            const int colSpan = std::clamp(cell->attribute(QStringLiteral("colspan")).toInt(), 1, 1000);
            const int rowSpan = std::clamp(cell->attribute(QStringLiteral("rowspan")).toInt(), 1, 1000);
            grid[r].push_back({cell.get(), column, colSpan, rowSpan});
            for (std::size_t k = r; k < rowNodes.size() && k < r + std::size_t(rowSpan); ++k) {
                if (covered[k].size() < std::size_t(column + colSpan)) {
                    covered[k].resize(std::size_t(column + colSpan), false);
                }
                for (int c = column; c < column + colSpan; ++c) {
                    covered[k][std::size_t(c)] = true;
                }
            }
            column += colSpan;
            // Cells may need more columns than were declared; the extra ones have no written width
            // and are shared out as automatic columns.
            columnCount = std::max(columnCount, column);
        }
    }

    // Column widths: millimetres as written; percentages are shares of what the fixed columns
    // leave (so shares that add up to more or less than 100 still fill the table); columns
    // without a width share what the percentages leave.
    const LengthBasis basis{style.lineMm, width};
    std::vector<double> widths(std::size_t(columnCount), 0);
    // The value -1 marks a column without a percentage, so that a written 0% can be told apart.
    std::vector<double> percents(std::size_t(columnCount), -1);
    double fixed = 0;
    double percentSum = 0;
    int autoCount = 0;
    for (int c = 0; c < columnCount; ++c) {
        const QString value = std::size_t(c) < columns.size() ? columns[std::size_t(c)]->attribute(kWidth).trimmed() : QString();
        if (value.endsWith(u'%')) {
            percents[std::size_t(c)] = std::max(0.0, value.chopped(1).toDouble());
            percentSum += percents[std::size_t(c)];
        } else if (const auto mm = parseLengthMm(value, basis); mm && !value.isEmpty()) {
            widths[std::size_t(c)] = std::max(0.0, *mm);
            fixed += widths[std::size_t(c)];
        } else {
            ++autoCount;
        }
    }
    // Fixed columns keep their width even when they exceed the table; nothing is then left for the
    // others.
    const double free = std::max(0.0, width - fixed);
    // Beside automatic columns, percentages are taken of the whole table width, capped at what is
    // free. In a table of 200 with 50 fixed, 150 is free: two columns of 30% get 75 each on their
    // own, but 60 each beside an automatic column, which gets the remaining 30.
    const double percentTotal =
        autoCount == 0 ? free : std::min(free, percentSum * width / 100.0);
    for (int c = 0; c < columnCount; ++c) {
        if (percents[std::size_t(c)] >= 0) {
            widths[std::size_t(c)] = percentSum > 0 ? percentTotal * percents[std::size_t(c)] / percentSum : 0;
        } else if (widths[std::size_t(c)] == 0 && autoCount > 0) {
            widths[std::size_t(c)] = (free - percentTotal) / autoCount;
        }
    }
    // Running sums with one entry more than there are columns. Widths of 20, 30 and 50 give 0, 20,
    // 50 and 100, so a cell spanning the last two is 100 - 20 = 80 wide.
    std::vector<double> offsets(std::size_t(columnCount) + 1, 0);
    for (int c = 0; c < columnCount; ++c) {
        offsets[std::size_t(c) + 1] = offsets[std::size_t(c)] + widths[std::size_t(c)];
    }

    // Padding and frames pass down from table to row to cell, each level being the fallback of the
    // next. Table and row use the names cellpadding and cellborder, the cell itself plain padding
    // and border.
    const Edges tablePadding = readEdges(attributes, QStringLiteral("cellpadding"), basis, {});
    const Borders tableCellBorders =
        readBorders(attributes, QStringLiteral("cellborder"), basis, style.cellBorderColor, {});
    const Borders outer = readBorders(attributes, QStringLiteral("border"), basis, style.borderColor, {});
    const QColor tableBackground = backgroundOf(attributes);

    std::vector<TableBlock::Row> rows(rowNodes.size());
    for (std::size_t r = 0; r < rowNodes.size(); ++r) {
        const ElementAttributes rowAttributes = resolver_->attributesOf(*rowNodes[r]);
        const Style rowStyle = resolver_->derive(style, rowAttributes);
        const LengthBasis rowBasis{rowStyle.lineMm, width};
        const Edges rowPadding = readEdges(rowAttributes, QStringLiteral("cellpadding"), rowBasis, tablePadding);
        const Borders rowBorders =
            readBorders(rowAttributes, QStringLiteral("cellborder"), rowBasis, rowStyle.cellBorderColor, tableCellBorders);
        QColor rowBackground = backgroundOf(rowAttributes);
        // The flag is read again because backgroundOf() returns the same invalid colour for a
        // transparent row and for one without a colour; only the latter takes the table's.
        if (!rowBackground.isValid() && !rowAttributes.flag(QStringLiteral("transparent")).value_or(false)) {
            rowBackground = tableBackground;
        }
        for (const Placement& placement : grid[r]) {
            const MarkupNode* colNode =
                std::size_t(placement.column) < columns.size() ? columns[std::size_t(placement.column)] : nullptr;
            const MarkupNode emptyNode;
            const ElementAttributes colAttributes = resolver_->attributesOf(colNode ? *colNode : emptyNode);
            const ElementAttributes cellAttributes = resolver_->attributesOf(*placement.cell);
            // Styles go from row to column to cell, so a column's attributes are applied over the
            // row's. A spanning cell uses the column it starts in.
            const Style columnStyle = colNode ? resolver_->derive(rowStyle, colAttributes) : rowStyle;
            Style cellStyle = resolver_->derive(columnStyle, cellAttributes);
            // Set afresh from the cell, then the column, then Top, so that an alignment inherited
            // from the row, the table or an enclosing div does not reach the cell.
            cellStyle.vAlign = parseVAlign(cellAttributes.value(QStringLiteral("valign")))
                                   .value_or(parseVAlign(colAttributes.value(QStringLiteral("valign"))).value_or(VAlign::Top));
            const LengthBasis cellBasis{cellStyle.lineMm, width};

            TableBlock::Cell cell;
            const int lastColumn = std::min(columnCount, placement.column + placement.colSpan);
            cell.x = offsets[std::size_t(placement.column)];
            cell.width = offsets[std::size_t(lastColumn)] - cell.x;
            cell.padding = readEdges(cellAttributes, QStringLiteral("padding"), cellBasis, rowPadding);
            cell.borders = readBorders(cellAttributes, QStringLiteral("border"), cellBasis, cellStyle.cellBorderColor,
                                       rowBorders);
            if (cellAttributes.flag(QStringLiteral("transparent")).value_or(false)) {
                cell.background = QColor();
            } else {
                cell.background = cellAttributes.color(QStringLiteral("bcgcolor")).value_or(rowBackground);
            }
            cell.align = cellStyle.vAlign;
            cell.rowSpan = placement.rowSpan;
            cell.minHeight = cellAttributes.length(kHeight, cellBasis, 0);
            const double inner = std::max(0.0, cell.width - cell.padding.left - cell.padding.right);
            // No fixed height is passed; a written one travels as minHeight instead. Elements
            // placed inside the cell therefore refer to the height of its flow.
            cell.content = buildStack(*placement.cell, cellStyle, inner, std::nullopt, 0);
            rows[r].cells.push_back(std::move(cell));
        }
    }
    return TableBlock::make(width, std::move(rows), outer);
}

}  // namespace Renderengine
