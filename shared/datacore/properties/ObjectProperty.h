#pragma once

#include "shared/datacore/catalogue/ColumnCatalogue.h"
#include "shared/datacore/wire/BinaryStream.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Datacore {

class TBasicDataObject;

// A date, time or date-time value, told apart from a plain number when values pass between kinds.
struct TDateTimeValue
{
    Velmocommons::TDateTime value = 0;
};

// A property's value in its natural form, for assignments between different kinds: whole numbers,
// money, floating numbers and date-times. Text kinds and blobs give none and pass their text form.
using TPropertyValue =
    std::variant<std::monostate, std::int64_t, Velmocommons::Currency, double, TDateTimeValue>;

// The typed value of one column of a data object. The column's type code and data-version tags live
// once per column id in the column catalogue, which the constructor fills; a property holds only
// its column id and its value. Texts are UTF-8 throughout.
class TObjectProperty
{
public:
    // EConvertError for a column id above 4096.
    TObjectProperty(std::uint16_t columnId, std::int32_t typeCode, std::string_view sinceVersion,
                    std::string_view untilVersion);
    TObjectProperty(const TObjectProperty&) = delete;
    TObjectProperty& operator=(const TObjectProperty&) = delete;
    virtual ~TObjectProperty() = default;

    std::uint16_t GetColumnId() const { return m_columnId; }

    // As the catalogue holds them: the first class to register a column id decides.
    virtual int GetType() const;
    virtual const std::string& GetSinceVersion() const;
    virtual const std::string& GetUntilVersion() const;

    // The canonical value text (the wire form).
    virtual std::string AsString() const = 0;
    // The value text as stored bytes; the same as AsString for every kind but the text kinds.
    virtual std::string AsUtf8() const;
    // The value text ready for an XML attribute.
    virtual std::string AsXmlValue() const;
    // The same text appended: object XML writes one for every column of every object, and the
    // kinds write theirs without a text of their own.
    virtual void AppendXmlValue(std::string& text) const;
    virtual void SetAsString(std::string_view text) = 0;
    virtual void SetAsUtf8(std::string_view text);

    virtual void WriteToStream(TStreamWriter& stream) const = 0;
    // Reads the value when the column exists in the stream's data version, and otherwise reads
    // nothing and keeps the value, so that older streams read without the newer columns.
    void ReadFromStream(TStreamReader& stream, std::string_view dataVersion);
    // IsDataVersionAtLeast of the column's since tag and the stream's tag.
    bool ExistsInDataVersion(std::string_view dataVersion) const;
    // The stream form without the data-version test.
    virtual void ReadValueFromStream(TStreamReader& stream) = 0;

    // A property of the same kind gives its value directly; one of another kind gives its value
    // converted (numbers to numbers, date-times to date-times) or else its text form.
    virtual void Assign(const TObjectProperty& other);
    virtual void Clear() = 0;

    // The value for assignments between kinds; none for texts and blobs.
    virtual TPropertyValue GetPropertyValue() const { return {}; }
    // Takes a value of another kind as the kind's own setter does; false when the kind has no
    // conversion from it.
    virtual bool SetPropertyValue(const TPropertyValue&) { return false; }

protected:
    // The constructors of the kinds append the property to its owner's properties.
    static void AttachTo(TBasicDataObject& owner, TObjectProperty& property);

private:
    const TObjectMetaProperty& Meta() const;

    std::uint16_t m_columnId;
};

} // namespace Datacore
