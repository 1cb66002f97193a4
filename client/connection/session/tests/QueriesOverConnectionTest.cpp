// The data core's predefined queries over the connection against the real framework server.

#include "shared/datacore/requests/SelectQuery.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/connection/ClientAsServerConnection.h"
#include "testsupport/connection/ConnectedFixture.h"
#include "testsupport/server/DataRequestSupport.h"

#include <gtest/gtest.h>

using ConnectionTest::TConnected;

namespace {

class QueriesOverConnection : public TConnected<ServerTest::DataServerFixture>
{
protected:
    ConnectionTest::TClientAsServerConnection connection{client};
    Clientcommons::TObjectStore store{connection};
};

} // namespace

TEST_F(QueriesOverConnection, APredefinedQueryAnswersWithItsParameters)
{
    client.Connect(Credentials("admin"));
    for (const char* name : {"Zażółć & co", "100% + 5", "plain"}) {
        ServerTest::TDataItem item;
        item.name.SetAsString(name);
        store.Insert(item);
    }
    EXPECT_EQ(Rows("SELECT name FROM tb_dataitems ORDER BY id"),
              (std::vector<std::string>{"Zażółć & co", "100% + 5", "plain"}));
    struct TCase
    {
        const char* pattern;
        std::vector<std::string> names;
    };
    const TCase cases[] = {{"%&%", {"Zażółć & co"}}, {"1%", {"100% + 5"}}, {"%", {"Zażółć & co", "100% + 5", "plain"}}};
    for (const TCase& c : cases) {
        Datacore::TSelectQuery query;
        query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::Users));
        const std::vector<std::string> parameters{c.pattern};
        query.SetParameters(&parameters);
        store.Select(query);
        std::vector<std::string> names;
        for (int i = 0; i < query.result.GetRecordCount(); ++i)
            names.push_back(query.result.GetRecord(i)->FindFieldBySymbol(4002)->GetText());
        EXPECT_EQ(names, c.names) << c.pattern;
    }
}
