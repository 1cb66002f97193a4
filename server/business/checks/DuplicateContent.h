#pragma once

namespace Gxserver {

class TCheckedWrite;

// A duplicate carries the content of the document it duplicates, its original: the stored
// non-duplicate of its class and kind whose number is the duplicate's, letter case aside (as the
// free-number check compares; the number is trimmed before). Checked on every insert and update,
// whole or of some columns, against the document as the write leaves it (TWrittenRow): every value
// of its tree but the ids and links, its own duplicate mark and date, what a duplicate does not take
// over (TBasicInvoice::MakeDuplicate: the payments, the payment documents and the columns that keep
// them), its KSeF status (the status check's, KsefSeals.h) and what only shapes its printout (the
// languages, the hidden number, printing with the parent, the currency recalculation's display).
// A stored duplicate that the write leaves with the number and content it had passes whatever its
// original became. A duplicate that differs is refused with GXERROR_DUPLICATE_DIFFERS, its text naming the
// original; one without a stored original with GXERROR_DUPLICATE_WITHOUT_ORIGINAL, its text naming
// the number; false with that code. Every other object passes.
bool CheckDuplicateContent(TCheckedWrite& write);

} // namespace Gxserver
