#pragma once

#include <sqlite3.h>

namespace Velmoserver {

class TArchiveReader;
class TArchiveWriter;

// The values of a backup archive, one property kind (type code) at a time, passed straight between
// a column and the archive's form: no text is cut to a data object's limits on the way and a row
// costs no text conversions. The archive's form is the data object's stream form of the kind, but
// with 4-byte lengths for Varchar and Text where the archive is of the long form (archives written
// here always are).

// The value of the row's column. Velmocommons::Exception for a kind without a form, EConvertError
// for a date or an amount that no property of the kind can hold.
void WriteArchiveValue(TArchiveWriter& writer, sqlite3_stmt* row, int column, int typeCode);

// Reads one value and binds it, in the column form the server stores, to the parameter.
// ECorruptedStorage for a value that the archive cannot hold.
void BindArchiveValue(TArchiveReader& reader, bool longTexts, sqlite3_stmt* insert, int parameter,
                      int typeCode);

} // namespace Velmoserver
