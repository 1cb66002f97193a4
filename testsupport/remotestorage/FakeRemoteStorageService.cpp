#include "testsupport/remotestorage/FakeRemoteStorageService.h"

#include "shared/foundation/files/ZipUtils.h"
#include "shared/foundation/text/StrConv.h"

namespace DriveTest {

namespace {

std::string Element(const char* name, const std::string& text)
{
    return std::string("<") + name + ">" + Velmocommons::FilterEntitiesIn(text) + "</" + name + ">";
}

std::vector<std::pair<std::string, std::string>> FormOf(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> fields;
    // The order as sent, which the multimap does not keep.
    std::size_t start = 0;
    while (!body.empty() && start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        fields.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                            equals == std::string::npos
                                ? std::string()
                                : httplib::detail::decode_url(pair.substr(equals + 1), true));
        start = end + 1;
    }
    return fields;
}

} // namespace

TFakeRemoteStorageService::TFakeRemoteStorageService()
    : FServer(
          [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); })
{
}

std::vector<std::vector<std::pair<std::string, std::string>>> TFakeRemoteStorageService::Forms() const
{
    std::vector<std::vector<std::pair<std::string, std::string>>> forms;
    for (const KsefTest::TReceivedRequest& request : FServer.Requests()) {
        forms.push_back(FormOf(request.Body));
    }
    return forms;
}

std::string TFakeRemoteStorageService::UserAgentOf(std::size_t request) const
{
    const auto requests = FServer.Requests();
    return request < requests.size() ? requests[request].Header("User-Agent") : std::string();
}

void TFakeRemoteStorageService::ScriptReplies(std::deque<std::string> replies)
{
    const std::lock_guard lock(FMutex);
    FReplies = std::move(replies);
}

bool TFakeRemoteStorageService::TermsAccepted() const
{
    const std::lock_guard lock(FMutex);
    return FTermsAccepted;
}

void TFakeRemoteStorageService::SetTermsAccepted(bool accepted)
{
    const std::lock_guard lock(FMutex);
    FTermsAccepted = accepted;
}

void TFakeRemoteStorageService::Answer(const httplib::Request& request, httplib::Response& response)
{
    std::string action;
    for (const auto& [name, value] : FormOf(request.body)) {
        if (name == "remotestorage_action") {
            action = value;
        }
    }
    std::string reply;
    {
        const std::lock_guard lock(FMutex);
        if (!FReplies.empty()) {
            reply = FReplies.front();
            FReplies.pop_front();
        } else if (action == "1") {
            reply =
                "<googledrive_servicestatus><status>1</status><agreement>" +
                std::string(FTermsAccepted ? "1" : "0") +
                "</agreement><agreementtime>2026-12-01 10:20:30</agreementtime></googledrive_servicestatus>";
        } else if (action == "2") {
            reply = "<googledrive_agreement>" + Element("title", TermsTitle) +
                    Element("notice", TermsNotice) + Element("acceptance", TermsAcceptance) +
                    Element("content", TermsHtml) + "</googledrive_agreement>";
        } else if (action == "3") {
            FTermsAccepted = true;
            reply = "OK";
        } else if (action == "4") {
            reply = FTermsAccepted ? "<googledrive_credentials>" + Element("client_id", ClientId) +
                                         Element("client_secret", ClientSecret) + "</googledrive_credentials>"
                                   : "FAIL\r\n2\r\nNie zaakceptowano warunków korzystania z usługi.";
        } else {
            reply = "FAIL\r\n1\r\nNieznana operacja.";
        }
    }
    response.status = 200;
    response.set_content(Zipped ? Velmocommons::ZipSingleEntry(reply) : reply, "text/plain; charset=UTF-8");
}

} // namespace DriveTest
