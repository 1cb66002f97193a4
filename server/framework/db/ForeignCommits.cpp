#include "server/framework/db/ForeignCommits.h"

#include <atomic>
#include <cstring>
#include <map>
#include <string>

namespace Velmoserver {

namespace {

// The log index's header: two copies of 48 bytes, written second copy first; the last commit's
// frame at byte 16, the salts at 32.
constexpr int IndexPageSize = 32768;
constexpr std::size_t HeaderSize = 48;
constexpr std::size_t LastFrameOffset = 16;
constexpr std::size_t SaltsOffset = 32;
constexpr std::size_t InitializedOffset = 12;
constexpr int ReadTries = 8;

std::mutex g_filesMutex;
std::map<std::string, std::weak_ptr<TForeignCommits>> g_files;

} // namespace

std::shared_ptr<TForeignCommits> TForeignCommits::Of(sqlite3* connection)
{
    const char* path = sqlite3_db_filename(connection, "main");
    sqlite3_stmt* statement = nullptr;
    bool wal = false;
    if (path != nullptr && *path != '\0' &&
        sqlite3_prepare_v2(connection, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        wal = mode != nullptr && std::strcmp(mode, "wal") == 0;
    }
    sqlite3_finalize(statement);
    if (!wal) {
        return nullptr;
    }
    const std::lock_guard lock(g_filesMutex);
    std::weak_ptr<TForeignCommits>& slot = g_files[path];
    std::shared_ptr<TForeignCommits> file = slot.lock();
    if (!file) {
        file = std::make_shared<TForeignCommits>();
        slot = file;
    }
    return file;
}

std::optional<TForeignCommits::TPosition> TForeignCommits::ReadPosition(sqlite3* connection)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr || file->pMethods->iVersion < 2 ||
        file->pMethods->xShmMap == nullptr) {
        return std::nullopt;
    }
    void volatile* region = nullptr;
    if (file->pMethods->xShmMap(file, 0, IndexPageSize, 0, &region) != SQLITE_OK || region == nullptr) {
        return std::nullopt;
    }
    const auto* header = static_cast<const volatile unsigned char*>(region);
    // As SQLite reads it: the first copy, then the second; a writer between them leaves them unequal.
    for (int attempt = 0; attempt < ReadTries; ++attempt) {
        std::array<unsigned char, 2 * HeaderSize> copies{};
        for (std::size_t i = 0; i < HeaderSize; ++i) {
            copies[i] = header[i];
        }
        std::atomic_thread_fence(std::memory_order_seq_cst);
        for (std::size_t i = HeaderSize; i < 2 * HeaderSize; ++i) {
            copies[i] = header[i];
        }
        if (std::memcmp(copies.data(), copies.data() + HeaderSize, HeaderSize) != 0) {
            continue;
        }
        if (copies[InitializedOffset] == 0) {
            return std::nullopt;
        }
        TPosition position;
        std::memcpy(&position.LastFrame, copies.data() + LastFrameOffset, sizeof position.LastFrame);
        std::memcpy(position.Salts.data(), copies.data() + SaltsOffset, sizeof position.Salts);
        return position;
    }
    return std::nullopt;
}

bool TForeignCommits::MovedTo(const std::optional<TPosition>& position)
{
    const bool moved = !position || position != FPosition;
    FPosition = position;
    return moved;
}

bool TForeignCommits::BeforeOwnCommit(sqlite3* connection)
{
    const std::optional<TPosition> position = ReadPosition(connection);
    const std::lock_guard lock(FMutex);
    FOwnCommitFrom = position;
    return MovedTo(position);
}

bool TForeignCommits::AfterOwnCommit(sqlite3* connection, int frames)
{
    const std::optional<TPosition> position = ReadPosition(connection);
    const std::lock_guard lock(FMutex);
    // Plain when the log is where this commit left it, with the salts it began with: a later commit
    // of another writer would have added frames, or started the log over with new salts.
    const bool plain = position && FOwnCommitFrom && FOwnCommitFrom->Salts == position->Salts &&
                       position->LastFrame == static_cast<std::uint32_t>(frames);
    FOwnCommitFrom.reset();
    FPosition = position;
    return !plain;
}

TOtherCommits TForeignCommits::OthersCommitted(sqlite3* connection)
{
    const std::optional<TPosition> position = ReadPosition(connection);
    const std::lock_guard lock(FMutex);
    if (position && position == FPosition) {
        return TOtherCommits::None;
    }
    // Frames added to the same log since the own commit under way began: its own, or more.
    if (position && FOwnCommitFrom && FOwnCommitFrom == FPosition && position->Salts == FPosition->Salts &&
        position->LastFrame > FPosition->LastFrame) {
        return TOtherCommits::NotYetKnown;
    }
    FPosition = position;
    return TOtherCommits::Some;
}

} // namespace Velmoserver
