#include "server/catalog/objects/GxObjectsArray.h"

#include "server/catalog/tables/BusinessTypeTables.h"

#include <algorithm>
#include <initializer_list>

namespace Gxserverdatabase {

namespace {

// The types that differ from the rule: no directory table, no fields, no refresh.
struct TSpecialObject
{
    std::uint32_t Id;
    std::uint32_t DirectoryTable;
    std::initializer_list<unsigned> Fields;
    bool RefreshDictionaries;
    bool RefreshLists;
};

// Customers (name) and products (name, unit) with their directories; interest rates, price lists and
// customer assistants are cached by the clients.
const TSpecialObject SpecialObjects[] = {
    {16, 18, {422}, false, false}, {17, 19, {462, 464}, false, false}, {90, 0, {}, false, true},
    {101, 0, {}, true, false},     {105, 0, {}, true, true},
};

} // namespace

void TGxObjectsArray::FillCustom()
{
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        const auto special =
            std::find_if(std::begin(SpecialObjects), std::end(SpecialObjects),
                         [&](const TSpecialObject& object) { return object.Id == table.TypeId; });
        Velmoserver::TDBFieldSet fields;
        if (special == std::end(SpecialObjects)) {
            AddObject(table.TypeId, table.TableId, 0, fields, false, false);
            continue;
        }
        for (const unsigned field : special->Fields) {
            fields.Include(field);
        }
        AddObject(table.TypeId, table.TableId, special->DirectoryTable, fields, special->RefreshDictionaries,
                  special->RefreshLists);
    }
}

} // namespace Gxserverdatabase
