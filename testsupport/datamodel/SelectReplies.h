#pragma once

// Replies of a recording connection for the business model's tests.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/requests/SelectResult.h"

#include <string>
#include <vector>

namespace GxdataspaceTest {

using Lines = std::vector<std::string>;

// The select result of a query: the columns (Varchar) and the records' values.
inline Lines SelectReply(const std::vector<unsigned>& columns, const std::vector<Lines>& records)
{
    Lines symbols, aliases, types, values;
    for (const unsigned column : columns) {
        symbols.push_back(std::to_string(column));
        aliases.push_back("c" + symbols.back());
        types.push_back("6");
    }
    for (const Lines& record : records)
        values.insert(values.end(), record.begin(), record.end());
    Datacore::TSelectResult result;
    result.LoadFromLists(symbols, aliases, types, values);
    Lines lines;
    result.WriteXml(lines);
    return lines;
}

// The lines of an object's or a list's document.
inline Lines XmlLines(const Datacore::TBasicDataObject& object)
{
    std::string text;
    object.WriteXml(text, true, false);
    Lines lines;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

} // namespace GxdataspaceTest
