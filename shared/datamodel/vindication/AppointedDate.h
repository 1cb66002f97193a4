#pragma once

// The final date of payment that a reminder states (tb_appointeddates): a fixed date, or a number of
// days, weeks or months after a base date that the caller gives (the date of issue for a printed
// reminder). Not thread-safe.

#include "shared/datamodel/core/TableObject.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <string>

namespace Gxdataspace {

inline constexpr TColumn AppointedDateColumns[] = {
    // 0 the fixed date, 1 counter days, 2 counter weeks, 3 counter months after the base date.
    {1292, "timing", TColumnKind::UnsignedInteger},
    {1293, "counter", TColumnKind::Integer, "1"},
    {1294, "date", TColumnKind::Date},
};

class TAppointedDate : public TTableObject<63, AppointedDateColumns>
{
public:
    // The fixed date starts as today.
    explicit TAppointedDate(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false);

    // Timing 0 gives the fixed date; days and weeks keep the base's time of day, months give
    // midnight with the day clipped to the month's end; another timing gives the empty date.
    virtual Velmocommons::TDateTime ComputeDate(Velmocommons::TDateTime base) const;
    // "14 dni", "2 weeks", "1 Monat" in the wording language the translation names (Polish, English
    // or German); the date as text for a fixed date, when asked to, or in any other language.
    virtual std::string GetDateText(Velmocommons::TDateTime base, bool dateOnly) const;
};

} // namespace Gxdataspace
