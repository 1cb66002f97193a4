#pragma once

#include "client/render/engine/layout/Block.h"
#include "client/render/engine/layout/BoxDecoration.h"
#include "client/render/engine/layout/PlacedBlock.h"

#include <QString>

#include <vector>

namespace Renderengine {

// The sheet: size and the padding around the flow, in mm.
struct PageSetup
{
    double width = 210;
    double height = 297;
    Edges padding;

    double contentWidth() const { return std::max(1.0, width - padding.left - padding.right); }
    double contentHeight() const { return std::max(1.0, height - padding.top - padding.bottom); }
};

// The body between two page breaks: its flow, and the absolutely placed blocks (sheet
// coordinates) that appear on every page the flow fills.
struct Section
{
    BlockPtr flow;
    std::vector<PlacedBlock> placed;
};

// A document laid out at the sheet's width, before it is cut into pages.
struct DocumentLayout
{
    QString title;
    PageSetup page;
    bool autoDimensions = false;  // the page takes the device's sheet
    std::vector<Section> sections;
};

}  // namespace Renderengine
