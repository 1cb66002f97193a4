// The products of a document in the one pass that sums its items: what
// REPLACE(GROUP_CONCAT(DISTINCT name), ',', CR LF) gives, without the temporary index that DISTINCT
// makes and clears for every group.
#include "server/business/sqlfunctions/SqlFunctionBodies.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace Gxserver {

namespace {

// The values seen, each as its type and bytes (DISTINCT tells a text from a blob of the same bytes).
using TSeenValues = std::vector<std::pair<int, std::string>>;

TSeenValues** SeenSlot(sqlite3_context* context, int bytes)
{
    return static_cast<TSeenValues**>(sqlite3_aggregate_context(context, bytes));
}

void DistinctLinesStep(sqlite3_context* context, int, sqlite3_value** arguments) noexcept
{
    const int type = sqlite3_value_type(arguments[0]);
    if (type == SQLITE_NULL) {
        return;
    }
    TSeenValues** seen = SeenSlot(context, sizeof(TSeenValues*));
    if (seen == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    try {
        if (*seen == nullptr) {
            *seen = new TSeenValues;
        }
        const auto* bytes = static_cast<const char*>(
            type == SQLITE_BLOB ? sqlite3_value_blob(arguments[0])
                                : static_cast<const void*>(sqlite3_value_text(arguments[0])));
        std::pair<int, std::string> value(
            type == SQLITE_BLOB ? SQLITE_BLOB : SQLITE_TEXT,
            std::string(bytes == nullptr ? "" : bytes,
                        static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))));
        if (std::find((*seen)->begin(), (*seen)->end(), value) == (*seen)->end()) {
            (*seen)->push_back(std::move(value));
        }
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

void DistinctLinesFinal(sqlite3_context* context) noexcept
{
    TSeenValues** slot = SeenSlot(context, 0);
    const std::unique_ptr<TSeenValues> seen(slot == nullptr ? nullptr : *slot);
    if (!seen) {
        sqlite3_result_null(context);
        return;
    }
    try {
        // GROUP_CONCAT's commas and those within the values alike become line breaks.
        std::string lines;
        for (const auto& [type, value] : *seen) {
            if (&value != &seen->front().second) {
                lines += "\r\n";
            }
            for (const char c : value) {
                if (c == ',') {
                    lines += "\r\n";
                } else {
                    lines += c;
                }
            }
        }
        sqlite3_result_text64(context, lines.data(), lines.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

} // namespace

const TBusinessSqlAggregate DistinctLinesAggregate{"DISTINCTLINES", 1, DistinctLinesStep, DistinctLinesFinal};

} // namespace Gxserver
