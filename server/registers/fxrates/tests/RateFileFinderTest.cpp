#include "server/registers/fxrates/RateFileFinder.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/registers/FakeHttpServer.h"

#include <map>

using namespace Currexchngrates;
using namespace RegisterTest;
using Velmocommons::SqlTextToDate;

namespace {

const std::string Listing2023 = "\xEF\xBB\xBF"
                                "c250z231228\r\nh250z231228\r\na250z231228\r\nb052z231227\r\na251z231229\r\n";
const std::string Listing2024 = "\xEF\xBB\xBF"
                                "c001z240102\r\nh001z240102\r\na001z240102\r\nb001z240103\r\na002z240103\r\n"
                                "a003z240104\r\nx\r\n";

struct TPickCase
{
    const char* Name;
    char Kind;
    const char* Date;
    const char* File; // "" for none
};

class RateFilePick : public testing::TestWithParam<TPickCase>
{
};

TEST_P(RateFilePick, NewestOnOrBeforeTheDate)
{
    const std::string listings = Listing2023 + "\r\n" + Listing2024;
    const std::string url = PickRateFile(listings, GetParam().Kind, SqlTextToDate(GetParam().Date), "https://nbp/x/");
    EXPECT_EQ(url, GetParam().File[0] == '\0' ? std::string() : "https://nbp/x/" + std::string(GetParam().File) + ".xml");
}

INSTANTIATE_TEST_SUITE_P(
    Listings, RateFilePick,
    testing::Values(TPickCase{"SameDay", 'A', "2024-01-03", "a002z240103"},
                    TPickCase{"LowerCaseKind", 'a', "2024-01-04", "a003z240104"},
                    TPickCase{"Holiday", 'A', "2024-01-01", "a251z231229"},
                    TPickCase{"TableB", 'B', "2024-01-02", "b052z231227"},
                    TPickCase{"TableBSameDay", 'b', "2024-01-03", "b001z240103"},
                    TPickCase{"BeforeEveryTable", 'A', "2023-12-01", ""}),
    [](const testing::TestParamInfo<TPickCase>& param) { return param.param.Name; });

// A line that starts with a byte-order mark still matches; one whose date cannot be read counts as
// published now.
TEST(RateFilePick, ByteOrderMarkAndUnreadableDates)
{
    EXPECT_EQ(PickRateFile("\xEF\xBB\xBF" "a001z240102", 'A', SqlTextToDate("2024-01-02"), "u/"), "u/a001z240102.xml");
    EXPECT_EQ(PickRateFile("a001z240102\na002zxxxxxx", 'A', SqlTextToDate("2024-01-05"), "u/"), "u/a001z240102.xml");
    EXPECT_EQ(PickRateFile("a001z240102\na002zxxxxxx", 'A', SqlTextToDate("9000-01-01"), "u/"), "u/a002zxxxxxx.xml");
}

// NBP's folder of rate files on 127.0.0.1.
class ListingFake
{
public:
    explicit ListingFake(std::map<std::string, std::string> files, bool late = false)
        : FFiles(std::move(files)), FLate(late),
          FServer([this](const httplib::Request& request, httplib::Response& response) {
              if (FLate) {
                  AnswerLate(response);
                  return;
              }
              const auto found = FFiles.find(request.path);
              if (found == FFiles.end()) {
                  response.status = 404;
                  response.set_content("Not Found", "text/plain");
              } else {
                  response.set_content(found->second, "text/plain");
              }
          })
    {
    }

    Registers::TRegisterSettings Settings(long timeoutMs = 2000) const { return LoopbackSettings(FServer, timeoutMs); }
    std::vector<TRecordedRequest> Requests() const { return FServer.Requests(); }

private:
    std::map<std::string, std::string> FFiles;
    bool FLate;
    TFakeHttpServer FServer;
};

TEST(RateFileFinder, JanuaryReadsThePreviousYearToo)
{
    ListingFake nbp({{"/dane/kursy/xml/dir2023.txt", Listing2023}, {"/dane/kursy/xml/dir2024.txt", Listing2024}});
    const Registers::TRegisterSettings settings = nbp.Settings();
    EXPECT_EQ(FindRateFile(settings, 'A', SqlTextToDate("2024-01-01")), settings.NbpRateFilesUrl + "a251z231229.xml");
    const auto requests = nbp.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Target, "/dane/kursy/xml/dir2023.txt");
    EXPECT_EQ(requests[1].Target, "/dane/kursy/xml/dir2024.txt");
}

TEST(RateFileFinder, DateBefore2002FindsNothingWithoutAsking)
{
    ListingFake nbp({});
    EXPECT_EQ(FindRateFile(nbp.Settings(), 'A', SqlTextToDate("2002-01-01")), "");
    EXPECT_TRUE(nbp.Requests().empty());
}

TEST(RateFileFinder, MissingListingRaisesTheDownloadError)
{
    ListingFake nbp({{"/dane/kursy/xml/dir2023.txt", Listing2023}});
    EXPECT_THROW(FindRateFile(nbp.Settings(), 'A', SqlTextToDate("2024-03-01")), Velmocommons::Exception);
}

TEST(RateFileFinder, SlowListingGivesUpAtTheLimit)
{
    ListingFake nbp({}, true);
    try {
        FindRateFile(nbp.Settings(400), 'A', SqlTextToDate("2024-03-01"), std::chrono::milliseconds(100));
        FAIL() << "no time-out";
    } catch (const Velmocommons::Exception& error) {
        EXPECT_STREQ(error.what(), "Connection timeout. Remote host did not respond for more than 30 seconds.");
    }
}

} // namespace
