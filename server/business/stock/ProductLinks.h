#pragma once

// The links of order rows and supply rows to the dictionary products their product copies come from
// (tb_orderitemtoproductlinks, tb_supplyitemtoproductlinks), which the catalog's ordered and supplied
// quantities read. They are rebuilt from all rows before such a quantity is read: by the stock
// availability (extended action 22) and by the product list queries 17 and 24, whose
// BeforeSelectQuery hook should call this function for those two ids.
// Threads: the request's connection. Failures: false, with error 5 replied and nothing committed.

namespace Velmoserver {
class TRequestConnection;
}

namespace Gxserver {

// Empties both tables and fills them again, in one write transaction of its own.
bool RebuildProductLinks(Velmoserver::TRequestConnection& request);

} // namespace Gxserver
