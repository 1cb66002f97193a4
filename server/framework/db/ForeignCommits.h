#pragma once

// Commits to a database file in write-ahead-log mode that this program's hooked connections did not
// make (other programs', connections opened without the hooks). SQLite's data version tells only
// that some other connection committed, which in a server of many connections is nearly always one
// of its own. The log's position (its last commit's frame and its salts, in the header that every
// connection of the file shares) tells more: an own commit knows where the log stood as it began
// (its write lock keeps every other writer out) and where its commit left it (the log hook), so any
// other move of the position is another writer's. Where it cannot be told (a log started over, a
// header that cannot be read) the answer is yes; while an own commit is visible but its log hook has
// not run yet, it is not yet known.
//
// Threads: any; one mutex per file. Failures: none; what cannot be read counts as another's commit.

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace Velmoserver {

enum class TOtherCommits {
    None,
    Some,
    // An own commit is under way and the log has moved: whether only by it, its log hook tells.
    NotYetKnown,
};

class TForeignCommits
{
public:
    // The account of the connection's file, shared by the program's connections of it; null when
    // the connection does not use the write-ahead log.
    static std::shared_ptr<TForeignCommits> Of(sqlite3* connection);

    // Before an own commit, under its write lock; and after it, with the log's frames it left.
    // Each answers whether another writer committed since the account last stood still.
    bool BeforeOwnCommit(sqlite3* connection);
    bool AfterOwnCommit(sqlite3* connection, int frames);
    // Whether another writer committed since the account last stood still.
    TOtherCommits OthersCommitted(sqlite3* connection);

private:
    struct TPosition
    {
        std::uint32_t LastFrame = 0;
        std::array<std::uint32_t, 2> Salts{};
        bool operator==(const TPosition&) const = default;
    };

    static std::optional<TPosition> ReadPosition(sqlite3* connection);
    // Takes position as the account's; answers whether it differed.
    bool MovedTo(const std::optional<TPosition>& position);

    std::mutex FMutex;
    std::optional<TPosition> FPosition;
    // Where the log stood when the own commit under way began.
    std::optional<TPosition> FOwnCommitFrom;
};

} // namespace Velmoserver
