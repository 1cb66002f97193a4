#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The business rules of a CSV import (action 15) of products and customers: products in stock are
// not replaced, prices keep the CSV's decimals, tax rates come as fractions, the price basis follows
// the columns of the row, and a customer's receiver and payer columns fill its recipients list.
// Each answers false (with code) to end the import.

// Products in modes 1, 3 and 4 are refused with 104 while a dictionary product is in stock.
bool CheckCsvImportAllowed(TGxRequest& request, std::uint32_t objectType, std::int32_t mode, int& code);
// Before a cell is stored; handled: the hook stored it.
bool ImportCsvCell(Datacore::TBasicDataObject& object, std::uint32_t columnId, const std::string& value,
                   char decimalSeparator, bool& handled, int& code);
bool AfterCsvCellImported(Datacore::TBasicDataObject& object, std::uint32_t columnId, int& code);
bool AfterCsvRowImported(Datacore::TBasicDataObject& object, const std::vector<std::uint32_t>& columns, int& code);

} // namespace Gxserver
