#pragma once

// Table and column names of the business catalog by id, for the statements of the extended actions,
// and the ids of the tables and columns that several of them read.
// Threads: the catalogs are only read once the server has started; failures: an unknown id gives
// the empty text.

#include <cstdint>
#include <string>

namespace Gxserver {

// tb_basicdocumentdata: every business document's header.
constexpr std::uint32_t DocumentHeaderTable = 20;
constexpr std::uint32_t DocumentIdField = 1791;
constexpr std::uint32_t DocumentTypeField = 1792;
constexpr std::uint32_t DocumentSerialNoField = 1793;
constexpr std::uint32_t DocumentDateOfIssueField = 1795;

// tb_products: the dictionary's products and the copies documents hold.
constexpr std::uint32_t ProductsTable = 17;
constexpr std::uint32_t ProductIdField = 461;
constexpr std::uint32_t ProductNameField = 462;
constexpr std::uint32_t ProductDictionaryRefField = 476;
// tb_productsdiritems: the products that make up the dictionary.
constexpr std::uint32_t ProductDirectoryTable = 19;
constexpr std::uint32_t ProductDirectoryObjectField = 2272;

// tb_stockitems: the stock of a product.
constexpr std::uint32_t StockItemsTable = 74;
constexpr std::uint32_t StockItemIdField = 1511;
constexpr std::uint32_t StockItemProductField = 1512;

const std::string& TableName(std::uint32_t tableId);
// "table.column", or the SQL text of a computed field.
const std::string& Field(std::uint32_t fieldId);

} // namespace Gxserver
