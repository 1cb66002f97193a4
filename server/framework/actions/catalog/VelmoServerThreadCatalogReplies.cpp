// What a client asks once per connection about the catalog: the captions of columns, queries and
// object types (ActionDbAliases), the CSV capabilities (ActionCsvCapabilities) and the session policy
// (ActionSessionPolicy).
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include "shared/datacore/csv/CsvColumnCatalogue.h"
#include "shared/foundation/text/StrConv.h"

#include <string>
#include <vector>

namespace Velmoserver {

namespace {

constexpr int MaxAliasedField = 4096;
constexpr int MaxAliasedQuery = 512;
constexpr int MaxAliasedObject = 512;

// One section of the aliases document; ids without a caption are left out.
template <typename TAliasOf>
void AppendAliasSection(std::vector<std::string>& lines, std::string_view section, int lastId,
                        TAliasOf aliasOf)
{
    lines.push_back("\t<" + std::string(section) + ">");
    for (int id = 1; id <= lastId; ++id) {
        const std::string caption = aliasOf(id);
        if (!caption.empty()) {
            lines.push_back("\t\t<alias>\r\n\t\t\t<id>" + std::to_string(id) + "</id>\r\n\t\t\t<value>" +
                            Velmocommons::FilterEntitiesIn(caption) + "</value>\r\n\t\t</alias>");
        }
    }
    lines.push_back("\t</" + std::string(section) + ">");
}

} // namespace

std::string TVelmoServerThread::GetColumnAlias(int)
{
    return {};
}

std::string TVelmoServerThread::GetQueryAlias(int)
{
    return {};
}

std::string TVelmoServerThread::GetObjectAlias(int)
{
    return {};
}

void TVelmoServerThread::GetDbAliases()
{
    std::vector<std::string> lines = {R"(<?xml version="1.0" encoding="UTF-8"?>)", "<dbaliases>"};
    AppendAliasSection(lines, "columns", MaxAliasedField, [this](int id) { return GetColumnAlias(id); });
    AppendAliasSection(lines, "queries", MaxAliasedQuery, [this](int id) { return GetQueryAlias(id); });
    AppendAliasSection(lines, "objects", MaxAliasedObject, [this](int id) { return GetObjectAlias(id); });
    lines.emplace_back("</dbaliases>");
    SendReply(std::move(lines));
}

void TVelmoServerThread::GetCsvCapabilities()
{
    std::vector<std::string> lines;
    Datacore::CsvExchangeUtility()->WriteCapabilities(lines);
    SendReply(std::move(lines));
}

void TVelmoServerThread::GetSessionPolicy()
{
    ReplyLine(std::to_string(Server().SessionPolicy()));
}

} // namespace Velmoserver
