#pragma once

namespace Datacore {
class TSelectRecord;
class TSelectResult;
} // namespace Datacore

// A filter of the rows a result frame shows (column filters, search, a period). The frame binds
// every filter to each new result before it asks about a record, then asks once per record at each
// load and re-filter. IsShown runs for every row on each keystroke of a filter, so it allocates
// nothing. A filter that changed its values asks its frame to filter again (ReapplyFilters).
// GUI thread only.
namespace Velmocommons {

class TResultRowFilter
{
public:
    virtual ~TResultRowFilter() = default;

    // The filter finds its columns in the result (a column it lacks passes every row).
    virtual void BindResult(const Datacore::TSelectResult& result) = 0;
    virtual bool IsShown(const Datacore::TSelectRecord& record) const = 0;
};

} // namespace Velmocommons
