#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datacore/requests/SelectResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Datacore {

// A request for one of the server's predefined queries (request action 3): the query id, its
// positional parameters, an optional ordering and row window. The answer lands in result.
class TSelectQuery
{
public:
    // Kept for callers; never sent.
    struct TColumn
    {
        std::int32_t columnId = 0;
        std::string text;
    };

    enum class TOrderMode { None, ByColumn, ByIndex };

    using TEvent = std::function<void(TSelectQuery&)>;

    TSelectQuery() = default;
    TSelectQuery(const TSelectQuery&) = delete;
    TSelectQuery& operator=(const TSelectQuery&) = delete;
    virtual ~TSelectQuery() = default;

    // The reply text of one request; the connection's errors pass through.
    using TSend = std::function<std::string(const TRequest& request)>;

    // Runs the query through a connection: OnBeforeExecute, the request, the reply into result,
    // OnAfterExecute. The connection's errors and EInvalidResponse for a reply that is no select
    // result propagate (result then unchanged, OnAfterExecute not called).
    void RunThrough(const TSend& send);
    // The request of the query as it stands (csv: the server's CSV form of the result).
    TRequest Request(bool csv) const;

    void AddColumn(std::int32_t columnId, std::string text);
    // The first entry of the column id; -1 when none.
    int IndexOfColumn(std::int32_t columnId) const;
    const std::vector<TColumn>& GetColumns() const { return m_columns; }
    void SetText(std::string text) { m_text = std::move(text); }
    const std::string& GetText() const { return m_text; }

    // Rows skipped, then rows returned; both 0 for no window.
    void SetLimit(std::uint32_t offset, std::uint32_t count);
    void SetOrderByColumn(std::uint32_t columnId);
    // The position of a result column, counted from 1.
    void SetOrderByIndex(std::uint32_t index);
    TOrderMode GetOrderMode() const { return m_orderMode; }
    void SetOrderMode(TOrderMode mode) { m_orderMode = mode; }
    // The order column or order index of the mode; 0 without ordering.
    std::uint32_t GetOrder() const;
    void SetAscending(bool ascending) { m_ascending = ascending; }
    bool GetAscending() const { return m_ascending; }
    // The column the server indexes CSV rows by; sent only with CSV requests.
    void SetIndexColumn(std::uint32_t columnId) { m_indexColumn = columnId; }
    void SetQueryId(std::uint32_t id) { m_queryId = id; }
    std::uint32_t GetQueryId() const { return m_queryId; }
    // Null clears the parameters; otherwise they become a copy of the given ones.
    void SetParameters(const std::vector<std::string>* parameters);

    // Clears the columns, the text, the ordering (no ordering) and the row window, and sorts
    // ascending; the query id, the parameters and the index column stay.
    void Reset();

    TSelectResult result;
    TEvent OnBeforeExecute;
    TEvent OnAfterExecute;

private:
    std::vector<TColumn> m_columns;
    std::string m_text;
    std::uint32_t m_queryId = 0;
    std::uint32_t m_orderColumn = 0;
    std::uint32_t m_orderIndex = 1;
    // A fresh query asks for ordering by the first column.
    TOrderMode m_orderMode = TOrderMode::ByIndex;
    std::uint32_t m_limitOffset = 0;
    std::uint32_t m_limitCount = 0;
    bool m_ascending = true;
    std::uint32_t m_indexColumn = 0;
    std::vector<std::string> m_parameters;
};

} // namespace Datacore
