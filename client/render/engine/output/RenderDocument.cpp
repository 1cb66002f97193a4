#include "client/render/engine/output/RenderDocument.h"

#include "client/render/engine/layout/LayoutBuilder.h"
#include "client/render/engine/style/MarkupParser.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace Renderengine {

bool RenderDocument::load(const QByteArray& markup, std::optional<QSizeF> deviceSheetMm)
{
    layout_ = {};
    pages_.clear();
    const auto document = MarkupParser::parse(markup);
    if (!document) {
        return false;
    }
    layout_ = LayoutBuilder(fonts_, deviceSheetMm).build(*document);
    pages_ = Paginator::paginate(layout_);
    now_ = QDateTime::currentDateTime();
    return true;
}

void RenderDocument::paintPage(QPainter& painter, int index, double dpiX, double dpiY) const
{
    if (index < 0 || index >= pageCount()) {
        return;
    }
    const Page& page = pages_[std::size_t(index)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpiX / 25.4, dpiY / 25.4);
    PaintContext context{painter, index + 1, pageCount(), now_};
    if (page.flow) {
        page.flow->paint(context, QPointF(layout_.page.padding.left, layout_.page.padding.top));
    }
    if (page.section < layout_.sections.size()) {
        for (const PlacedBlock& placed : layout_.sections[page.section].placed) {
            placed.paint(context, QPointF(0, 0));
        }
    }
    painter.restore();
}

QImage RenderDocument::pageImage(int index, double dpi) const
{
    const QSize size(std::max(1, int(layout_.page.width * dpi / 25.4)), std::max(1, int(layout_.page.height * dpi / 25.4)));
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;  // too large for memory: no picture rather than a crash
    }
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index, dpi, dpi);
    painter.end();
    return image;
}

void RenderDocument::print(QPagedPaintDevice& device, int first, int last) const
{
    QPainter painter(&device);
    for (int index = std::max(0, first); index <= std::min(last, pageCount() - 1); ++index) {
        if (index > std::max(0, first)) {
            device.newPage();
        }
        paintPage(painter, index, device.logicalDpiX(), device.logicalDpiY());
    }
    painter.end();
}

bool RenderDocument::writePdf(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        const double width = layout_.page.width;
        const double height = layout_.page.height;
        const QPageSize size(QSizeF(std::min(width, height), std::max(width, height)), QPageSize::Millimeter);
        writer.setPageLayout(QPageLayout(size, width > height ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        writer.setResolution(1200);
        writer.setTitle(layout_.title);
        print(writer, 0, pageCount() - 1);
    }
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace Renderengine
