/*
 * Turns a query's settings into request fields and runs the request through a send function
 * supplied by the caller, so nothing here depends on a particular connection. The setters just
 * store values; Request reads them without changing them and can be called repeatedly. RunThrough
 * puts the two event handlers around the sending and hands the reply text to result.
 */
#include "shared/datacore/requests/SelectQuery.h"

#include "shared/datacore/properties/PropertyValues.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>

namespace Datacore {

void TSelectQuery::RunThrough(const TSend& send)
{
    if (OnBeforeExecute)
        OnBeforeExecute(*this);
    // The request is built after OnBeforeExecute, so changes a handler makes to the parameters,
    // ordering or window still go out.
    result.ReadXml(send(Request(false)));
    if (OnAfterExecute)
        OnAfterExecute(*this);
}

TRequest TSelectQuery::Request(bool csv) const
{
    TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionSelectQuery));
    request.AddValue(Protocol::RequestFields::Query, DecimalText(m_queryId));
    // Parameters are named by position from 0: two parameters travel as fields "0" and "1".
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        request.AddValue(DecimalText(i), m_parameters[i]);
    if (m_orderMode != TOrderMode::None) {
        request.AddValue(Protocol::RequestFields::Ascending, m_ascending ? "1" : "0");
        // Index 0 names no position, so the direction then goes out without an order field. A
        // fresh query sends direction "1" and order index "1".
        if (m_orderMode == TOrderMode::ByIndex && m_orderIndex != 0)
            request.AddValue(Protocol::RequestFields::OrderByIndex, DecimalText(m_orderIndex));
        else if (m_orderMode == TOrderMode::ByColumn)
            request.AddValue(Protocol::RequestFields::OrderByCol, DecimalText(m_orderColumn));
    }
    // One nonzero number is enough to send the window: offset 0 with count 10 gives "0;10".
    if (m_limitOffset != 0 || m_limitCount != 0)
        request.AddValue(Protocol::RequestFields::Limit,
                         DecimalText(m_limitOffset) + ";" + DecimalText(m_limitCount));
    if (csv) {
        request.AddValue(Protocol::RequestFields::Csv, "");
        if (m_indexColumn != 0)
            request.AddValue(Protocol::RequestFields::IndexCol, DecimalText(m_indexColumn));
    }
    return request;
}

void TSelectQuery::AddColumn(std::int32_t columnId, std::string text)
{
    m_columns.push_back({columnId, std::move(text)});
}

int TSelectQuery::IndexOfColumn(std::int32_t columnId) const
{
    const auto found = std::find_if(m_columns.begin(), m_columns.end(), [columnId](const TColumn& column) {
        return column.columnId == columnId;
    });
    return found == m_columns.end() ? -1 : static_cast<int>(found - m_columns.begin());
}

void TSelectQuery::SetLimit(std::uint32_t offset, std::uint32_t count)
{
    m_limitOffset = offset;
    m_limitCount = count;
}

void TSelectQuery::SetOrderByColumn(std::uint32_t columnId)
{
    m_orderColumn = columnId;
    m_orderMode = TOrderMode::ByColumn;
}

void TSelectQuery::SetOrderByIndex(std::uint32_t index)
{
    m_orderIndex = index;
    m_orderMode = TOrderMode::ByIndex;
}

std::uint32_t TSelectQuery::GetOrder() const
{
    switch (m_orderMode) {
    case TOrderMode::ByColumn:
        return m_orderColumn;
    case TOrderMode::ByIndex:
        return m_orderIndex;
    default:
        return 0;
    }
}

void TSelectQuery::SetParameters(const std::vector<std::string>* parameters)
{
    if (parameters == nullptr)
        m_parameters.clear();
    else
        m_parameters = *parameters;
}

void TSelectQuery::Reset()
{
    m_columns.clear();
    m_text.clear();
    // Unlike a fresh query, which orders by index 1, a reset one holds index 0, so switching to
    // ByIndex through SetOrderMode alone sends just the direction.
    m_orderColumn = 0;
    m_orderIndex = 0;
    m_orderMode = TOrderMode::None;
    m_limitOffset = 0;
    m_limitCount = 0;
    m_ascending = true;
}

} // namespace Datacore
