/*
 * Runs a server over HTTP and reads or changes its database file by path. The fixture writes the
 * settings file, starts the server on it and posts forms; the request object's handler then picks
 * a reply by the text of "exaction". A reply body is split into lines, whose closing digest can be
 * checked and dropped.
 */
#include "testsupport/server/ServerTestSupport.h"

#include "server/framework/db/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace ServerTest {

// The field is compared as text, so a test picks a branch by a word; text that matches no branch
// gets the null reply.
void TTestThread::ExtendedAction()
{
    const std::string action = Fields().GetRaw("exaction");
    if (action == "lines") {
        // The raw values of every "line" field, in order.
        std::vector<std::string> lines;
        // Goes by index rather than by name because "line" may occur many times in one form.
        for (std::size_t i = 0; i < Fields().GetCount(); ++i) {
            if (Fields().GetNameAt(i) == "line") {
                lines.push_back(Fields().GetRawAt(i));
            }
        }
        SendReply(lines);
    } else if (action == "okthenerror") {
        // Two replies to one request: the error is raised when a success has already been given.
        ReplyOk();
        ReplyError(5);
    } else if (action == "error") {
        ReplyError(Fields().GetInteger("code"), Fields().GetRaw("message"));
    } else if (action == "changed") {
        FDictionariesChanged = true;
        ReplyOk();
    } else if (action == "badsql") {
        ExecuteSql("SELECT missing FROM no_such_table", TOnFailure::ReplyError);
        ReplyError(5);
    } else if (action == "throw") {
        throw std::runtime_error("handler failed");
    } else if (action == "throwint") {
        // An int is no std::exception, so a handler that catches only that type does not see it.
        throw 42;
    } else if (action == "replythenthrow") {
        ReplyYes();
        throw std::runtime_error("late failure");
    } else {
        ReplyNull();
    }
}

std::vector<std::string> BodyLines(const std::string& body)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Steps over both bytes of the separator: "a\r\nb" gives "a", goes on at 3 and leaves "b" as
    // the tail. Empty lines between separators are kept, while a body that ends in CR LF adds no
    // empty last line.
    for (std::size_t end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(body.substr(start, end - start));
    }
    if (start < body.size()) {
        lines.push_back(body.substr(start));
    }
    return lines;
}

void ServerFixture::SetUp()
{
    LoadServerShells();
    FFolder = TestSupport::FreshTestFolder("server");
    // Port 0 lets the system choose a free port. The extra settings come last and so fall in the
    // same section.
    WriteFile(FFolder / "kvserver.ini", "[HTTPSERVER]\r\nPort=0\r\n" + ExtraSettings());
    // Runs after the settings file is written and before the server exists, so an override may
    // also replace that file.
    PrepareFolder();
    StartServer();
}

void ServerFixture::TearDown()
{
    // Destroying the server deactivates it, which has to come before its folder is deleted.
    FServer.reset();
    std::filesystem::remove_all(FFolder);
}

void ServerFixture::StartServer()
{
    // If a server is still held here, the new one is created before the old one is destroyed.
    FServer = CreateServer();
    // The folder, paths and address are set before Initialize, and the server starts to listen
    // only after that.
    FServer->SetDataDirectory(FFolder);
    FServer->SetConfigurationPath(FFolder / "kvserver.ini");
    FServer->SetDatabasePath((FFolder / "kv.dat").string());
    FServer->SetListenAddress("127.0.0.1");
    FServer->Initialize(true);
    FServer->SetActive(true);
}

std::pair<int, std::string> ServerFixture::Post(const std::string& form) const
{
    const httplib::Result result = PostForm(FServer->ListeningPort(), form);
    // Without a response the body is empty, so PostLines then gives no lines at all.
    return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
}

httplib::Result PostForm(int port, const std::string& form)
{
    constexpr int ReplyWaitSeconds = 120;
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(ReplyWaitSeconds, 0);
    client.set_write_timeout(ReplyWaitSeconds, 0);
    return client.Post("/", form, "application/x-www-form-urlencoded");
}

void RunSql(const std::filesystem::path& database, const std::string& sql)
{
    // Through the server's own connection class, as every writer of a running server's file is.
    try {
        Velmoserver::TSqliteConnection connection(database.string(),
                                                  Velmoserver::TSqliteConnection::TJournal::AsFound);
        std::string error;
        EXPECT_TRUE(connection.TryExecute(sql, error)) << error;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "cannot open the database: " << error.what();
    }
}

std::vector<std::string> QueryRows(const std::filesystem::path& database, const std::string& sql)
{
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    if (sqlite3_open(database.c_str(), &connection) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open the database";
        // SQLite usually hands out a connection even when opening fails, and it must be closed
        // too.
        sqlite3_close(connection);
        return rows;
    }
    // Waits up to 10 s for a lock held by another connection, such as a running server's.
    sqlite3_busy_timeout(connection, 10000);
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves the statement null: the loop is then skipped, finalizing does
    // nothing and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = sqlite3_column_text(statement, i);
            row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}

std::vector<std::string> CheckedReply(std::vector<std::string> lines)
{
    if (lines.empty()) {
        ADD_FAILURE() << "no reply lines";
        return lines;
    }
    const std::string digest = lines.back();
    lines.pop_back();
    std::string text;
    for (const std::string& line : lines) {
        // Puts back the CR LF that splitting removed, since the digest covers the text with its
        // line breaks.
        text += line + "\r\n";
    }
    std::size_t first = 0;
    std::size_t last = text.size();
    // The digest leaves out spaces and control characters at both ends: lines "a" and "b" are
    // joined as "a\r\nb\r\n" but hashed as "a\r\nb". The cast keeps bytes above 127 from turning
    // negative and being trimmed as well.
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) {
        --last;
    }
    const std::string covered = text.substr(first, last - first);
    EXPECT_EQ(digest, Velmocommons::Md5HexOfAnsi(covered));
    return lines;
}

} // namespace ServerTest
