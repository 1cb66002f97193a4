#pragma once

#include <vector>

// The check column's two rules: with multiple checks off, a checked row unchecks every other one;
// the header's box shows off when no row is checked, on when every row is (an empty list counts as
// none), and partial otherwise. No Qt.
namespace Listcontrols {

enum class THeaderCheck { Off, On, Partial };

class TSmartListCheckRule
{
public:
    static THeaderCheck HeaderCheckOf(const std::vector<bool>& checks);
    // Whether a row taking value may uncheck any other.
    static bool UnchecksOthers(bool value, bool allowMultiCheck) { return value && !allowMultiCheck; }
    // The rows to uncheck when row index takes value.
    static std::vector<int> RowsToUncheck(const std::vector<bool>& checks, int index, bool value,
                                          bool allowMultiCheck);
};

} // namespace Listcontrols
