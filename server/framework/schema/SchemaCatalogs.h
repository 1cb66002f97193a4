#pragma once

#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"

#include <functional>
#include <memory>

namespace Velmoserver {

// The schema catalogs in use. Every SQL text of the server names its tables and columns through
// them, so they are filled completely at start-up, before the listener starts, and only read after
// that: request threads share them without locks.

// Fills the catalogs (the tables first, then the fields, whose names are made from the tables, then
// the object types) and makes them the process's. Installs only once: when catalogs are installed
// already, they stay and the ones given are dropped (false).
bool InstallSchemaCatalogs(std::unique_ptr<TTablesArray> tables, std::unique_ptr<TFieldsArray> fields,
                           std::unique_ptr<TObjectsArray> objects);

// Catalogs filled as InstallSchemaCatalogs fills them and in use while this lives, instead of the
// process's and of any scope made before: a database object holds them while it is open, so each
// database of a process (the tests' servers among them) names its own schema. When it ends, the
// newest scope left, else the process's, is in use again; the threads reading them must be done.
class TSchemaCatalogsScope
{
public:
    TSchemaCatalogsScope(std::unique_ptr<TTablesArray> tables, std::unique_ptr<TFieldsArray> fields,
                         std::unique_ptr<TObjectsArray> objects);
    ~TSchemaCatalogsScope();
    TSchemaCatalogsScope(const TSchemaCatalogsScope&) = delete;
    TSchemaCatalogsScope& operator=(const TSchemaCatalogsScope&) = delete;

private:
    const void* FInstalled;
};

// Adds the server extensions' entries to the catalogs in use. Only while the server initializes,
// before its listener starts; Velmocommons::Exception while no catalogs are installed.
void ExtendSchemaCatalogs(const std::function<void(TTablesArray&, TFieldsArray&, TObjectsArray&)>& extend);

// Velmocommons::Exception while no catalogs are installed.
const TTablesArray& GetTablesArray();
const TFieldsArray& GetFieldsArray();
const TObjectsArray& GetObjectsArray();

} // namespace Velmoserver
