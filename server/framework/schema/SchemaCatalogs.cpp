#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/foundation/application/Exceptions.h"

#include <atomic>
#include <mutex>

namespace Velmoserver {

namespace {

struct TInstalledCatalogs
{
    std::unique_ptr<TTablesArray> tables;
    std::unique_ptr<TFieldsArray> fields;
    std::unique_ptr<TObjectsArray> objects;
};

std::mutex InstallLock;
// Published whole, once; never freed, as request threads may read it until the process ends.
std::atomic<const TInstalledCatalogs*> Installed{nullptr};

const TInstalledCatalogs& Catalogs()
{
    const TInstalledCatalogs* catalogs = Installed.load(std::memory_order_acquire);
    if (catalogs == nullptr) {
        throw Velmocommons::Exception("The schema catalogs are not installed.");
    }
    return *catalogs;
}

} // namespace

void ExtendSchemaCatalogs(const std::function<void(TTablesArray&, TFieldsArray&, TObjectsArray&)>& extend)
{
    const std::lock_guard lock(InstallLock);
    const TInstalledCatalogs& catalogs = Catalogs();
    extend(*catalogs.tables, *catalogs.fields, *catalogs.objects);
}

bool InstallSchemaCatalogs(std::unique_ptr<TTablesArray> tables, std::unique_ptr<TFieldsArray> fields,
                           std::unique_ptr<TObjectsArray> objects)
{
    const std::lock_guard lock(InstallLock);
    if (Installed.load(std::memory_order_acquire) != nullptr) {
        return false;
    }
    tables->Fill();
    fields->Fill(*tables);
    objects->Fill();
    Installed.store(new TInstalledCatalogs{std::move(tables), std::move(fields), std::move(objects)},
                    std::memory_order_release);
    return true;
}

const TTablesArray& GetTablesArray()
{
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
