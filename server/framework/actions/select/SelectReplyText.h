#pragma once

// The select result XML of ActionSelectQuery written straight from a statement's rows into the
// reply's text: the bytes TSelectResult::WriteXml gives for the values SelectResultForm.h describes,
// one element per line, each line ending in CR LF and holding no line break of its own. Results run
// to hundreds of thousands of values, so each is appended where it goes, without a string or a
// record of its own. One request's, on its thread.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmoserver {

class TSelectReplyText
{
public:
    // The declaration and the columns, as the statement's labels name them; the text reserves
    // reservation bytes at once (at least room for the first rows).
    explicit TSelectReplyText(sqlite3_stmt* statement, std::size_t reservation = 0);

    // The statement's current row.
    void AppendRow(sqlite3_stmt* statement);
    // The whole document; the text is empty after.
    std::string Finish();

private:
    void AppendValue(sqlite3_stmt* statement, int index, std::uint32_t type);

    std::vector<std::uint32_t> FTypes;
    std::string FText;
};

} // namespace Velmoserver
