/*
 * Turns the texts of a report table into column widths. FitColumnsToTexts measures each field in
 * the report's font, keeps for each column the widest text and the widest word in millimetres, and
 * hands these to ColumnSharesFromTexts, which divides the page's usable width into fractions. An
 * empty answer means there was nothing to divide, and the widths already in the parameters then
 * stay.
 */
#include "client/objectwindows/lists/ReportColumnWidths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <algorithm>
#include <numeric>

namespace Velmocommons {

namespace {

// An inch is 25.4 mm or 72 points, so a point is about 0.353 mm and the padding below comes to
// about 1.61 mm a cell.
constexpr double MmPerPoint = 25.4 / 72;
// The table's cell padding (2 pt a side) and borders.
constexpr double CellPaddingMm = 4 * MmPerPoint + 0.2;

double Sum(const std::vector<TColumnTextWidths>& columns, double TColumnTextWidths::*width)
{
    return std::accumulate(columns.begin(), columns.end(), 0.0,
                           [width](double sum, const TColumnTextWidths& column) { return sum + column.*width; });
}

} // namespace

std::vector<double> ColumnSharesFromTexts(const std::vector<TColumnTextWidths>& columns, double available)
{
    std::vector<double> shares;
    const double widest = Sum(columns, &TColumnTextWidths::Widest);
    const double narrowest = Sum(columns, &TColumnTextWidths::Narrowest);
    if (columns.empty() || available <= 0 || widest <= 0) {
        return shares;
    }
    for (const TColumnTextWidths& column : columns) {
        // The branch depends on the totals alone, so all columns take the same one. Widest texts
        // of 40 and 20 in 100 give shares of 2/3 and 1/3.
        if (widest <= available) {
            shares.push_back(column.Widest / widest);
        } else if (narrowest <= available) {
            // Above zero here, since widest exceeds available and narrowest does not. With words
            // of 20 and 30, texts of 100 and 50 and 100 available, the spare 50 is split 80 to 20:
            // the columns get 60 and 40, shares 0.6 and 0.4.
            const double lack = widest - narrowest;
            shares.push_back((column.Narrowest + (available - narrowest) * (column.Widest - column.Narrowest) / lack) /
                             available);
        } else {
            // Even the words do not fit: 90 and 60 in 100 become 0.6 and 0.4, so every column is
            // cut in the same proportion.
            shares.push_back(column.Narrowest / narrowest);
        }
    }
    return shares;
}

void FitColumnsToTexts(Docoutput::TTableScriptParams& params)
{
    if (params.Fields == nullptr || params.ColCount == 0) {
        return;
    }
    // Measured in points on a device of 72 dots an inch.
    QImage device(1, 1, QImage::Format_RGB32);
    // 72 / 0.0254 is 2834.6 dots a metre, rounded to 2835 because QImage takes whole numbers.
    device.setDotsPerMeterX(qRound(72 / 0.0254));
    device.setDotsPerMeterY(qRound(72 / 0.0254));
    QFont font(QString::fromStdString(params.FontName));
    font.setPointSizeF(params.FontSize > 0 ? params.FontSize : 10);
    const QFontMetricsF metrics(font, &device);
    const double available = params.PageWidth - params.PageMargins.Left - params.PageMargins.Right;
    // The shares are printed as whole percents, rounded down: one percent more keeps a text whole.
    const double rounding = available / 100;
    std::vector<TColumnTextWidths> columns(params.ColCount);
    const std::vector<std::string>& fields = *params.Fields;
    for (std::size_t at = 0; at < fields.size(); ++at) {
        // With three columns, field 7 belongs to column 1. The check at the top keeps the divisor
        // above zero.
        TColumnTextWidths& column = columns[at % params.ColCount];
        const QString text = QString::fromStdString(fields[at]);
        // An amount such as 1 234,50 has no letters, so its space is no place to break. An empty
        // text counts as one word too and needs just the padding and the rounding reserve.
        const bool oneWord = std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
        const double whole = metrics.horizontalAdvance(text) * MmPerPoint + CellPaddingMm + rounding;
        double word = whole;
        if (!oneWord) {
            word = 0;
            for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                word = std::max(word, metrics.horizontalAdvance(part) * MmPerPoint + CellPaddingMm + rounding);
            }
        }
        column.Widest = std::max(column.Widest, whole);
        column.Narrowest = std::max(column.Narrowest, word);
    }
    const std::vector<double> shares = ColumnSharesFromTexts(columns, available);
    if (!shares.empty()) {
        params.ColWidths = shares;
    }
}

} // namespace Velmocommons
