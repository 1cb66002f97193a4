#pragma once

#include <QDate>

namespace Velmocommons {

// The day the data model dates new documents by (the day of Now()), for the windows' date fields,
// calendars and filters, so that a window and the document it edits agree on today, also under a
// test's fixed day.
QDate TodayDate();

} // namespace Velmocommons
