/*
 * Finds the layout of a correction row's translatable column by searching a small constant table
 * for the column id, and returns a copy of the look, or nothing for an id outside the table.
 */
#include "client/dictionaries/rules/CrtTranslatedColumns.h"

#include "shared/datamodel/corrections/CrtInvoiceRecord.h"

namespace Clientdictionaries {

namespace {

using Gxdataspace::TCrtInvoiceRecord;

struct TCrtColumn
{
    std::uint32_t id;
    TTranslatedColumnLook look;
};

// Ids must be unique here, because the search stops at the first match.
constexpr TCrtColumn CrtColumns[] = {
    {TCrtInvoiceRecord::ColumnId<"name">(), {"NameCol", {35, 100}, TTranslatedAlignment::Left}},
    {TCrtInvoiceRecord::ColumnId<"title">(), {"TitleCol", {35, 100}, TTranslatedAlignment::Left}},
    {TCrtInvoiceRecord::BeforeUnitKey, {"UnitTypeBeforeCol", {15, 100}, TTranslatedAlignment::Centre}},
    {TCrtInvoiceRecord::AfterUnitKey, {"UnitTypeAfterCol", {15, 100}, TTranslatedAlignment::Centre}},
};

} // namespace

std::optional<TTranslatedColumnLook> CrtTranslatedColumnLook(std::uint32_t columnId)
{
    for (const TCrtColumn& column : CrtColumns)
        if (column.id == columnId)
            return column.look;
    return std::nullopt;
}

} // namespace Clientdictionaries
