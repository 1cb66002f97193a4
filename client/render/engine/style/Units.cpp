#include "client/render/engine/style/Units.h"

#include <QHash>

namespace Renderengine {

namespace {

// Splits "12.5mm" into 12.5 and "mm"; the unit folded to lower case.
bool splitNumber(const QString& value, double* number, QString* unit)
{
    const QString text = value.trimmed();
    qsizetype end = 0;
    while (end < text.size() &&
           (text[end].isDigit() || text[end] == u'.' || text[end] == u'-' || text[end] == u'+')) {
        ++end;
    }
    bool ok = false;
    *number = text.left(end).toDouble(&ok);  // QString::toDouble is locale-free
    *unit = text.mid(end).trimmed().toLower();
    return ok;
}

}  // namespace

std::optional<double> parseLengthMm(const QString& value, const LengthBasis& basis)
{
    double number = 0;
    QString unit;
    if (!splitNumber(value, &number, &unit)) {
        return std::nullopt;
    }
    if (unit.isEmpty() || unit == u"mm") return number;
    if (unit == u"cm") return number * 10.0;
    if (unit == u"pt") return number * kMmPerPoint;
    if (unit == u"px") return number * kMmPerPixel;
    if (unit == u"in") return number * 25.4;
    if (unit == u"ln") return number * basis.lineMm;
    if (unit == u"%") return number * basis.percentMm / 100.0;
    return std::nullopt;
}

std::optional<double> parseFontSizePt(const QString& value)
{
    double number = 0;
    QString unit;
    if (!splitNumber(value, &number, &unit) || number <= 0) {
        return std::nullopt;
    }
    if (unit.isEmpty() || unit == u"pt") return number;
    if (unit == u"mm") return number / kMmPerPoint;
    if (unit == u"px") return number * 72.0 / 96.0;
    return std::nullopt;
}

std::optional<double> parsePercentFactor(const QString& value)
{
    double number = 0;
    QString unit;
    if (!splitNumber(value, &number, &unit) || number <= 0 || !(unit.isEmpty() || unit == u"%")) {
        return std::nullopt;
    }
    return number / 100.0;
}

std::optional<QColor> parseColor(const QString& value)
{
    static const QHash<QString, QColor> names = {
        {QStringLiteral("black"), QColor(0, 0, 0)},        {QStringLiteral("white"), QColor(255, 255, 255)},
        {QStringLiteral("gray"), QColor(128, 128, 128)},   {QStringLiteral("grey"), QColor(128, 128, 128)},
        {QStringLiteral("ltgray"), QColor(192, 192, 192)}, {QStringLiteral("dkgray"), QColor(64, 64, 64)},
        {QStringLiteral("silver"), QColor(192, 192, 192)}, {QStringLiteral("red"), QColor(255, 0, 0)},
        {QStringLiteral("green"), QColor(0, 128, 0)},      {QStringLiteral("blue"), QColor(0, 0, 255)},
        {QStringLiteral("yellow"), QColor(255, 255, 0)},   {QStringLiteral("navy"), QColor(0, 0, 128)},
    };
    const QString text = value.trimmed().toLower();
    if (text.size() == 7 && text.startsWith(u'#')) {
        bool ok = false;
        const uint rgb = text.mid(1).toUInt(&ok, 16);
        if (ok) {
            return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
        return std::nullopt;
    }
    const auto found = names.constFind(text);
    if (found != names.cend()) {
        return *found;
    }
    return std::nullopt;
}

std::optional<bool> parseSwitch(const QString& value)
{
    const QString text = value.trimmed().toLower();
    if (text == u"on" || text == u"true" || text == u"1" || text == u"yes") return true;
    if (text == u"off" || text == u"false" || text == u"0" || text == u"no") return false;
    return std::nullopt;
}

}  // namespace Renderengine
