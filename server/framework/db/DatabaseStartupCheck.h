#pragma once

#include <string>

namespace Velmoserver {

class TSqliteConnection;

// The checks of the database file at the server's start, made before anything in the file changes,
// so that a database the server cannot serve is refused with a message that says why, and left as it
// was. Each check raises Velmocommons::Exception with that message; nothing here changes a file or a
// mode.

// What is at the database path.
enum class TDatabasePlace {
    Missing,
    EmptyFile,    // 0 bytes: a new database takes its place
    DatabaseFile, // anything else, to be opened
};

// Touches nothing. Raises when the path is no regular file (a directory, say), or when the file or
// its folder (where SQLite keeps its journal) cannot be read and written by this process.
TDatabasePlace InspectDatabasePlace(const std::string& path);

// A quick integrity check of the whole file, then a write lock taken and given back at once (no
// write); raises when the file is damaged or cannot be written.
void CheckDatabaseContents(TSqliteConnection& connection, const std::string& path);

// Whether the file holds no table, index, view or trigger at all: nothing that could be lost.
bool HoldsNoSchema(TSqliteConnection& connection);

} // namespace Velmoserver
