/*
 * Turns a report's numbers into one register address, fetches it and reads the JSON reply back
 * into the same report. Search picks the path and the number field from a table, Execute makes the
 * request and sorts out how it failed, and Search then reads the subjects by the shape that kind
 * of search answers with. Execute sets the status and error fields once a reply has arrived, so
 * Search looks at StatusCode after calling it. Search owns the parsed document; the nodes it takes
 * from it are borrowed.
 */
#include "server/registers/vatregister/VatRegisterClient.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/files/JsonRead.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/registers/transport/HttpsClient.h"

#include <jansson.h>

#include <memory>

namespace Vatregisterclient {

using namespace Vatentities;
using namespace Velmocommons;

namespace {

// Lets a unique_ptr release the jansson reference that Execute hands over.
struct TJsonDecref
{
    void operator()(json_t* value) const { json_decref(value); }
};

struct TSearchKind
{
    // A pointer to member lets Search read the matching report field without a branch for each
    // kind.
    const std::string TVatRegisterReport::*Numbers;
    const char* OnePath;
    const char* ManyPath;
};

// By SearchValueType 1 to 3.
constexpr TSearchKind SearchKinds[] = {
    {&TVatRegisterReport::Nip, "api/search/nip/", "api/search/nips/"},
    {&TVatRegisterReport::Regon, "api/search/regon/", "api/search/regons/"},
    {&TVatRegisterReport::BankAccount, "api/search/bank-account/", "api/search/bank-accounts/"},
};


// The subjects of every entry appended; false at the first entry without them.
bool ReadEntries(const json_t* result, TVatRegisterReport& report)
{
    const json_t* entries = json_object_get(result, "entries");
    if (entries == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < json_array_size(entries); ++i) {
        const json_t* subjects = json_object_get(json_array_get(entries, i), "subjects");
        // Subjects appended from earlier entries stay in the report although the answer is false.
        if (subjects == nullptr) {
            return false;
        }
        report.Entities.ReadJson(subjects, true);
    }
    return report.Entities.GetCount() > 0;
}

} // namespace

TVatRegisterClient::TVatRegisterClient(const Registers::TRegisterSettings& settings) : FSettings(settings) {}

void TVatRegisterClient::Execute(const std::string& address, json_t*& document, TVatRegisterReport& report)
{
    document = nullptr;
    Registers::THttpsClient http(FSettings);
    const TMyApplication& app = MyApp();
    http.SetUserAgent(app.ProductName() + " " + app.FileVersion());
    const Registers::THttpReply reply = http.Get(address);
    ReplyText = UnicodeToUTF8(reply.Body);
    StatusCode = static_cast<std::int32_t>(reply.Status);
    ParseFailed = false;
    ParseErrorText.clear();
    ServiceError = false;
    ServiceErrorCode.clear();
    ServiceErrorMessage.clear();
    // An empty body sets neither flag, so Search answers false as for a number not found.
    if (ReplyText.empty()) {
        return;
    }
    json_error_t error;
    document = json_loadb(ReplyText.data(), ReplyText.size(), 0, &error);
    // Parsing comes before the status test: a 500 with an HTML page ends here as ParseFailed,
    // while a 400 with a JSON body goes on to ServiceError.
    if (document == nullptr) {
        ParseFailed = true;
        ParseErrorText = JsonErrorText(error);
        return;
    }
    if (StatusCode != 200) {
        ServiceError = true;
        ServiceErrorCode = JsonGetString(document, "code");
        ServiceErrorMessage = JsonGetString(document, "message");
        return;
    }
    const json_t* result = json_object_get(document, "result");
    if (json_is_object(result)) {
        report.RequestDateTime = ParseDateTime(JsonGetString(result, "requestDateTime"));
        report.RequestId = JsonGetString(result, "requestId");
    }
}

TDateTime TVatRegisterClient::ParseDateTime(std::string_view untrimmed) const
{
    const std::string text = AnsiTrimText(untrimmed);
    // 19 is the length of "31-01-2024 10:15:30", so the fixed positions below, up to the seconds
    // at 17 and 18, lie inside the text.
    if (text.size() < 19) {
        return 0;
    }
    const TFormatSettings plain;
    const auto number = [&](std::size_t position, std::size_t length) {
        return TextToInt(text.substr(position, length), plain);
    };
    try {
        const auto date = TryEncodeDate(number(6, 4), number(3, 2), number(0, 2));
        if (!date) {
            return 0;
        }
        const auto time = TryEncodeTime(number(11, 2), number(14, 2), number(17, 2));
        return time ? *date + *time : *date;
    } catch (const EConvertError&) {
        return 0;
    }
}

bool TVatRegisterClient::Search(TVatRegisterReport& report)
{
    if (report.SearchValueType < 1 || report.SearchValueType > 3) {
        return false;
    }
    const TSearchKind& kind = SearchKinds[report.SearchValueType - 1];
    const std::string& numbers = report.*kind.Numbers;
    // A comma selects the plural path: "1,2" with type 2 goes to api/search/regons/, and the reply
    // is then read as entries instead of a subject.
    const bool plural = numbers.find(',') != std::string::npos;
    const std::string address = FSettings.VatRegisterUrl + (plural ? kind.ManyPath : kind.OnePath) +
                                EncodeHttpPost(numbers) + "?date=" + DateToSqlText(report.ReportingDate);

    json_t* document = nullptr;
    Execute(address, document, report);
    // Borrowed nodes such as result and subject die with the document, so owned must outlive their
    // use.
    const std::unique_ptr<json_t, TJsonDecref> owned(document);
    const json_t* result = StatusCode == 200 ? json_object_get(document, "result") : nullptr;
    if (result == nullptr) {
        return false;
    }
    if (plural) {
        return ReadEntries(result, report);
    }
    if (report.SearchValueType == 3) {
        const json_t* subjects = json_object_get(result, "subjects");
        if (subjects == nullptr) {
            return false;
        }
        report.Entities.ReadJson(subjects, false);
        return report.Entities.GetCount() > 0;
    }
    const json_t* subject = json_object_get(result, "subject");
    // A JSON null is a real node, not a null pointer, so both are tested; returning before Clear
    // leaves earlier Entities untouched.
    if (subject == nullptr || json_is_null(subject)) {
        return false;
    }
    report.Entities.Clear();
    report.Entities.AddNew()->ReadJson(subject);
    return true;
}

} // namespace Vatregisterclient
