/*
 * Builds a select reply as XML text from column specs and rows, and feeds it to a query in one of
 * two ways. LoadReply reads it straight into the query's result, while TCannedConnection hands it
 * out as the answer to a request.
 */
#include "CannedResults.h"

#include <algorithm>

namespace ResultsTest {

namespace {

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        // A literal line break in an attribute would be read back as a space by an XML parser; the
        // character reference keeps it.
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += "&#10;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string SelectReply(const std::vector<TColumnSpec>& columns,
                        const std::vector<std::vector<std::string>>& rows)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<select>\n<columns>\n";
    for (const TColumnSpec& column : columns) {
        xml += "<column symbol=\"" + std::to_string(column.symbol) + "\" alias=\"" + Escaped(column.alias) +
               "\" type=\"" + std::to_string(column.type) + "\" />\n";
    }
    xml += "</columns>\n";
    for (const std::vector<std::string>& row : rows) {
        xml += "<record>\n";
        // A value carries no column id, so each row must list its values in the order of the
        // columns.
        for (const std::string& value : row) {
            xml += "<fld value=\"" + Escaped(value) + "\" />\n";
        }
        xml += "</record>\n";
    }
    return xml + "</select>\n";
}

std::vector<std::string> TCannedConnection::Execute(const Datacore::TRequest& /*request*/)
{
    // With two replies the requests get 0, 1, 1 and so on. At least one reply must be set, or at()
    // throws.
    const std::size_t next = std::min(static_cast<std::size_t>(runs), replies.size() - 1);
    ++runs;
    return Datacore::SplitReplyLines(replies.at(next));
}

void LoadReply(Datacore::TSelectQuery& query, const std::string& reply)
{
    query.result.ReadXml(reply);
}

} // namespace ResultsTest
