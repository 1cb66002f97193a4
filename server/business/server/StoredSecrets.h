#pragma once

#include "server/framework/db/SqliteConnection.h"

#include <string_view>

namespace Gxserver {

// The secrets of the settings texts a database stores: the company settings (tb_settings) and the
// users' own (tb_users.custom_settings). On the caller's connection, inside the caller's transaction;
// a failing statement raises EServerDatabaseError.

// Whether some text holds an enciphered value (a key opened it once).
bool HoldsStoredSecrets(Velmoserver::TSqliteConnection& connection);

// Enciphers every value under the built-in key again under the key, once per database: the database
// keeps the mark of it (SQLite's user_version), so a backup made before it, once restored, gets its
// pass too. The number of texts changed (0 when the mark was set already).
int ReencipherStoredSecretsOnce(Velmoserver::TSqliteConnection& connection, std::string_view key);

} // namespace Gxserver
