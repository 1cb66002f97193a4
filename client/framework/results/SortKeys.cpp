/*
 * Orders cell values given as wire texts. CompareColumnValues takes the family from
 * SortKindOfType, then sends integers through IntegerSortKey, other numbers and dates through
 * NumberSortKey, and texts through CompareTexts. The number format and the collator are built on
 * first use and shared by later calls.
 */
#include "client/framework/results/SortKeys.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QCollator>
#include <QLocale>

#include <exception>

namespace Velmocommons {

namespace {

const TFormatSettings& WireNumbers()
{
    static const TFormatSettings settings{};
    return settings;
}

QCollator& PolishCollator()
{
    static QCollator collator = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as characters here, so "10" comes before "9" in a text column.
        c.setNumericMode(false);
        return c;
    }();
    return collator;
}

template <typename T> int Order(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TSortKind SortKindOfType(std::uint32_t columnType)
{
    switch (columnType) {
    case ctBoolean:
    case ctInteger:
    case ctUnsignedInteger:
    case ctDouble:
    case ctCurrency:
    case ctDateTime:
    case ctDate:
    case ctTime:
        return TSortKind::Number;
    case ctVarchar:
    case ctText:
    case 12:
        return TSortKind::Text;
    default:
        return TSortKind::None;
    }
}

bool IsIntegerType(std::uint32_t columnType)
{
    return columnType == ctBoolean || columnType == ctInteger || columnType == ctUnsignedInteger;
}

std::int64_t IntegerSortKey(std::string_view text)
{
    try {
        return TextToInt64(text, WireNumbers());
    } catch (const std::exception&) {
        // Key 0 ties an unreadable text with a real 0, between the negative and the positive
        // values, and one bad cell does not break off a sort.
        return 0;
    }
}

double NumberSortKey(std::string_view text, std::uint32_t columnType)
{
    try {
        switch (columnType) {
        case ctBoolean:
        case ctInteger:
        case ctUnsignedInteger:
            return static_cast<double>(TextToInt64(text, WireNumbers()));
        case ctDouble:
        case ctCurrency:
            return SqlTextToFloat(text);
        case ctDateTime:
            return SqlTextToDateTime(text);
        case ctDate:
            return SqlTextToDate(text);
        case ctTime:
            return SqlTextToTime(text);
        default:
            return 0;
        }
    } catch (const std::exception&) {
        return 0;
    }
}

int CompareTexts(const QString& a, const QString& b)
{
    // The collator's result counts only by its sign; Order folds it to -1, 0 or 1.
    return Order(PolishCollator().compare(a, b), 0);
}

int CompareColumnValues(std::string_view a, std::string_view b, std::uint32_t columnType)
{
    switch (SortKindOfType(columnType)) {
    case TSortKind::Number:
        // Integers stay out of the double path, which is exact only up to 2^53: as doubles
        // 9007199254740992 and 9007199254740993 would tie.
        if (IsIntegerType(columnType)) {
            return Order(IntegerSortKey(a), IntegerSortKey(b));
        }
        return Order(NumberSortKey(a, columnType), NumberSortKey(b, columnType));
    case TSortKind::Text:
        return CompareTexts(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
    case TSortKind::None:
        break;
    }
    // Values of a type without an order tie, so a sort by such a column gets no order from them.
    return 0;
}

} // namespace Velmocommons
