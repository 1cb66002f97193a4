#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <memory>

namespace Renderengine {

// One font as the layout measures it. Fonts are sized in font units (kFontUnitsPerMm to the
// millimetre) and never hinted, so a text measures alike on screen, printer and PDF; painting scales
// the painter down by the same factor.
struct FontInfo
{
    static constexpr double kFontUnitsPerMm = 100.0;

    QFont font;
    QFontMetricsF metrics;
    double ascentMm = 0;
    double descentMm = 0;
    double lineSpacingMm = 0;

    explicit FontInfo(const QFont& f);
    double widthMm(const QString& text) const { return metrics.horizontalAdvance(text) / kFontUnitsPerMm; }
};

// Fonts of one document by face, size and style. Arial, Times New Roman and Courier New (and
// their usual kin) map to the metric-compatible Liberation faces, so that printouts break lines and
// pages as the fonts they name would. Needs a QGuiApplication; use from the GUI thread.
class FontCatalog
{
public:
    std::shared_ptr<const FontInfo> font(const QString& face, double sizePt, bool bold, bool italic, bool underline);

    static QString substituteFamily(const QString& face);

private:
    QHash<QString, std::shared_ptr<FontInfo>> fonts_;
};

}  // namespace Renderengine
