#pragma once

#include "client/commons/commands/ItemsFrameSpec.h"
#include "shared/foundation/numbers/Currency.h"

#include <string>

// The accounting note records frame as a declaration, free of Qt: the title, the debit and the
// credit edited cell by cell (money with two decimals and grouping; a text that is no amount is
// refused, the cell keeps it and a strict take names its row), written into the row at once and
// shown again rounded when the cell is left; the selected row moved, deleted (never the last) and
// the rows sorted by title; every second row shaded. Section ACCOUNTINGNOTERECORDSFRAME.
namespace Clientaccountingdocs {

enum TAccountingNoteColumn : int { TitleColumn, DebitColumn, CreditColumn };

const Clientcommons::TItemsFrameSpec& AccountingNoteRecordsSpec();

// Money as the notes' rows show it: two decimals, grouped by the user's regional settings.
std::string RecordAmountText(Velmocommons::Currency amount);

} // namespace Clientaccountingdocs
