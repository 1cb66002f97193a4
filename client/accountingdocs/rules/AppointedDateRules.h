#pragma once

#include <cstdint>

// What the appointed date frame shows, free of Qt: a fixed date (timing 0) shows the date button,
// a term of days, weeks or months (1-3) the counter; the counter runs from 1, or from 0 where zero
// is allowed, to 10000. Pure functions, any thread.
namespace Clientaccountingdocs {

inline constexpr int AppointedCounterMaximum = 10000;

struct TAppointedDateControls
{
    bool counterShown = false;
    bool dateButtonShown = false;
};

TAppointedDateControls AppointedDateControls(std::uint32_t timing);
int AppointedCounterMinimum(bool zeroAllowed);
// The counter a stored value shows: kept within the bounds.
int AppointedCounterShown(int counter, bool zeroAllowed);

} // namespace Clientaccountingdocs
