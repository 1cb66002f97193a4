#pragma once

#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/ObjectsArray.h"
#include "server/framework/schema/TablesArray.h"

#include <functional>
#include <memory>

namespace Velmoserver {

// The process's schema catalogs. Every SQL text of the server names its tables and columns through
// them, so they are filled completely at start-up, before the listener starts, and only read after
// that: request threads share them without locks.

// Fills the catalogs (the tables first, then the fields, whose names are made from the tables, then
// the object types) and makes them the process's. Installs only once: when catalogs are installed
// already, they stay and the ones given are dropped (false).
bool InstallSchemaCatalogs(std::unique_ptr<TTablesArray> tables, std::unique_ptr<TFieldsArray> fields,
                           std::unique_ptr<TObjectsArray> objects);

// Adds the server extensions' entries to the installed catalogs. Only while the server initializes,
// before its listener starts; Velmocommons::Exception while no catalogs are installed.
void ExtendSchemaCatalogs(const std::function<void(TTablesArray&, TFieldsArray&, TObjectsArray&)>& extend);

// Velmocommons::Exception while no catalogs are installed.
const TTablesArray& GetTablesArray();
const TFieldsArray& GetFieldsArray();
const TObjectsArray& GetObjectsArray();

} // namespace Velmoserver
