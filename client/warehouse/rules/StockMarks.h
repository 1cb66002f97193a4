#pragma once

#include <string>

namespace Gxdataspace {
class TStockManagingRecordBase;
} // namespace Gxdataspace

// The marks column of the warehouse windows' rows: a stock-managed fiscal product, a stock-managed
// one, a fiscal one or none, in the texts of section PRODUCTSGRIDFRAME. Any thread once the shells
// are loaded.
namespace Clientwarehouse {

std::string StockMarksText(const Gxdataspace::TStockManagingRecordBase& record);

} // namespace Clientwarehouse
