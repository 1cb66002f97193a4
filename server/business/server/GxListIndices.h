#pragma once

// The indices the list statements' look-ups need beyond those of the schema scripts: the sales
// list's payments and settlements by document, its fiscal receipts by invoice, and the members
// that an object's lists hold by owner (one index over both columns, so that the planner never
// walks every receipt of a kind, or every member of an owner type, for each row), and the columns
// that hold a document's copies of customers and products. Created
// when missing at every upgrade to the newest schema, so a database of any release gets them
// without a new schema version. Runs on the caller's connection and inside the caller's
// transaction; a failing statement raises EServerDatabaseError.
#include "server/framework/db/SqliteConnection.h"

namespace Gxserver {

void CreateListIndices(Velmoserver::TSqliteConnection& connection);

} // namespace Gxserver
