/*
 * Gives schema tests a database file in a fresh folder, upgrades it on request and removes it at
 * the end.
 */
#include "server/business/server/tests/GxTestServer.h"

#include "testsupport/files/TestFiles.h"

#include <sqlite3.h>

namespace Gxtesting {

// Reads the first column of the first row; the markers keep a missing row and a NULL apart from an
// empty text.
std::string QueryText(Velmoserver::TSqliteConnection& connection, const std::string& sql)
{
    const Velmoserver::TSqliteStatement statement = connection.Prepare(sql);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        return "<none>";
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text != nullptr ? text : "<null>";
}

TGxSchemaFixture::TGxSchemaFixture(const std::string& folder) : FFolder(TestSupport::FreshTestFolder(folder))
{
    FServer.SetDatabasePath((FFolder / "kv.dat").string());
    FConnection = FServer.OpenConnection();
    FServer.CreateDatabaseTable(*FConnection, true);
}

TGxSchemaFixture::~TGxSchemaFixture()
{
    // Closed first, since Windows can't delete an open file. The error code keeps the destructor
    // from throwing.
    FConnection.reset();
    std::error_code ignored;
    std::filesystem::remove_all(FFolder, ignored);
}

void TGxSchemaFixture::Upgrade(std::string_view to)
{
    // Versions are read anew on each call, so a second upgrade continues where the last ended.
    const std::string core = Query("SELECT core_version FROM tb_database");
    const std::string custom = Query("SELECT custom_version FROM tb_database");
    FServer.Notices.clear();
    FServer.UpgradeDatabase(*FConnection, true, core, custom, "", to);
}

} // namespace Gxtesting
