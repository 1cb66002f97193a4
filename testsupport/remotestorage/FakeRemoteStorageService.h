#pragma once

#include "testsupport/ksef/HttpsTestServer.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The remote-storage service that hands out the Google Drive client identity, on 127.0.0.1 over
// HTTPS: the status, the terms, their acceptance and the credentials, answering FAIL 2 for the
// credentials until the terms are accepted. Replies may be scripted and sent zipped.
namespace DriveTest {

class TFakeRemoteStorageService
{
public:
    TFakeRemoteStorageService();

    std::string Url() const { return FServer.BaseUrl() + "service"; }
    // Every request's form fields, in the order sent.
    std::vector<std::vector<std::pair<std::string, std::string>>> Forms() const;
    std::string UserAgentOf(std::size_t request) const;

    // The next replies sent whatever was asked, before the service's own.
    void ScriptReplies(std::deque<std::string> replies);
    bool TermsAccepted() const;
    void SetTermsAccepted(bool accepted);
    // Replies go as a zip archive of one entry.
    bool Zipped = false;

    std::string ClientId = "fake-client.apps.example.com";
    std::string ClientSecret = "fake-secret";
    std::string TermsTitle = "Warunki korzystania z usługi";
    std::string TermsNotice = "Przeczytaj warunki i zaakceptuj je.";
    std::string TermsAcceptance = "Akceptuję";
    std::string TermsHtml =
        "<html><body><h1>Warunki</h1><p>Kopie zapasowe &amp; dysk Google.</p></body></html>";

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    mutable std::mutex FMutex;
    std::deque<std::string> FReplies;
    bool FTermsAccepted = false;
    KsefTest::THttpsTestServer FServer;
};

} // namespace DriveTest
