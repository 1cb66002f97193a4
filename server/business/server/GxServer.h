#pragma once

#include "server/business/request/GxServiceSettings.h"
#include "server/framework/dispatch/VelmoServer.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Gxserver {

// The business server: the framework's server with the business catalogs, the business schema
// upgrade chain, the business request objects (TGxServerThread) and the data model's objects.
// Port 4501, session policy 3 (a new login ends the user's live sessions), object history on.
//
// The program that hosts it supplies the settings and the configuration file, and the initial
// administrator password with which a new database gets its "admin" account.
// Threads: as TVelmoServer; the catalogs are built by Initialize, before any request thread.
class TGxServer : public Velmoserver::TVelmoServer
{
public:
    TGxServer();
    ~TGxServer() override { SetActive(false); }

    bool IsCustomTableSkipped(std::uint32_t tableId) const override;
    bool IsCustomVersionAtLeast(std::string_view required, std::string_view available) const override;
    bool IsTablePreservedOnClear(std::uint32_t tableId) const override;

    // The look-up switches, KSeF files and register addresses; set before SetActive, then only read.
    const TGxServiceSettings& ServiceSettings() const { return FServiceSettings; }
    void SetServiceSettings(TGxServiceSettings settings) { FServiceSettings = std::move(settings); }

    // Puts the shipped interest-rate table back in place of the stored one and has every session
    // reload its dictionaries, in one transaction: a failing statement raises EServerDatabaseError
    // and leaves the table and the sessions as they were.
    void RestoreDefaultInterestRates();
    // The currency dictionary's ids by ISO code in upper case; the lowest id where two rows share a
    // code. EServerDatabaseError when the table cannot be read.
    std::map<std::string, std::uint32_t> CurrencyIdsByIso() const;

    // Recomputes tb_products.dictionary_ref on the caller's connection, in the caller's
    // transaction; after each schema step from KV140ORV17 on and from the auxiliary-index update.
    virtual void UpdateAuxiliaryData(Velmoserver::TSqliteConnection& connection);

protected:
    // The password of the "admin" account a new database is created with; stored only as the
    // server's password hash.
    virtual std::string InitialAdministratorPassword() const = 0;
    // That password's stored form: HashPassword at its full iteration count.
    virtual std::string HashedInitialAdministratorPassword() const;

    std::unique_ptr<Velmoserver::TVelmoServerThread> CreateRequestObject() override;
    std::unique_ptr<Velmoserver::TTablesArray> CreateTablesArray() override;
    std::unique_ptr<Velmoserver::TFieldsArray> CreateFieldsArray() override;
    std::unique_ptr<Velmoserver::TObjectsArray> CreateObjectsArray() override;
    // The empty version or one of the twenty business tags.
    bool AcceptsCustomVersion(std::string_view version) override;
    // Runs every step above from and not above to (the newest when empty); a script missing from
    // the program is skipped, a failing statement raises EServerDatabaseError and stops the chain.
    void UpgradeCustomSchema(Velmoserver::TSqliteConnection& connection, std::string_view from,
                             std::string_view to) override;
    bool CustomMaintenance() override;
    // The automatic backups: a schedule never saved backs up at 16:00 from Monday to Friday.
    void CreateScheduler() override;
    void UpdateCustomAuxiliaryData(Velmoserver::TSqliteConnection& connection) override;

private:
    // An interest-rate script replaces the table; rates entered after the newest one it ships stay.
    void RunScriptIfPresent(Velmoserver::TSqliteConnection& connection, std::string_view name);
    void RunInterestRatesScript(Velmoserver::TSqliteConnection& connection, std::string_view name);
    // hashed false: with the pending password, for a schema a restore fills.
    void InsertInitialAdministrator(Velmoserver::TSqliteConnection& connection, bool hashed);
    // Gives a row still holding the pending password the initial one.
    void HashPendingAdministratorPassword(Velmoserver::TSqliteConnection& connection);

    TGxServiceSettings FServiceSettings;
};

} // namespace Gxserver
