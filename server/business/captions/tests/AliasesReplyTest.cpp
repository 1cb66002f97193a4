// The aliases reply (action 20) of a server whose request object takes its query and object captions
// from the business captions, in the language the client asks for.
#include "server/business/captions/QueryCaptions.h"
#include "testsupport/server/LoginServerSupport.h"

#include "shared/foundation/files/XmlUtils.h"

using namespace ServerTest;

namespace {

// Request object whose two alias hooks answer from the business captions. Language() is asked at
// each call, so the captions follow the language of the request being served.
class TCaptionThread : public TLoginThread
{
protected:
    std::string GetQueryAlias(int queryId) override { return Gxserver::QueryAlias(Language(), queryId); }
    std::string GetObjectAlias(int typeId) override { return Gxserver::ObjectAlias(typeId); }
};

class TCaptionServer : public TLoginServer
{
protected:
    // This is where the caption hooks come into play: requests are served by the object created
    // here.
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TCaptionThread>();
    }
};

// The text of an <alias>'s child: 0 its <id>, 1 its <value>.
std::string ChildText(const Velmocommons::XmlElement& alias, std::size_t child)
{
    const std::vector<Velmocommons::XmlElement> children = alias.ChildElements();
    // An absent child gives a marker text, so a malformed alias shows up as a wrong string in the
    // comparison and not as an access past the end.
    return child < children.size() ? Velmocommons::GetXmlContentText(children[child], 0) : "<missing>";
}

class AliasesReply : public LoginServerFixture
{
protected:
    std::unique_ptr<TTestServer> CreateServer() override
    {
        auto server = std::make_unique<TCaptionServer>();
        server->SetClock(FClock);
        // The fixture keeps a plain pointer while the caller takes ownership, so FLoginServer is
        // valid only as long as the returned server lives.
        FLoginServer = server.get();
        return server;
    }

    // The queries' captions of the reply in that language, as "id=caption", and the count of objects.
    std::pair<std::vector<std::string>, std::size_t> Aliases(const std::string& language)
    {
        // Each call logs in anew. The language goes with the aliases request itself, as
        // clientlang.
        const std::string session = LoginAs("admin");
        std::string document;
        for (const std::string& line : CheckedReply(PostLines(ActionForm(Protocol::ActionDbAliases) +
                                                              "&sessionid=" + session + "&clientlang=" + language)))
            document += line + "\n";
        const Velmocommons::XmlDocument parsed = Velmocommons::XmlDocument::Parse(document);
        std::vector<std::string> queries;
        std::size_t objects = 0;
        // The reply has two levels, groups under the root and aliases under each group. Groups
        // with other names are passed over and do not affect either result.
        for (const Velmocommons::XmlElement& group : parsed.Root().ChildElements()) {
            for (const Velmocommons::XmlElement& alias : group.ChildElements()) {
                if (group.LocalName() == "queries")
                    queries.push_back(ChildText(alias, 0) + "=" + ChildText(alias, 1));
                else if (group.LocalName() == "objects")
                    ++objects;
            }
        }
        return {queries, objects};
    }
};

} // namespace

TEST_F(AliasesReply, TwentyFiveQueriesAndNoObjectInTheClientsLanguage)
{
    const auto [english, englishObjects] = Aliases("en");
    // An assertion, not an expectation: front, back and the fixed indexes below need a filled
    // vector.
    ASSERT_EQ(english.size(), 25U);
    EXPECT_EQ(english.front(), "18=Customers");
    EXPECT_EQ(english[2], "46=VAT invoices");
    EXPECT_EQ(english.back(), "101=Orders");
    EXPECT_EQ(englishObjects, 0U);

    // The second request goes to the same server, so it also shows that the first one's language
    // does not stick.
    const auto [polish, polishObjects] = Aliases("pl");
    ASSERT_EQ(polish.size(), 25U);
    EXPECT_EQ(polish.front(), "18=Kontrahenci");
    // Index 18 is the nineteenth row of the query table, id 77; the check therefore covers the
    // order of the reply as well as the text.
    EXPECT_EQ(polish[18], "77=Noty księgowe");
    EXPECT_EQ(polish.back(), "101=Zamówienia");
    EXPECT_EQ(polishObjects, 0U);
}
