#pragma once

#include <filesystem>
#include <string>

namespace Velmoserver {

// A new database file built under a temporary name beside its final place (".kv.dat.creating-XXXXXX",
// owner-only) and moved there only once complete, so that a start interrupted at any point leaves
// either no database or a whole one. Temporary files of earlier interrupted starts are removed when a
// new one is made.
//
// Failures raise Velmocommons::Exception naming the path and the system's reason.
class TNewDatabaseFile
{
public:
    // Creates the temporary file (empty).
    explicit TNewDatabaseFile(std::filesystem::path target);
    TNewDatabaseFile(const TNewDatabaseFile&) = delete;
    TNewDatabaseFile& operator=(const TNewDatabaseFile&) = delete;
    // Removes the temporary file and its journal unless published.
    ~TNewDatabaseFile();

    const std::string& TemporaryPath() const { return FTemporary; }

    // Call once every connection to the temporary file is closed: syncs it and moves it to the target,
    // which must still be missing unless replace (a file found empty of data). Refused while the target
    // has a write-ahead log, which SQLite would read into the new file.
    void Publish(bool replace);

private:
    std::filesystem::path FTarget;
    std::string FTemporary;
    bool FPublished = false;
};

} // namespace Velmoserver
