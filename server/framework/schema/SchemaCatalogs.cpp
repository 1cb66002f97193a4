/*
 * Holds the process's catalogs and a stack of scoped ones, and publishes the set in use through
 * one atomic pointer. Installing, extending and opening or ending a scope take InstallLock, while
 * the getters only load the pointer. A set is filled completely before it is published.
 */
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/foundation/application/Exceptions.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Velmoserver {

namespace {

struct TInstalledCatalogs
{
    std::unique_ptr<TTablesArray> tables;
    std::unique_ptr<TFieldsArray> fields;
    std::unique_ptr<TObjectsArray> objects;
};

std::mutex InstallLock;
// The process's, published whole, once; never freed, as request threads may read them until the
// process ends.
const TInstalledCatalogs* Program = nullptr;
// The scopes' catalogs, oldest first; guarded by InstallLock.
std::vector<std::unique_ptr<TInstalledCatalogs>> Scoped;
// The newest scope's, else the process's.
std::atomic<const TInstalledCatalogs*> Installed{nullptr};

const TInstalledCatalogs& Catalogs()
{
    // The acquire pairs with the release in PublishNewest: a thread that sees the pointer also
    // sees the filled contents behind it.
    const TInstalledCatalogs* catalogs = Installed.load(std::memory_order_acquire);
    if (catalogs == nullptr) {
        throw Velmocommons::Exception("The schema catalogs are not installed.");
    }
    return *catalogs;
}

std::unique_ptr<TInstalledCatalogs> Filled(std::unique_ptr<TTablesArray> tables,
                                           std::unique_ptr<TFieldsArray> fields,
                                           std::unique_ptr<TObjectsArray> objects)
{
    // If a Fill throws, the unique_ptrs free all three catalogs and nothing has been published.
    tables->Fill();
    fields->Fill(*tables);
    objects->Fill();
    return std::make_unique<TInstalledCatalogs>(
        TInstalledCatalogs{std::move(tables), std::move(fields), std::move(objects)});
}

// Under InstallLock.
void PublishNewest()
{
    Installed.store(Scoped.empty() ? Program : Scoped.back().get(), std::memory_order_release);
}

} // namespace

void ExtendSchemaCatalogs(const std::function<void(TTablesArray&, TFieldsArray&, TObjectsArray&)>& extend)
{
    // The lock is not recursive, so extend must not install catalogs, open or end a scope, or call
    // this function again. Entries go to the newest scope's catalogs if there is one, and vanish
    // with it.
    const std::lock_guard lock(InstallLock);
    const TInstalledCatalogs& catalogs = Catalogs();
    extend(*catalogs.tables, *catalogs.fields, *catalogs.objects);
}

bool InstallSchemaCatalogs(std::unique_ptr<TTablesArray> tables, std::unique_ptr<TFieldsArray> fields,
                           std::unique_ptr<TObjectsArray> objects)
{
    const std::lock_guard lock(InstallLock);
    // Only the process's set counts here; open scopes do not prevent installing, but they stay in
    // use until they end.
    if (Program != nullptr) {
        return false;
    }
    Program = Filled(std::move(tables), std::move(fields), std::move(objects)).release();
    PublishNewest();
    return true;
}

TSchemaCatalogsScope::TSchemaCatalogsScope(std::unique_ptr<TTablesArray> tables,
                                           std::unique_ptr<TFieldsArray> fields,
                                           std::unique_ptr<TObjectsArray> objects)
{
    std::unique_ptr<TInstalledCatalogs> catalogs =
        Filled(std::move(tables), std::move(fields), std::move(objects));
    // Taken before the move below empties the pointer; the destructor uses it only to recognise
    // its own entry.
    FInstalled = catalogs.get();
    const std::lock_guard lock(InstallLock);
    Scoped.push_back(std::move(catalogs));
    PublishNewest();
}

TSchemaCatalogsScope::~TSchemaCatalogsScope()
{
    const std::lock_guard lock(InstallLock);
    // Searching by address rather than popping the last entry lets scopes end in any order.
    std::erase_if(Scoped, [this](const std::unique_ptr<TInstalledCatalogs>& catalogs) {
        return catalogs.get() == FInstalled;
    });
    PublishNewest();
}

const TTablesArray& GetTablesArray()
{
    // The set is chosen anew on each call, so a reference kept from before a scope opened still
    // names the older catalogs.
    return *Catalogs().tables;
}

const TFieldsArray& GetFieldsArray()
{
    return *Catalogs().fields;
}

const TObjectsArray& GetObjectsArray()
{
    return *Catalogs().objects;
}

} // namespace Velmoserver
