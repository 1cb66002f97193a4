#pragma once

// The business auxiliary data: tb_products.dictionary_ref recomputed for every product in one pass.
// A product without a row in tb_productsdiritems whose name equals a dictionary product's name,
// ignoring letter case (Polish letters too), points to that dictionary product; every other product
// holds 0. When two dictionary products share a name, the one the directory lists later wins.
// Runs on the caller's connection and inside the caller's transaction; opens none of its own.
// A failing statement raises EServerDatabaseError and leaves the rest to the caller's rollback.
#include "server/framework/db/SqliteConnection.h"

namespace Gxserver {

void UpdateProductDictionaryLinks(Velmoserver::TSqliteConnection& connection);

} // namespace Gxserver
