#pragma once

#include "client/render/engine/layout/DocumentLayout.h"
#include "client/render/engine/style/StyleResolver.h"

#include <QHash>
#include <QImage>
#include <QSizeF>

#include <optional>

namespace Renderengine {

class TableBlock;

// Turns a parsed document into blocks: resolves styles (page -> body -> table -> row -> cell ->
// paragraph, classes under explicit attributes), sizes boxes, breaks text into lines, lays out
// tables and places absolute boxes. Unknown elements and attributes are ignored. Uses the caller's
// FontCatalog (GUI thread).
class LayoutBuilder
{
public:
    // `deviceSheetMm` is the sheet of the target device, used when the page asks for
    // autodimensions.
    explicit LayoutBuilder(FontCatalog& fonts, std::optional<QSizeF> deviceSheetMm = std::nullopt);

    DocumentLayout build(const MarkupNode& document);

private:
    // The box absolutely placed blocks are positioned in.
    struct Reference
    {
        double width = 0;
        double height = 0;
        double rightPadding = 0;
    };

    struct Flow
    {
        std::vector<BlockPtr> blocks;
        std::vector<const MarkupNode*> placed;
    };

    static bool isPlaced(const MarkupNode& node);
    Flow collectFlow(const MarkupNode& container, const Style& style, double width, double heightHint);
    BlockPtr buildStack(const MarkupNode& container, const Style& style, double width, std::optional<double> fixedHeight,
                        double heightHint);
    std::vector<PlacedBlock> placeAll(const std::vector<const MarkupNode*>& nodes, const Style& style,
                                      const Reference& reference);
    PlacedBlock place(const MarkupNode& node, const Style& parent, const Reference& reference);

    BlockPtr buildBlock(const MarkupNode& node, ElementAttributes attributes, const Style& parent,
                        double containerWidth, double heightHint);
    BlockPtr buildImage(const ElementAttributes& attributes, const Style& style, double containerWidth,
                        double heightHint);
    BlockPtr buildShape(const MarkupNode& node, const ElementAttributes& attributes, const Style& style,
                        double containerWidth);
    BlockPtr buildTable(const MarkupNode& node, const ElementAttributes& attributes, const Style& style,
                        double width);
    QImage loadImage(const QString& path);

    FontCatalog& fonts_;
    std::optional<QSizeF> deviceSheetMm_;
    std::optional<StyleResolver> resolver_;
    PageSetup page_;
    QHash<QString, QImage> images_;
};

}  // namespace Renderengine
