#pragma once

#include "client/listcontrols/smartlist/SmartListDictionary.h"
#include "client/listcontrols/smartlist/SmartListTypes.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

Q_DECLARE_METATYPE(Velmocommons::Currency)

// What a smart list cell shows for its value and what a typed text stores. Values are QVariants:
// QString for texts, bool, qint32 for integers, ids and bit sets, double for floats, Currency for
// money, and double days (TDateTime, 0 for none) for dates and times. Numbers are shown with the
// locale given; dates with its short format. QtCore only; GUI thread or any.
namespace Listcontrols {

struct TCellFormat
{
    TDataType dataType = dtStr;
    // Decimals kept and shown for floats and money; negative: the shortest text.
    int digits = 2;
    bool gridMode = false;
    const TSmartListDictionary* dictionary = nullptr;
};

class TSmartListCellValues
{
public:
    static QString BuildValueStr(const QVariant& value, const TCellFormat& format, const QLocale& locale);
    // The value a typed text stores in the column; nullopt when the text is refused (a number
    // beyond the column's range).
    static std::optional<QVariant> ValueOfTyped(const QString& text, const TCellFormat& format);

    static QDateTime ToQDateTime(Velmocommons::TDateTime value);
    static Velmocommons::TDateTime FromQDateTime(const QDateTime& value);
    static QString ShortDate(Velmocommons::TDateTime value, const QLocale& locale);
    static QString HoursMinutes(Velmocommons::TDateTime value);
};

} // namespace Listcontrols
