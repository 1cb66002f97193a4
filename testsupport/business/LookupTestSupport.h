#pragma once

// The business server with its register addresses pointed at a fake service on 127.0.0.1, and the
// reader of the look-up replies.

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/files/XmlUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/ExtendedActions.h"
#include "testsupport/business/GxServerSupport.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <string>
#include <vector>

namespace LookupTest {

using Protocol::TExtendedAction;

struct TLookupReply
{
    std::string Root;
    std::string Code;
    std::string Message;
    // Base64-decoded.
    std::string Content;
};

// The XML reply lines (declaration first) read as a look-up reply; a reply that is no such
// document fails the test.
inline TLookupReply ReadLookupReply(const std::vector<std::string>& lines)
{
    TLookupReply reply;
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << text;
    try {
        const Velmocommons::XmlDocument document = Velmocommons::XmlDocument::Parse(text);
        reply.Root = Velmocommons::GetXmlElementName(document.Root());
        for (const Velmocommons::XmlElement& child : document.Root().ChildElements()) {
            const std::string name = Velmocommons::GetXmlElementName(child);
            const std::string value = Velmocommons::GetXmlContentText(child, 0);
            if (name == "code") {
                reply.Code = value;
            } else if (name == "message") {
                reply.Message = value;
            } else if (name == "content") {
                reply.Content = Velmocommons::StrConv_Base64Decode(value);
                EXPECT_EQ(Velmocommons::StrConv_Base64Encode(reply.Content), value) << "content is no Base64";
            }
        }
    } catch (const Velmocommons::Exception& error) {
        ADD_FAILURE() << "no XML reply: " << error.what() << "\n" << text;
    }
    return reply;
}

// A fake register on 127.0.0.1 that answers through Answer, and a business server whose register
// addresses lead to it. A derived fixture changes FServices in its constructor (LateTimeoutMs for
// tests of a service that answers too late: RegisterTest::AnswerLate).
class LookupFixture : public ServerTest::GxServerFixture
{
protected:
    LookupFixture()
        : FFake([this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); })
    {
        FServices.Registers = RegisterTest::LoopbackSettings(FFake, 5000);
    }

    static constexpr long LateTimeoutMs = 300;

    virtual void Answer(const httplib::Request& request, httplib::Response& response) = 0;

    void ConfigureServer(ServerTest::TTestGxServer& server) override { server.SetServiceSettings(FServices); }

    // A late answer may still be running: it calls Answer, which must not outlive the test's class.
    void TearDown() override
    {
        FFake.Stop();
        ServerTest::GxServerFixture::TearDown();
    }

    std::vector<RegisterTest::TRecordedRequest> FakeRequests() const { return FFake.Requests(); }

    Gxserver::TGxServiceSettings FServices;
    RegisterTest::TFakeHttpServer FFake;
};

} // namespace LookupTest
