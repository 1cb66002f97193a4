#pragma once

#include <QPixmap>
#include <QSize>

#include <string_view>

// The schematic sample invoice of each calculation method (NETINVOICECHART, GROSSINVOICECHART,
// MIXEDINVOICECHART), drawn at a size for a device pixel ratio; the columns each method sums are
// marked. A null pixmap for another name. GUI thread only.
namespace Clientdocuments {

QPixmap InvoiceModeChart(std::string_view resourceName, QSize size, qreal devicePixelRatio);

} // namespace Clientdocuments
