#pragma once

// The captions of list columns by column id (field ids and the ids of list columns that no catalog
// holds): the text of the column's key in the translation section "DBALIASES", in the language shell
// the request asked for. The two columns of a customer's VAT number and its active flag are read
// from the server's active shell instead, whatever the request asked.
// An id without a caption gives the empty text at once. Keeps no state; any thread may call it.
#include "shared/foundation/translation/GuiTransl.h"

#include <cstdint>
#include <string>

namespace Gxserverdatabase {

// UTF-8; what the shell holds for the key (empty for a key it lacks).
std::string ColumnCaption(std::int32_t columnId, Velmocommons::TShellIndex requestShell);

} // namespace Gxserverdatabase
