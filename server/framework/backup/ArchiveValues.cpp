#include "server/framework/backup/ArchiveValues.h"

#include "shared/datacore/properties/DateProperties.h"
#include "shared/datacore/properties/PropertyValues.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/Currency.h"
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
    if (!std::isfinite(dateTime)) {
        throw ECorruptedStorage();
    }
    try {
        return normal == nullptr ? DateTimeToUnixSeconds(dateTime) : DateTimeToUnixSeconds(normal(dateTime));
    } catch (const EConvertError&) {
        throw ECorruptedStorage();
    }
}

void Bind(sqlite3_stmt* insert, int result)
{
    if (result != SQLITE_OK) {
        throw EServerDatabaseError::FromSqlite(sqlite3_errmsg(sqlite3_db_handle(insert)));
    }
}

void BindText(sqlite3_stmt* insert, int parameter, std::string_view text)
{
    Bind(insert,
         sqlite3_bind_text64(insert, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// Valid until the reader's next read.
std::string_view ReadText(TArchiveReader& reader, bool longTexts, int typeCode)
{
    if (longTexts) {
        return reader.ReadView(reader.ReadInt<std::uint32_t>());
    }
    return reader.ReadView(typeCode == ctVarchar ? reader.ReadInt<std::uint8_t>()
                                                 : reader.ReadInt<std::uint16_t>());
}

} // namespace

void WriteArchiveValue(TArchiveWriter& writer, sqlite3_stmt* row, int column, int typeCode)
{
    switch (typeCode) {
    case ctBoolean:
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
    case ctText:
        writer.WriteString(ColumnBytes(row, column));
        break;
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
    case ctBlob:
        writer.WriteString(BlobOfColumn(row, column));
        break;
    default:
        throw Exception("A property of type " + std::to_string(typeCode) + " has no archive form.");
    }
}

void BindArchiveValue(TArchiveReader& reader, bool longTexts, sqlite3_stmt* insert, int parameter,
                      int typeCode)
{
    switch (typeCode) {
    case ctBoolean:
        Bind(insert, sqlite3_bind_int64(insert, parameter, reader.ReadBool() ? 1 : 0));
        break;
    case ctInteger:
        Bind(insert, sqlite3_bind_int64(insert, parameter, reader.ReadInt<std::int32_t>()));
        break;
    case ctUnsignedInteger:
        Bind(insert, sqlite3_bind_int64(insert, parameter, reader.ReadInt<std::uint32_t>()));
        break;
    case ctByte:
        Bind(insert, sqlite3_bind_int64(insert, parameter, reader.ReadInt<std::uint8_t>()));
        break;
    case ctWord:
        Bind(insert, sqlite3_bind_int64(insert, parameter, reader.ReadInt<std::uint16_t>()));
        break;
    case ctDouble:
        Bind(insert, sqlite3_bind_double(insert, parameter, reader.ReadDouble()));
        break;
    case ctCurrency:
        BindText(insert, parameter,
                 Datacore::MoneyWireText(Currency::FromScaled(reader.ReadInt<std::int64_t>())));
        break;
    case ctVarchar:
    case ctText:
        BindText(insert, parameter, ReadText(reader, longTexts, typeCode));
        break;
    case ctDateTime:
        Bind(insert, sqlite3_bind_int64(insert, parameter, ColumnSecondsOf(reader.ReadDouble(), nullptr)));
        break;
    case ctDate:
        Bind(insert, sqlite3_bind_int64(insert, parameter,
                                        ColumnSecondsOf(reader.ReadDouble(), Datacore::TruncateToDate)));
        break;
    case ctTime: {
        const double time = reader.ReadDouble();
        if (!std::isfinite(time)) {
            throw ECorruptedStorage();
        }
        Bind(insert, sqlite3_bind_int64(insert, parameter, SecondsOfDay(Datacore::TimeOfDay(time))));
        break;
    }
    case ctBlob:
        BindText(insert, parameter, StreamToHexText(reader.ReadString()));
        break;
    default:
        throw Exception("A property of type " + std::to_string(typeCode) + " has no archive form.");
    }
}

} // namespace Velmoserver
