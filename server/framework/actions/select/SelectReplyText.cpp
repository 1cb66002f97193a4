/*
 * Builds the select result XML by appending to a single string that grows from the declaration to
 * the closing tag. The constructor writes the column elements and keeps each column's type code.
 * AppendRow then relies on those codes, in the same order, to choose how each value is written.
 * The calls must come as construction, one AppendRow per row the statement stands on, then Finish
 * once.
 */
#include "server/framework/actions/select/SelectReplyText.h"

#include "server/framework/actions/select/SelectResultForm.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Velmoserver {

namespace {

// Room for the first rows; the text grows by doubling after.
constexpr std::size_t FirstReservation = 64 * 1024;

void AppendDecimal(std::string& text, std::uint32_t value)
{
    // Ten digits hold the largest value, 4294967295, so the conversion cannot run out of room and
    // its error code needs no check.
    char digits[10];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

} // namespace

TSelectReplyText::TSelectReplyText(sqlite3_stmt* statement, std::size_t reservation)
{
    FText.reserve(std::max(reservation, FirstReservation));
    FText += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<select>\r\n<columns>\r\n";
    const int count = sqlite3_column_count(statement);
    FTypes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* label = sqlite3_column_name(statement, i);
        // SQLite gives a null name when it runs out of memory; the column then keeps its place
        // with id 0, so the types still line up with the value indexes.
        const TSelectColumn column = label != nullptr ? ParseColumnLabel(label) : TSelectColumn();
        FTypes.push_back(column.Type);
        FText += "<column symbol=\"";
        AppendDecimal(FText, column.Id);
        FText += "\" alias=\"";
        AppendAttributeValue(FText, column.Alias);
        FText += "\" type=\"";
        AppendDecimal(FText, column.Type);
        FText += "\" />\r\n";
    }
    FText += "</columns>\r\n";
}

void TSelectReplyText::AppendRow(sqlite3_stmt* statement)
{
    FText += "<record>\r\n";
    for (std::size_t i = 0; i < FTypes.size(); ++i) {
        FText += "<fld value=\"";
        AppendValue(statement, static_cast<int>(i), FTypes[i]);
        FText += "\" />\r\n";
    }
    FText += "</record>\r\n";
}

std::string TSelectReplyText::Finish()
{
    FText += "</select>\r\n";
    return std::move(FText);
}

void TSelectReplyText::AppendValue(sqlite3_stmt* statement, int index, std::uint32_t type)
{
    if (type == BlobColumnType) {
        return;
    }
    // Asked before any conversion, which would leave the answer undefined.
    const int stored = sqlite3_column_type(statement, index);
    const bool number = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
    if (IsSecondsColumnType(type)) {
        // NULL and the empty text are the zero date-time; other values read as whole numbers as
        // SQLite reads them.
        const bool empty = stored == SQLITE_NULL || (!number && sqlite3_column_bytes(statement, index) == 0);
        // A text such as '2024' in a date column is read as 2024 seconds and comes out as
        // 1970-01-01.
        AppendSecondsColumnText(
            FText, type, empty ? std::nullopt : std::optional<std::int64_t>(sqlite3_column_int64(statement, index)));
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // A NULL value leaves the attribute empty, just as an empty text does.
    if (text == nullptr) {
        return;
    }
    // The length is asked after the text, since fetching the text may convert the value and change
    // its byte count.
    const std::string_view value(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
    // A number's text holds nothing to escape.
    if (number) {
        FText += value;
    } else {
        AppendAttributeValue(FText, value);
    }
}

} // namespace Velmoserver
