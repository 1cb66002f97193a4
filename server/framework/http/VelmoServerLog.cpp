/*
 * Writes two line logs and passes the texts of failed requests and queries to a dump store.
 * Service messages go through ServiceLine to service.log. Failures go through LogFailure, which
 * checks the switches, asks MayLogFailureOf about the address, writes the dumps with WriteDump and
 * last appends the line naming them with AppendProtocolLine. LogLock guards the lines and the
 * remembered size of the protocol log, FRateLock the counters of the addresses. Settings are
 * looked up through the server at each use, with a default object standing in while it has none.
 */
#include "server/framework/http/VelmoServerLog.h"

#include "shared/foundation/text/StrUtils.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/http/VelmoServerSettings.h"
#include "server/framework/http/WriteAll.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <mutex>

namespace Velmoserver {

namespace {

// One lock for every log line of every log object: lines never interleave.
std::recursive_mutex& LogLock()
{
    // Recursive because its holders call one another: AppendProtocolLine and ServiceLine keep it
    // while AppendLine takes it again, where a plain mutex would deadlock.
    static std::recursive_mutex lock;
    return lock;
}

std::string LocalTimeText(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buffer[32];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, length);
}

// False when the file cannot be opened or written.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes)
{
    // O_APPEND places each write at the current end of the file, and O_CLOEXEC keeps the
    // descriptor out of programs this process starts. The mode 0600 applies only when the file is
    // created.
    const int fd = ::open(path.c_str(), O_APPEND | O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes);
    return ::close(fd) == 0 && written;
}

void CreateOwnerOnlyFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // True only when the folder was made by this call, so one that already exists keeps the
    // permissions it has.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
}

// A name taken by a file the store does not know of (left by an earlier run in the same second) is
// passed over; a few such names in a row mean something else is wrong.
constexpr int DumpNameAttempts = 8;

std::uint64_t AtLeastOne(std::int32_t value)
{
    // Lifts zero and negative settings to 1 and widens before the callers multiply: 1048576 MB in
    // bytes is 2 to the 40th, too large for 32 bits.
    return value < 1 ? 1 : static_cast<std::uint64_t>(value);
}

constexpr std::time_t LogRateWindow = 60;
// Addresses whose lines are counted at most; beyond it those of past minutes are forgotten.
constexpr std::size_t MaxCountedAddresses = 10000;

const TVelmoServerSettings& SettingsOf(const TVelmoServer& server)
{
    static const TVelmoServerSettings defaults;
    return server.Settings() ? *server.Settings() : defaults;
}

} // namespace

TVelmoServerLog::TVelmoServerLog(const TVelmoServer& server, std::filesystem::path folder)
    : FServer(server), FServiceLogPath(folder / "service.log"), FProtocolLogPath(folder / "protocol.log"),
      FRequestDumpFolder(folder / "Dumps" / "Requests"), FQueryDumpFolder(folder / "Dumps" / "Queries"),
      FDumps({FRequestDumpFolder, FQueryDumpFolder})
{
    // Parents come before their children, so that each level is made by its own call and gets
    // owner-only permissions; making Dumps/Requests at once would leave a new Dumps folder with
    // the default ones.
    for (const auto& path :
         {folder, folder / "Dumps", FRequestDumpFolder, folder / "Dumps" / "Replies", FQueryDumpFolder}) {
        CreateOwnerOnlyFolder(path);
    }
}

void TVelmoServerLog::AppendLine(const std::filesystem::path& path, std::string_view text)
{
    const std::lock_guard guard(LogLock());
    AppendToFile(path, std::string(text) + "\r\n");
}

std::string TVelmoServerLog::GetTimestamp()
{
    const std::lock_guard guard(LogLock());
    return LocalTimeText("%Y-%m-%d %H:%M:%S");
}

std::string TVelmoServerLog::GetDumpTimestamp()
{
    const std::lock_guard guard(LogLock());
    return LocalTimeText("%Y%m%d_%H%M%S");
}

std::filesystem::path TVelmoServerLog::MakeRequestDumpName(std::string_view stamp)
{
    return FDumps.NextName(FRequestDumpFolder, stamp, "_reqdump");
}

std::filesystem::path TVelmoServerLog::MakeQueryDumpName(std::string_view stamp)
{
    return FDumps.NextName(FQueryDumpFolder, stamp, "_qrydump");
}

bool TVelmoServerLog::IsDumpSuppressed(int)
{
    return false;
}

std::size_t TVelmoServerLog::MaxDumpBytes() const
{
    return static_cast<std::size_t>(DumpLimits().MaxDumpBytes);
}

TDumpStore::TLimits TVelmoServerLog::DumpLimits() const
{
    const TVelmoServerSettings& settings = SettingsOf(FServer);
    return {AtLeastOne(settings.MaxDumpSizeKB) * 1024,
            AtLeastOne(settings.MaxDumpFolderSizeMB) * 1024 * 1024};
}

void TVelmoServerLog::LogFailure(std::string_view login, std::string_view remoteAddress, int code,
                                 std::string_view userMessage, const std::vector<std::string>* extendedInfo,
                                 const std::vector<std::string>* requestLines,
                                 const std::vector<std::string>* queryLines, std::string_view sqlError)
{
    const TVelmoServerSettings* settings = FServer.Settings();
    if (!Enabled() || (settings && !settings->EnableProtocolLog)) {
        return;
    }
    const std::string stamp = GetTimestamp();
    std::string refusal;
    // The rate check precedes the dumps, so an address past its limit costs no dump files and,
    // within its minute, no line beyond the single warning.
    if (!MayLogFailureOf(remoteAddress, refusal)) {
        if (!refusal.empty()) {
            AppendProtocolLine(stamp + " [warning] " + refusal);
        }
        return;
    }
    const std::string dumpStamp = GetDumpTimestamp();
    std::string line = stamp + " [error] " + std::string(login) + "@" + std::string(remoteAddress) +
                       "; Code: " + std::to_string(code) + "; User message: " + std::string(userMessage);
    if (extendedInfo) {
        line += "; Extended information: " + Velmocommons::JoinStrings(*extendedInfo, " | ");
    }
    if ((!settings || settings->LogRequestsOnError) && requestLines && !IsDumpSuppressed(code)) {
        // The name is made inside the callback, so that each retry in WriteDump draws the next
        // number for the same stamp.
        const std::string name = WriteDump([&] { return MakeRequestDumpName(dumpStamp); }, *requestLines);
        if (!name.empty()) {
            line += "; Client request dumped to " + name;
        }
    }
    if ((!settings || settings->LogQueriesOnError) && queryLines && !IsDumpSuppressed(code)) {
        const std::string name = WriteDump([&] { return MakeQueryDumpName(dumpStamp); }, *queryLines);
        if (!name.empty()) {
            line += "; Failed SQL query dumped to " + name + "; SQL error message: " + std::string(sqlError);
        }
    }
    AppendProtocolLine(line);
}

bool TVelmoServerLog::MayLogFailureOf(std::string_view remoteAddress, std::string& line)
{
    const std::int32_t limit = std::max(1, SettingsOf(FServer).MaxLoggedErrorsPerAddress);
    const std::time_t now = std::time(nullptr);
    const std::lock_guard guard(FRateLock);
    // The purge must come before the reference to the entry is taken, since erasing could remove
    // that very entry. Only addresses whose window is over go; the others keep their counts.
    if (FAddressLines.size() >= MaxCountedAddresses) {
        std::erase_if(FAddressLines, [&](const auto& item) { return now - item.second.MinuteStart >= LogRateWindow; });
    }
    TAddressLines& lines = FAddressLines[std::string(remoteAddress)];
    // A new entry starts at 0, far more than 60 seconds ago, so a first failure opens its window
    // now, just as the first one after an expired window does.
    if (now - lines.MinuteStart >= LogRateWindow) {
        lines = {now, 0};
    }
    ++lines.Lines;
    // Equality picks out one call per window: with a limit of 120, calls 1 to 120 return true,
    // call 121 returns false with the warning, and later ones return false and leave line
    // untouched. A window opened 15 seconds ago gives "45 s".
    if (lines.Lines == limit + 1) {
        line = "Further failed requests from " + std::string(remoteAddress) + " are not logged for " +
               std::to_string(lines.MinuteStart + LogRateWindow - now) + " s.";
    }
    return lines.Lines <= limit;
}

void TVelmoServerLog::AppendProtocolLine(const std::string& line)
{
    const std::lock_guard guard(LogLock());
    const auto cap = static_cast<std::int64_t>(AtLeastOne(SettingsOf(FServer).MaxProtocolLogMB) * 1024 * 1024);
    // The size is read from the disk once, at the first line, and then kept by adding up; a file
    // whose size cannot be read, such as one not made yet, counts as 0.
    if (FProtocolLogSize < 0) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(FProtocolLogPath, error);
        FProtocolLogSize = error ? 0 : static_cast<std::int64_t>(size);
    }
    const auto bytes = static_cast<std::int64_t>(line.size() + 2);
    // An empty log is not rotated, so a line larger than the cap still gets written. With a cap of
    // 16777216 bytes and 16777200 in use, a line of 20 bytes counts 22 with its CR LF and moves
    // the old file aside first.
    if (FProtocolLogSize > 0 && FProtocolLogSize + bytes > cap) {
        std::error_code error;
        std::filesystem::rename(FProtocolLogPath, FProtocolLogPath.string() + ".1", error);
        FProtocolLogSize = 0;
    }
    AppendLine(FProtocolLogPath, line);
    FProtocolLogSize += bytes;
}

bool TVelmoServerLog::DiskHasRoomForDumps() const
{
    struct statvfs disk
    {
    };
    if (::statvfs(FRequestDumpFolder.c_str(), &disk) != 0) {
        return false;
    }
    // f_bavail counts the blocks, of f_frsize bytes each, that an unprivileged process may use. A
    // floor of 0 is met at any amount of free space.
    const std::uint64_t free = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    return free >= static_cast<std::uint64_t>(std::max(0, SettingsOf(FServer).MinFreeDiskMB)) * 1024 * 1024;
}

void TVelmoServerLog::Notice(std::string_view text)
{
    ServiceLine("notice", text, {});
}

void TVelmoServerLog::LogRequestFailure(std::string_view login, std::string_view remoteAddress, int code,
                                        std::string_view userMessage,
                                        const std::vector<std::string>* extendedInfo,
                                        const std::vector<std::string>* requestLines)
{
    LogFailure(login, remoteAddress, code, userMessage, extendedInfo, requestLines, nullptr, {});
}

void TVelmoServerLog::LogQueryFailure(std::string_view login, std::string_view remoteAddress, int code,
                                      std::string_view userMessage,
                                      const std::vector<std::string>* extendedInfo,
                                      const std::vector<std::string>* requestLines,
                                      const std::vector<std::string>* queryLines, std::string_view sqlError)
{
    LogFailure(login, remoteAddress, code, userMessage, extendedInfo, requestLines, queryLines, sqlError);
}

void TVelmoServerLog::Error(std::string_view text, std::string_view message)
{
    ServiceLine("error", text, message);
}

void TVelmoServerLog::Warning(std::string_view text, std::string_view message)
{
    ServiceLine("warning", text, message);
}

void TVelmoServerLog::ServiceLine(std::string_view level, std::string_view text, std::string_view message)
{
    // Held from the timestamp to the append, so that lines reach service.log in the order their
    // stamps were taken.
    const std::lock_guard guard(LogLock());
    if (!Enabled()) {
        return;
    }
    std::string line = GetTimestamp() + " [" + std::string(level) + "] " + std::string(text);
    if (!message.empty()) {
        line += ". Error message: " + std::string(message);
    }
    AppendLine(FServiceLogPath, line);
}

template <typename TMakeName>
std::string TVelmoServerLog::WriteDump(TMakeName makeName, const std::vector<std::string>& lines)
{
    if (!DiskHasRoomForDumps()) {
        return {};
    }
    const TDumpStore::TLimits limits = DumpLimits();
    for (int attempt = 0; attempt < DumpNameAttempts; ++attempt) {
        const std::filesystem::path path = makeName();
        switch (FDumps.Write(path, lines, limits)) {
        case TDumpStore::TOutcome::Written:
            return path.filename().string();
        case TDumpStore::TOutcome::NameTaken:
            // Goes on with the for loop, where makeName yields another name; a failed write, by
            // contrast, ends the attempts at once.
            continue;
        case TDumpStore::TOutcome::Failed:
            return {};
        }
    }
    return {};
}

} // namespace Velmoserver
