#include "client/render/engine/output/DocRenderer.h"

#include "client/render/engine/style/MarkupParser.h"
#include "client/render/engine/output/RenderDocument.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Renderengine {

namespace {

struct RendererObject
{
    QByteArray markup;
    bool loaded = false;
    bool built = false;
    RenderDocument document;
    std::vector<QString> savedPages;
};

std::mutex registryMutex;
std::map<int, std::shared_ptr<RendererObject>> registry;
int nextIndex = 1;

std::shared_ptr<RendererObject> find(int index)
{
    const std::lock_guard lock(registryMutex);
    const auto found = registry.find(index);
    return found == registry.end() ? nullptr : found->second;
}

// Draws pages first..last (from 0) as the record asks: on the canvas, handing over to the page
// break callback between pages, and into page files.
bool renderPages(int index, RendererObject& object, DOCRENDER& record, int first, int last)
{
    const RenderDocument& document = object.document;
    QPaintDevice* canvas = record.hCanvas;
    QPainter painter;
    if (canvas != nullptr && !painter.begin(canvas)) {
        return false;
    }
    QDir folder(QString::fromUtf8(record.lpPageSaveDir ? record.lpPageSaveDir : ""));
    for (int page = first; page <= last; ++page) {
        if (page > first && record.lpPageBreakProc != nullptr) {
            PAGEBREAKPARAMS params;
            params.hCanvas = canvas;
            params.bSavePagesToFiles = record.bSavePagesToFiles;
            params.bPageFileFormat = record.bPageFileFormat;
            params.lpPageSaveDir = record.lpPageSaveDir;
            params.uRendObj = unsigned(index);
            if (!record.lpPageBreakProc(params)) {
                break;
            }
            if (params.hCanvas == canvas && canvas != nullptr) {
                if (auto* paged = dynamic_cast<QPagedPaintDevice*>(canvas)) {
                    paged->newPage();
                }
            } else {
                if (painter.isActive()) {
                    painter.end();
                }
                canvas = params.hCanvas;
                if (canvas != nullptr && !painter.begin(canvas)) {
                    return false;
                }
            }
        }
        if (canvas != nullptr) {
            const double dpiX = record.uResolution ? record.uResolution : canvas->logicalDpiX();
            const double dpiY = record.uResolution ? record.uResolution : canvas->logicalDpiY();
            document.paintPage(painter, page, dpiX, dpiY);
        }
        if (record.bSavePagesToFiles) {
            const QString path = folder.filePath(QStringLiteral("page-%1-%2.png").arg(index).arg(page + 1, 4, 10, QChar(u'0')));
            if (!document.pageImage(page, record.uResolution ? record.uResolution : 96).save(path, "PNG")) {
                return false;
            }
            object.savedPages.push_back(path);
        }
    }
    return true;
}

}  // namespace

void InitDocRenderer(const std::string& /*path*/)
{
}

int DocRend_CreateObject()
{
    const std::lock_guard lock(registryMutex);
    const int index = nextIndex++;
    registry.emplace(index, std::make_shared<RendererObject>());
    return index;
}

void DocRend_FreeObject(int index)
{
    const std::lock_guard lock(registryMutex);
    registry.erase(index);
}

bool DocRend_LoadXML(int index, DOCRENDER& record)
{
    const auto object = find(index);
    if (!object || (record.lpXMLBuffer == nullptr && record.nXMLBufferSize > 0)) {
        return false;
    }
    object->markup = QByteArray(record.lpXMLBuffer, qsizetype(record.nXMLBufferSize));
    object->loaded = MarkupParser::parse(object->markup) != nullptr;
    object->built = false;
    return object->loaded;
}

bool DocRend_BuildTree(int index, DOCRENDER& /*record*/)
{
    const auto object = find(index);
    if (!object || !object->loaded) {
        return false;
    }
    object->built = object->document.load(object->markup);
    return object->built;
}

bool DocRend_Paginate(int index, DOCRENDER& record)
{
    const auto object = find(index);
    if (!object || !object->built) {
        return false;
    }
    std::optional<QSizeF> sheet;
    if (record.hDevice != nullptr) {
        sheet = QSizeF(record.hDevice->widthMM(), record.hDevice->heightMM());
    } else if (record.uResolution > 0 && record.uPhysicalWidth > 0 && record.uPhysicalHeight > 0) {
        sheet = QSizeF(record.uPhysicalWidth * 25.4 / record.uResolution, record.uPhysicalHeight * 25.4 / record.uResolution);
    }
    // Only a page that takes the device's sheet needs laying out again.
    if (sheet && object->document.layout().autoDimensions) {
        return object->document.load(object->markup, sheet);
    }
    return true;
}

bool DocRend_Render(int index, DOCRENDER& record)
{
    const auto object = find(index);
    if (!object || !object->built) {
        return false;
    }
    object->savedPages.clear();
    return renderPages(index, *object, record, 0, object->document.pageCount() - 1);
}

bool DocRend_RenderRange(int index, DOCRENDER& record)
{
    const auto object = find(index);
    if (!object || !object->built) {
        return false;
    }
    const int count = object->document.pageCount();
    int first = 0;
    int last = count - 1;
    if (record.uFirstPage != 0 || record.uLastPage != 0) {
        first = std::max(1, int(record.uFirstPage)) - 1;
        last = std::min(count, int(record.uLastPage == 0 ? unsigned(count) : record.uLastPage)) - 1;
    }
    if (first > last) {
        return false;
    }
    object->savedPages.clear();
    return renderPages(index, *object, record, first, last);
}

unsigned DocRend_GetDocTitle(int index, char16_t* buffer, unsigned size)
{
    const auto object = find(index);
    if (!object || buffer == nullptr || size == 0) {
        return 0;
    }
    const QString& title = object->document.title();
    qsizetype count = std::min<qsizetype>(title.size(), qsizetype(size) - 1);
    if (count > 0 && title[count - 1].isHighSurrogate()) {
        --count;  // never half a character
    }
    std::memcpy(buffer, title.utf16(), std::size_t(count) * sizeof(char16_t));
    buffer[count] = u'\0';
    return unsigned(count);
}

unsigned DocRend_GetPageCount(int index)
{
    const auto object = find(index);
    return object && object->built ? unsigned(object->document.pageCount()) : 0;
}

unsigned DocRend_GetSavedPagesFileCount(int index)
{
    const auto object = find(index);
    return object ? unsigned(object->savedPages.size()) : 0;
}

bool DocRend_GetSavedPagesFiles(int index, unsigned number, char* buffer, unsigned size)
{
    const auto object = find(index);
    if (!object || buffer == nullptr || number >= object->savedPages.size()) {
        return false;
    }
    const QByteArray path = object->savedPages[number].toUtf8();
    if (std::size_t(path.size()) + 1 > size) {
        return false;
    }
    std::memcpy(buffer, path.constData(), std::size_t(path.size()) + 1);
    return true;
}

}  // namespace Renderengine
