/*
 * Refuses a settings file whose numbers or switches fall outside what the server accepts.
 * ServerSettingRanges supplies the table of keys and bounds; CheckSettingValues walks it in order
 * and stops at the first present key whose text fails IsWithin, and Expected words the range for
 * the error. The text itself is judged, not a value already converted, so an unreadable entry can
 * still be told from a missing one. Text settings such as ListenAddress are not in the table.
 */
#include "server/framework/http/SettingsValidation.h"

#include "shared/foundation/application/Exceptions.h"

#include <charconv>

namespace Velmoserver {

namespace {

constexpr std::int32_t MaxPort = 65535;
// 1 GiB a dump and 1 TiB of dumps: beyond any sensible need, and within the 64 bits of a size.
constexpr std::int32_t MaxDumpSizeKB = 1024 * 1024;
constexpr std::int32_t MaxDumpFolderSizeMB = 1024 * 1024;
// 64 GiB: more than a server's memory.
constexpr std::int32_t MaxReplyMB = 64 * 1024;
// More than any process may open.
constexpr std::int32_t MaxConnections = 1024 * 1024;

std::string Expected(const TSettingRange& range)
{
    if (range.Min == 0 && range.Max == 1) {
        return "0 or 1";
    }
    return "a whole number from " + std::to_string(range.Min) + " to " + std::to_string(range.Max);
}

bool IsWithin(std::string_view text, const TSettingRange& range)
{
    // Sixty-four bits hold numbers well beyond the ranges, so 4294967376 parses and then fails the
    // upper bound instead of wrapping round to 80; digits too long even for that make from_chars
    // report an error.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse must use up the whole text: for "80x" it stops at the x, end falls short of the
    // text's end and the value is refused.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && number >= range.Min &&
           number <= range.Max;
}

} // namespace

std::vector<TSettingRange> ServerSettingRanges()
{
    return {
        {"HTTPSERVER", "Port", 0, MaxPort},
        {"HTTPSERVER", "UseSSL", 0, 1},
        {"HTTPSERVER", "MaxConnections", 1, MaxConnections},
        {"HTTPSERVER", "MaxConnectionsPerAddress", 1, MaxConnections},
        {"HTTPSERVER", "MaxReplyMB", 1, MaxReplyMB},
        {"LOGS", "EnableProtocolLog", 0, 1},
        {"LOGS", "LogRequestsOnError", 0, 1},
        {"LOGS", "LogQueriesOnError", 0, 1},
        {"LOGS", "MaxDumpSizeKB", 1, MaxDumpSizeKB},
        {"LOGS", "MaxDumpFolderSizeMB", 1, MaxDumpFolderSizeMB},
        {"LOGS", "MaxProtocolLogMB", 1, MaxDumpFolderSizeMB},
        {"LOGS", "MaxLoggedErrorsPerAddress", 1, MaxConnections},
        {"LOGS", "MinFreeDiskMB", 0, MaxDumpFolderSizeMB},
    };
}

void CheckSettingValues(const Velmocommons::TDBSafeMemIniFile& ini, const std::vector<TSettingRange>& ranges)
{
    for (const TSettingRange& range : ranges) {
        if (!ini.ValueExists(range.Section, range.Key)) {
            continue;
        }
        const std::string value = ini.ReadString(range.Section, range.Key, {});
        if (!IsWithin(value, range)) {
            throw Velmocommons::Exception("Invalid value \"" + value + "\" of the key " +
                                          std::string(range.Key) + " in section " +
                                          std::string(range.Section) + " of " + ini.FileName().string() +
                                          ": " + Expected(range) + " is expected.");
        }
    }
}

} // namespace Velmoserver
