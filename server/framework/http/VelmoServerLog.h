#pragma once

#include "server/framework/http/DumpStore.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Velmoserver {

class TVelmoServer;

// The server's logs below one folder (the data folder's "Logs"): service.log for the server's life,
// protocol.log for every request that ended in an error reply, and dumps of those requests and of
// their failed SQL statements. Lines are UTF-8 ending in CR LF, appended by opening and closing the
// file each time; a line or dump that cannot be written is dropped without an error, so logging never
// stops a request or the server. Every line of every log is written under one process-wide lock.
//
// Files and folders are created owner-only: the dumps hold what clients sent. The dumps stay within
// the size limits of the settings (TDumpStore); they are written outside the lines' lock, so that
// one failed request's dump does not hold up the lines of the others. So that no client fills the
// disk, protocol.log is rotated at its cap, each address has a number of lines a minute, and no
// dump is written while the disk's free space is below the settings' floor.
class TVelmoServerLog
{
public:
    // Creates the log folder and the dump folders. The switches of the protocol log are read from the
    // server's settings at each entry (all on while the server has none).
    TVelmoServerLog(const TVelmoServer& server, std::filesystem::path folder);
    virtual ~TVelmoServerLog() = default;
    TVelmoServerLog(const TVelmoServerLog&) = delete;
    TVelmoServerLog& operator=(const TVelmoServerLog&) = delete;

    bool Enabled() const { return FEnabled.load(); }
    void SetEnabled(bool enabled) { FEnabled.store(enabled); }

    const std::filesystem::path& ServiceLogPath() const { return FServiceLogPath; }
    const std::filesystem::path& ProtocolLogPath() const { return FProtocolLogPath; }
    const std::filesystem::path& RequestDumpFolder() const { return FRequestDumpFolder; }
    const std::filesystem::path& QueryDumpFolder() const { return FQueryDumpFolder; }

    virtual void AppendLine(const std::filesystem::path& path, std::string_view text);
    // Local time as "YYYY-mm-dd hh:nn:ss".
    virtual std::string GetTimestamp();
    // Local time as "YYYYmmdd_hhnnss".
    virtual std::string GetDumpTimestamp();
    // stamp + "_reqdump", then stamp + "_reqdump (N)" for N = 1, 2, ... (not looked up on the disk: a
    // name that turns out to be taken is passed over when the dump is written).
    virtual std::filesystem::path MakeRequestDumpName(std::string_view stamp);
    // The same with "_qrydump".
    virtual std::filesystem::path MakeQueryDumpName(std::string_view stamp);
    virtual bool IsDumpSuppressed(int code);
    // The bytes of a request dump, from the settings: a request's lines beyond it need not be copied.
    std::size_t MaxDumpBytes() const;
    // One protocol line and, as the switches allow, the dumps. A list that is nullptr is absent;
    // requestLines come with their secrets already blanked.
    virtual void LogFailure(std::string_view login, std::string_view remoteAddress, int code,
                            std::string_view userMessage, const std::vector<std::string>* extendedInfo,
                            const std::vector<std::string>* requestLines,
                            const std::vector<std::string>* queryLines, std::string_view sqlError);
    virtual void Notice(std::string_view text);
    virtual void LogRequestFailure(std::string_view login, std::string_view remoteAddress, int code,
                                   std::string_view userMessage, const std::vector<std::string>* extendedInfo,
                                   const std::vector<std::string>* requestLines);
    virtual void LogQueryFailure(std::string_view login, std::string_view remoteAddress, int code,
                                 std::string_view userMessage, const std::vector<std::string>* extendedInfo,
                                 const std::vector<std::string>* requestLines,
                                 const std::vector<std::string>* queryLines, std::string_view sqlError);
    // "... [error] text", and ". Error message: " with the message when it is not empty.
    virtual void Error(std::string_view text, std::string_view message);
    virtual void Warning(std::string_view text, std::string_view message);

private:
    // Whether a failure of the address may be logged now; the first one beyond its minute's lines
    // is logged as a line saying that the address's further failures are left out.
    bool MayLogFailureOf(std::string_view remoteAddress, std::string& line);
    // Appends to protocol.log, rotating it first when the line would take it beyond its cap.
    void AppendProtocolLine(const std::string& line);
    bool DiskHasRoomForDumps() const;
    void ServiceLine(std::string_view level, std::string_view text, std::string_view message);
    // The dump's file name without its folder; empty when it could not be written.
    template <typename TMakeName>
    std::string WriteDump(TMakeName makeName, const std::vector<std::string>& lines);
    TDumpStore::TLimits DumpLimits() const;

    const TVelmoServer& FServer;
    std::atomic<bool> FEnabled = true;
    std::filesystem::path FServiceLogPath;
    std::filesystem::path FProtocolLogPath;
    std::filesystem::path FRequestDumpFolder;
    std::filesystem::path FQueryDumpFolder;
    TDumpStore FDumps;

    struct TAddressLines
    {
        std::time_t MinuteStart = 0;
        std::int32_t Lines = 0;
    };
    std::mutex FRateLock;
    std::unordered_map<std::string, TAddressLines> FAddressLines;
    // The protocol log's size as this process knows it; -1 until first looked up.
    std::int64_t FProtocolLogSize = -1;
};

} // namespace Velmoserver
