#include "server/registers/fxrates/RateFileFinder.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "server/registers/transport/HttpsClient.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Currexchngrates {

using namespace Velmocommons;

namespace {

// What the caller and the download thread share; the thread holds it too, so that it stays valid
// after a caller that gave up has gone.
struct TListingJob
{
    std::mutex Mutex;
    std::condition_variable Finished;
    bool Done = false;
    bool Error = false;
    std::string ErrorStr;
    std::string Document;
};

int YearOf(TDateTime date)
{
    return DecodeDate(date).year;
}

std::string Listing(Registers::THttpsClient& http, const std::string& rateFilesUrl, int year, int currentYear)
{
    const std::string url = rateFilesUrl + (year == currentYear ? "dir.txt" : "dir" + std::to_string(year) + ".txt");
    const Registers::THttpReply reply = http.Get(url);
    if (reply.Status != 200) {
        throw Exception("HTTP status " + std::to_string(reply.Status) + " for " + url);
    }
    return reply.Body;
}

void Download(const std::shared_ptr<TListingJob>& job, Registers::TRegisterSettings settings, int year)
{
    std::string document;
    bool error = false;
    std::string errorStr;
    try {
        Registers::THttpsClient http(settings);
        const int currentYear = YearOf(Now());
        if (year > 2002) {
            document = Listing(http, settings.NbpRateFilesUrl, year - 1, currentYear) + "\r\n";
        }
        document += Listing(http, settings.NbpRateFilesUrl, year, currentYear);
    } catch (const std::exception& exception) {
        error = true;
        errorStr = exception.what();
    }
    const std::lock_guard lock(job->Mutex);
    job->Document = std::move(document);
    job->Error = error;
    job->ErrorStr = std::move(errorStr);
    job->Done = true;
    job->Finished.notify_all();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// "YYMMDD" at characters 6 to 11 of the line; now when they are no date.
TDateTime LineDate(const std::string& line)
{
    const auto number = [&](std::size_t position) -> int {
        if (line.size() < position + 2 || !std::isdigit(static_cast<unsigned char>(line[position])) ||
            !std::isdigit(static_cast<unsigned char>(line[position + 1]))) {
            return -1;
        }
        return (line[position] - '0') * 10 + (line[position + 1] - '0');
    };
    const int year = number(5);
    const int month = number(7);
    const int day = number(9);
    const auto date = year < 0 || month < 0 || day < 0 ? std::nullopt : TryEncodeDate(2000 + year, month, day);
    return date ? *date : Now();
}

} // namespace

std::string PickRateFile(const std::string& listings, char kind, TDateTime date, const std::string& rateFilesUrl)
{
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(kind)));
    const std::vector<std::string> lines = Lines(listings);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        std::string text = AnsiLowerText(*line);
        if (text.size() <= 2) {
            continue;
        }
        if (text.starts_with("\xEF\xBB\xBF")) {
            text.erase(0, 3);
        }
        if (text.empty() || text.front() != letter) {
            continue;
        }
        if (LineDate(text) <= date) {
            return rateFilesUrl + text + ".xml";
        }
    }
    return {};
}

std::string FindRateFile(const Registers::TRegisterSettings& settings, char kind, TDateTime date,
                         std::chrono::milliseconds timeLimit)
{
    if (date == 0) {
        date = Now();
    }
    if (date < *TryEncodeDate(2002, 1, 2)) {
        return {};
    }
    auto job = std::make_shared<TListingJob>();
    std::thread(Download, job, settings, YearOf(date)).detach();
    std::unique_lock lock(job->Mutex);
    if (!job->Finished.wait_for(lock, timeLimit, [&] { return job->Done; })) {
        throw Exception("Connection timeout. Remote host did not respond for more than 30 seconds.");
    }
    if (job->Error) {
        throw Exception(job->ErrorStr);
    }
    return PickRateFile(job->Document, kind, date, settings.NbpRateFilesUrl);
}

} // namespace Currexchngrates
