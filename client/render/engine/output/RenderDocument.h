#pragma once

#include "client/render/engine/layout/DocumentLayout.h"
#include "client/render/engine/style/FontCatalog.h"
#include "client/render/engine/layout/Paginator.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QSizeF>

#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace Renderengine {

// One markup document taken through the whole road: parse, style and lay out (load), paginate,
// and paint its pages with QPainter on page images, paged devices (printers) or PDF files. Every
// output paints the same pages from the same layout, measured with unhinted font metrics, so
// preview, print and PDF break alike.
//
// Units: the layout is in millimetres; painting takes the device's dots per inch. Needs a
// QGuiApplication (fonts); use from the GUI thread. Failures: load() gives false for markup with no
// `document`; writePdf() gives false and an error text when the file cannot be written, and leaves
// no partial file.
class RenderDocument
{
public:
    // Lays the markup out and paginates it. `deviceSheetMm` is the target's sheet, taken when the
    // page asks for autodimensions.
    bool load(const QByteArray& markup, std::optional<QSizeF> deviceSheetMm = std::nullopt);

    const QString& title() const { return layout_.title; }
    const PageSetup& page() const { return layout_.page; }
    int pageCount() const { return int(pages_.size()); }
    const DocumentLayout& layout() const { return layout_; }
    const std::vector<Page>& pages() const { return pages_; }

    // The moment date and time fields show; the time of load() unless set.
    void setNow(const QDateTime& now) { now_ = now; }

    // Paints page `index` (from 0) on a painter whose unit is the device dot at dpiX x dpiY,
    // the sheet's top-left corner at the painter's origin.
    void paintPage(QPainter& painter, int index, double dpiX, double dpiY) const;

    // The page as a white picture at `dpi`.
    QImage pageImage(int index, double dpi) const;

    // Paints pages first..last (from 0, inclusive) onto a paged device, one sheet each. The device's
    // origin must be the sheet's corner (a QPrinter in full-page mode, a QPdfWriter without
    // margins).
    void print(QPagedPaintDevice& device, int first, int last) const;

    // The whole document as a PDF file with vector text and embedded fonts.
    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    FontCatalog fonts_;
    DocumentLayout layout_;
    std::vector<Page> pages_;
    QDateTime now_;
};

}  // namespace Renderengine
