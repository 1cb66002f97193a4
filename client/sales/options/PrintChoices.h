#pragma once

#include <cstdint>

// What the copy headers and date of sale frames decide, without widgets. Copy headers modes are the
// entries 0-6 (0 original followed by the copies, 1 original only, 2 copy only, 3 one page marked
// original and copy, 4 the same twice, 5 no mark, 6 no mark twice); only mode 0 takes a copy
// count, 1 to 100. Any thread.
namespace Clientsales {

inline constexpr int LastCopyHeadersMode = 6;
inline constexpr int MinCopyCount = 1;
inline constexpr int MaxCopyCount = 100;

// The entry's mode when it is 1-6, else 0 (also for no entry).
int CopyHeadersOfEntry(int entry);
bool IsCopyHeadersMode(int mode);
bool CopyCountApplies(int mode);

// A sale's date: one day, a whole month (continuous sale) or a period (periodical sale).
enum class TDateOfSaleMode { Day, Month, Period };

struct TDateOfSaleFlags
{
    bool continuous = false;
    bool periodical = false;

    bool operator==(const TDateOfSaleFlags&) const = default;
};

// The month flag wins over the period flag.
TDateOfSaleMode DateOfSaleModeOf(const TDateOfSaleFlags& flags);
TDateOfSaleFlags DateOfSaleFlagsOf(TDateOfSaleMode mode);
// The label key of the start date (section DATEOFSALEFRAME).
const char* StartDateLabelKey(TDateOfSaleMode mode);

} // namespace Clientsales
