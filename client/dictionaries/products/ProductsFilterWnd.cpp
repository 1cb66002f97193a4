/*
 * Offers a column's values line by line: SetValues passes the cells' texts through LineChoices and
 * hands the result to the base filter.
 */
#include "client/dictionaries/products/ProductsFilterWnd.h"

#include "client/listcontrols/filters/rules/ColumnValues.h"

#include <QRegularExpression>

#include <algorithm>

namespace Clientdictionaries {

TProductsFilterWnd::TProductsFilterWnd(QWidget* parent) : TListFilterWnd(parent)
{
    setObjectName(QStringLiteral("ProductsFilterWnd"));
}

void TProductsFilterWnd::SetValues(const QStringList& values)
{
    TListFilterWnd::SetValues(LineChoices(values));
}

QStringList TProductsFilterWnd::LineChoices(const QStringList& texts)
{
    QStringList lines;
    for (const QString& text : texts) {
        // The two-character line end comes first in the pattern, so that it splits once and leaves
        // no empty line between.
        lines += text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    }
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return Listcontrols::CompareFilterTexts(a, b) < 0;
    });
    QStringList choices;
    for (const QString& line : lines) {
        // Comparing with the last choice is enough because the sort has put equal names side by
        // side.
        if (choices.isEmpty() || choices.back().toLower() != line.toLower()) {
            choices.push_back(line);
        }
    }
    return choices;
}

} // namespace Clientdictionaries
