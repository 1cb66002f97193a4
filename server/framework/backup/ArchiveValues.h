#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmoserver {

class TArchiveReader;
class TArchiveWriter;

// The values of a backup archive, one property kind (type code) at a time, passed straight between
// a column and the archive's form: no text is cut to a data object's limits on the way and a row
// costs no text conversions. The archive's form is the data object's stream form of the kind, but
// with 4-byte lengths for Varchar and Text where the archive is of the long form (archives written
// here always are).

// The value of the row's column. EStorageTooLarge for one whose column form is longer than
// maxValueBytes (a restore would refuse it), Velmocommons::Exception for a kind without a form,
// EConvertError for a date or an amount that no property of the kind can hold.
void WriteArchiveValue(TArchiveWriter& writer, sqlite3_stmt* row, int column, int typeCode,
                       std::size_t maxValueBytes);

// One value read from an archive, kept until its row's statement runs: a number, or a piece of the
// batch's texts.
struct TArchiveValue
{
    enum class TKind : std::uint8_t {
        Integer,
        Real,
        Text,
    };
    TKind Kind = TKind::Integer;
    std::int64_t Integer = 0;
    double Real = 0;
    std::size_t Offset = 0;
    std::size_t Length = 0;
};

// The values of the rows that wait for one statement, their texts in one string.
struct TArchiveBatch
{
    std::vector<TArchiveValue> Values;
    std::string Texts;
    // A blob's bytes on their way to their hexadecimal form.
    std::string Blob;

    void AddInteger(std::int64_t value) { Values.push_back({.Kind = TArchiveValue::TKind::Integer, .Integer = value}); }
    // Empty for the next batch; what one large value made it take is given back above keep bytes.
    void Clear(std::size_t keep);
};

// Reads one value of the kind in the column form the server stores and adds it to the batch.
// ECorruptedStorage for a value that the archive cannot hold, EStorageTooLarge for one whose column
// form is longer than maxValueBytes (refused before its bytes are read).
void ReadArchiveValue(TArchiveReader& reader, bool longTexts, int typeCode, std::size_t maxValueBytes,
                      TArchiveBatch& batch);
// Binds the batch's values to the statement's parameters from the first on; the batch outlives its
// run.
void BindArchiveBatch(sqlite3_stmt* insert, const TArchiveBatch& batch);

} // namespace Velmoserver
