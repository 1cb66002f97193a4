#include "client/render/engine/style/FontCatalog.h"

#include "client/render/engine/style/Units.h"

#include <cmath>

namespace Renderengine {

FontInfo::FontInfo(const QFont& f)
    : font(f),
      metrics(f),
      ascentMm(metrics.ascent() / kFontUnitsPerMm),
      descentMm(metrics.descent() / kFontUnitsPerMm),
      lineSpacingMm(metrics.lineSpacing() / kFontUnitsPerMm)
{
}

QString FontCatalog::substituteFamily(const QString& face)
{
    const QString key = face.trimmed().toLower();
    if (key == u"arial" || key == u"helvetica" || key == u"tahoma" || key == u"verdana" ||
        key == u"ms sans serif" || key == u"sans-serif" || key.isEmpty()) {
        return QStringLiteral("Liberation Sans");
    }
    if (key == u"times new roman" || key == u"times" || key == u"serif") {
        return QStringLiteral("Liberation Serif");
    }
    if (key == u"courier new" || key == u"courier" || key == u"monospace") {
        return QStringLiteral("Liberation Mono");
    }
    return face.trimmed();
}

std::shared_ptr<const FontInfo> FontCatalog::font(const QString& face, double sizePt, bool bold, bool italic, bool underline)
{
    const int pixels = std::max(1, int(std::lround(sizePt * kMmPerPoint * FontInfo::kFontUnitsPerMm)));
    const QString key = QStringLiteral("%1|%2|%3%4%5").arg(face).arg(pixels).arg(bold).arg(italic).arg(underline);
    auto found = fonts_.constFind(key);
    if (found != fonts_.cend()) {
        return *found;
    }
    QFont qfont(substituteFamily(face));
    qfont.setPixelSize(pixels);
    qfont.setBold(bold);
    qfont.setItalic(italic);
    qfont.setUnderline(underline);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(false);
    auto info = std::make_shared<FontInfo>(qfont);
    fonts_.insert(key, info);
    return info;
}

}  // namespace Renderengine
