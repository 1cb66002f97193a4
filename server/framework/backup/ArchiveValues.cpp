/*
 * Carries column values between SQLite and a backup archive. For a backup, WriteArchiveValue
 * writes one column of a result row in the form its type code selects. For a restore,
 * ReadArchiveValue reads the same form and adds the value to a batch, which BindArchiveBatch then
 * binds to an insert statement. The two switches must agree on the width of every type, because
 * the archive fields carry no type of their own and a mismatch would shift all that follows.
 */
#include "server/framework/backup/ArchiveValues.h"

#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "server/framework/backup/ArchiveReader.h"
#include "server/framework/backup/ArchiveWriter.h"
#include "server/framework/backup/StorageErrors.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/DbValueConversions.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmoserver {

namespace {

using namespace Velmocommons;

// The pointer is fetched before the length, since fetching may convert the value and change its
// size. SQLite returns null for NULL and for an empty blob; both become an empty view. The view
// holds until the statement moves on or the column is converted.
std::string_view ColumnBytes(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes == nullptr
               ? std::string_view()
               : std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

std::string_view ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text == nullptr
               ? std::string_view()
               : std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// The server stores binary data as hexadecimal text; a true blob is taken as it is.
std::string BlobOfColumn(sqlite3_stmt* row, int column)
{
    return sqlite3_column_type(row, column) == SQLITE_BLOB ? std::string(ColumnBytes(row, column))
                                                           : HexTextToStream(ColumnText(row, column));
}

// A date-time of the archive as the Unix seconds of its column.
std::int64_t ColumnSecondsOf(double dateTime, double (*normal)(double))
{
    // NaN, infinity and a date that cannot be converted all count as damage to the archive, so the
    // caller sees one kind of error.
    if (!std::isfinite(dateTime)) {
        throw ECorruptedStorage();
    }
    try {
        return normal == nullptr ? DateTimeToUnixSeconds(dateTime) : DateTimeToUnixSeconds(normal(dateTime));
    } catch (const EConvertError&) {
        throw ECorruptedStorage();
    }
}

std::string TooLargeMessage(std::size_t limit)
{
    // The limit is shown in whole mebibytes, rounded down: 1572864 bytes appear as 1.
    return GTL_LngStr("DBSERVER", "ERROR_ARCHIVE_VALUE_TOO_LARGE", std::to_string(limit / (1024 * 1024)));
}

// A text or a blob, whose column form has columnBytes.
void WriteLimitedString(TArchiveWriter& writer, std::string_view bytes, std::size_t columnBytes,
                        std::size_t maxValueBytes)
{
    // The limit applies to the size in the database, not in the archive, so that what a backup
    // accepts also passes the check when it is restored.
    if (columnBytes > maxValueBytes) {
        throw EStorageTooLarge(TooLargeMessage(maxValueBytes));
    }
    writer.WriteString(bytes);
}

// The short form has one length byte for ctVarchar and two for other texts, so at most 255 or
// 65535 bytes; the long form has four for both.
std::uint64_t ReadTextLength(TArchiveReader& reader, bool longTexts, int typeCode)
{
    if (longTexts) {
        return reader.ReadInt<std::uint32_t>();
    }
    return typeCode == ctVarchar ? reader.ReadInt<std::uint8_t>() : reader.ReadInt<std::uint16_t>();
}

void AddText(TArchiveBatch& batch, std::string_view text)
{
    // The offset is taken before the text is appended. If Texts holds 10 bytes, "abc" gets offset
    // 10 and length 3. An offset stays right when Texts grows and moves, which a pointer would
    // not.
    batch.Values.push_back({.Kind = TArchiveValue::TKind::Text, .Offset = batch.Texts.size(), .Length = text.size()});
    batch.Texts.append(text);
}

// The text's bytes go straight from the reader into the batch's texts.
void ReadText(TArchiveReader& reader, std::uint64_t length, TArchiveBatch& batch)
{
    const std::size_t offset = batch.Texts.size();
    // The caller has checked the length against the value limit, so a damaged length cannot
    // reserve more than that.
    batch.Texts.reserve(offset + length);
    reader.AppendBytes(length, batch.Texts);
    batch.Values.push_back({.Kind = TArchiveValue::TKind::Text, .Offset = offset, .Length = batch.Texts.size() - offset});
}

void Bind(sqlite3_stmt* insert, int result)
{
    if (result != SQLITE_OK) {
        // The message belongs to the connection and must be read before another call on it
        // replaces it.
        throw EServerDatabaseError::FromSqlite(sqlite3_errmsg(sqlite3_db_handle(insert)));
    }
}

} // namespace

void WriteArchiveValue(TArchiveWriter& writer, sqlite3_stmt* row, int column, int typeCode,
                       std::size_t maxValueBytes)
{
    // SQLite converts NULL to 0 or to no bytes, and the archive has no mark for it, so a NULL is
    // written like a zero or an empty text.
    switch (typeCode) {
    case ctBoolean:
        // Any other non-zero number is written as 1, because ReadBool refuses a byte above 1.
        writer.WriteInt(static_cast<std::uint8_t>(sqlite3_column_int64(row, column) != 0 ? 1 : 0));
        break;
    case ctInteger:
        writer.WriteInt(Datacore::LowBits<std::int32_t>(sqlite3_column_int64(row, column)));
        break;
    case ctUnsignedInteger:
        writer.WriteInt(Datacore::LowBits<std::uint32_t>(sqlite3_column_int64(row, column)));
        break;
    case ctByte:
        writer.WriteInt(Datacore::LowBits<std::uint8_t>(sqlite3_column_int64(row, column)));
        break;
    case ctWord:
        writer.WriteInt(Datacore::LowBits<std::uint16_t>(sqlite3_column_int64(row, column)));
        break;
    case ctDouble:
        writer.WriteDouble(sqlite3_column_double(row, column));
        break;
    case ctCurrency:
        writer.WriteInt(Currency::FromDouble(sqlite3_column_double(row, column)).Scaled());
        break;
    case ctVarchar:
    case ctText: {
        const std::string_view text = ColumnBytes(row, column);
        WriteLimitedString(writer, text, text.size(), maxValueBytes);
        break;
    }
    case ctDateTime:
        writer.WriteDouble(UnixSecondsToDateTime(sqlite3_column_int64(row, column)));
        break;
    case ctDate:
        writer.WriteDouble(
            Datacore::TruncateToDate(UnixSecondsToDateTime(sqlite3_column_int64(row, column))));
        break;
    case ctTime:
        writer.WriteDouble(TimeFromSecondsOfDay(sqlite3_column_int64(row, column)));
        break;
    case ctBlob: {
        const std::string bytes = BlobOfColumn(row, column);
        // The column holds two hexadecimal characters a byte, so 3 bytes count as 6 against the
        // limit.
        WriteLimitedString(writer, bytes, bytes.size() * 2, maxValueBytes);
        break;
    }
    default:
        throw Exception("A property of type " + std::to_string(typeCode) + " has no archive form.");
    }
}

// Clearing a string keeps its room for the next batch. Room beyond keep is given back by swapping
// with an empty string, so that one very long value does not hold its memory for the rest of the
// table.
void TArchiveBatch::Clear(std::size_t keep)
{
    Values.clear();
    Texts.clear();
    Blob.clear();
    if (Texts.capacity() > keep) {
        std::string().swap(Texts);
    }
    if (Blob.capacity() > keep) {
        std::string().swap(Blob);
    }
}

void ReadArchiveValue(TArchiveReader& reader, bool longTexts, int typeCode, std::size_t maxValueBytes,
                      TArchiveBatch& batch)
{
    const auto real = [&batch](double value) {
        batch.Values.push_back({.Kind = TArchiveValue::TKind::Real, .Real = value});
    };
    switch (typeCode) {
    case ctBoolean:
        batch.AddInteger(reader.ReadBool() ? 1 : 0);
        break;
    case ctInteger:
        batch.AddInteger(reader.ReadInt<std::int32_t>());
        break;
    case ctUnsignedInteger:
        batch.AddInteger(reader.ReadInt<std::uint32_t>());
        break;
    case ctByte:
        batch.AddInteger(reader.ReadInt<std::uint8_t>());
        break;
    case ctWord:
        batch.AddInteger(reader.ReadInt<std::uint16_t>());
        break;
    case ctDouble:
        real(reader.ReadDouble());
        break;
    case ctCurrency:
        // An amount is a scaled 64-bit integer in the archive but goes into the database as text.
        AddText(batch, Datacore::MoneyWireText(Currency::FromScaled(reader.ReadInt<std::int64_t>())));
        break;
    case ctVarchar:
    case ctText: {
        const std::uint64_t length = ReadTextLength(reader, longTexts, typeCode);
        // Checked before the text's bytes are read, so an oversized value costs no memory.
        if (length > maxValueBytes) {
            throw EStorageTooLarge(TooLargeMessage(maxValueBytes));
        }
        ReadText(reader, length, batch);
        break;
    }
    case ctDateTime:
        batch.AddInteger(ColumnSecondsOf(reader.ReadDouble(), nullptr));
        break;
    case ctDate:
        // The time part is cut off here too, so a date in the archive that carries one still
        // becomes a plain date.
        batch.AddInteger(ColumnSecondsOf(reader.ReadDouble(), Datacore::TruncateToDate));
        break;
    case ctTime: {
        const double time = reader.ReadDouble();
        if (!std::isfinite(time)) {
            throw ECorruptedStorage();
        }
        batch.AddInteger(SecondsOfDay(Datacore::TimeOfDay(time)));
        break;
    }
    case ctBlob: {
        // Stored as hexadecimal text, two characters a byte.
        const std::uint64_t length = reader.ReadInt<std::uint32_t>();
        // Halving the limit counts the hexadecimal form: with a limit of 10, 5 bytes pass as ten
        // characters and 6 are refused.
        if (length > maxValueBytes / 2) {
            throw EStorageTooLarge(TooLargeMessage(maxValueBytes));
        }
        // Blob is working room for the raw bytes, used again by the next blob; what stays in the
        // batch is the hexadecimal text.
        batch.Blob.clear();
        reader.AppendBytes(length, batch.Blob);
        AddText(batch, StreamToHexText(batch.Blob));
        break;
    }
    default:
        throw Exception("A property of type " + std::to_string(typeCode) + " has no archive form.");
    }
}

void BindArchiveBatch(sqlite3_stmt* insert, const TArchiveBatch& batch)
{
    // SQLite counts parameters from 1, and the values are bound in the order they were read. With
    // three values to a row, the second row starts at parameter 4, so the statement's placeholders
    // must follow the same order.
    int parameter = 1;
    for (const TArchiveValue& value : batch.Values) {
        switch (value.Kind) {
        case TArchiveValue::TKind::Integer:
            Bind(insert, sqlite3_bind_int64(insert, parameter, value.Integer));
            break;
        case TArchiveValue::TKind::Real:
            Bind(insert, sqlite3_bind_double(insert, parameter, value.Real));
            break;
        case TArchiveValue::TKind::Text:
            // SQLITE_STATIC makes SQLite use the batch's own bytes without a copy, so the batch
            // must stay unchanged until the insert has run. An empty text is bound as an empty
            // text and not as NULL, because data() is not null even for an empty string.
            Bind(insert, sqlite3_bind_text64(insert, parameter, batch.Texts.data() + value.Offset, value.Length,
                                             SQLITE_STATIC, SQLITE_UTF8));
            break;
        }
        ++parameter;
    }
}

} // namespace Velmoserver
