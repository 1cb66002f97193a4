#pragma once

// The business server as the schema tests drive it: no configuration file, a known initial
// administrator password, notices kept; and a fresh database folder with its connection.
#include "server/business/server/GxServer.h"
#include "server/framework/db/SqliteConnection.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Gxtesting {

inline constexpr const char* AdministratorPassword = "first Pass-1";

class TTestGxServer : public Gxserver::TGxServer
{
public:
    std::vector<std::string> Notices;

protected:
    void CreateSettings() override { FSettings = std::make_unique<Velmoserver::TVelmoServerSettings>(); }
    void LoadConfiguration() override {}
    void UpdateConfigurationFile() override {}
    std::string InitialAdministratorPassword() const override { return AdministratorPassword; }
    void LogNotice(std::string_view text) override { Notices.emplace_back(text); }
};

// The first column of the first row of a query as text; "<none>" without a row, "<null>" for NULL.
std::string QueryText(Velmoserver::TSqliteConnection& connection, const std::string& sql);

// A server on a database of its own in a fresh test folder, with tb_database created.
class TGxSchemaFixture
{
public:
    explicit TGxSchemaFixture(const std::string& folder = "gxserver");
    // Closes the database and removes its folder.
    ~TGxSchemaFixture();
    TGxSchemaFixture(const TGxSchemaFixture&) = delete;
    TGxSchemaFixture& operator=(const TGxSchemaFixture&) = delete;

    // Upgrades both schemas from the stored versions to the custom version to (the newest when
    // empty) in one transaction, as the server does when it opens a database.
    void Upgrade(std::string_view to);
    std::string Query(const std::string& sql) { return QueryText(*FConnection, sql); }

    TTestGxServer& Server() { return FServer; }
    Velmoserver::TSqliteConnection& Connection() { return *FConnection; }

private:
    std::filesystem::path FFolder;
    TTestGxServer FServer;
    std::unique_ptr<Velmoserver::TSqliteConnection> FConnection;
};

} // namespace Gxtesting
