#pragma once

#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/foundation/values/Multivar.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Datacore {

// The text kinds. The value is UTF-8 and always well-formed: bytes that are no UTF-8 become U+FFFD,
// and a text cut to the kind's limit of bytes is cut between characters, never inside one.
class TStringProperty : public TObjectProperty
{
public:
    std::string AsString() const override { return value; }
    std::string AsUtf8() const override { return value; }
    // The markup characters, tab and line breaks as references.
    std::string AsXmlValue() const override;
    void AppendXmlValue(std::string& text) const override;
    // From any text kind the bytes as they are, without cutting; other kinds give their text.
    void Assign(const TObjectProperty& other) override;
    void Clear() override { value.clear(); }

    // Unicode case mapping.
    virtual std::string LowerCase() const;
    virtual std::string UpperCase() const;
    // Without the characters up to U+0020 at both ends.
    virtual std::string Trimmed() const;
    virtual bool IsEmpty() const { return value.empty(); }
    virtual bool IsBlank() const { return Trimmed().empty(); }
    // In characters (code points).
    virtual std::size_t Length() const;
    // The character at a position counted from 1; Exception "Range check error" outside 1..Length.
    virtual std::string CharAt(std::size_t index) const;

    const std::string& GetValue() const { return value; }
    const std::string& GetAnsiValue() const { return value; }
    Velmocommons::TMultiVar AsMultiVar() const { return Velmocommons::TMultiVar(value); }
    // Byte for byte.
    bool IsEqual(std::string_view text) const { return value == text; }
    bool IsNotEqual(std::string_view text) const { return value != text; }

protected:
    // Does not attach itself to an owner; the kinds do.
    TStringProperty(std::string_view defaultText, std::uint16_t columnId, std::int32_t typeCode,
                    std::string_view sinceVersion, std::string_view untilVersion);

    std::string value;
};

// A text kind with a byte limit that its length field in the stream form can count. OneLine kinds
// turn each CR LF, and each LF alone, into a blank.
template <std::int32_t Code, typename LengthType, bool OneLine>
class TBoundedStringProperty : public TStringProperty
{
public:
    static constexpr std::int32_t TypeCode = Code;
    static constexpr std::size_t MaxBytes = std::numeric_limits<LengthType>::max();

    void SetAsString(std::string_view text) override;
    void SetAsUtf8(std::string_view text) override { SetAsString(text); }
    // At most MaxBytes, cut between characters.
    void WriteToStream(TStreamWriter& stream) const override;
    void ReadValueFromStream(TStreamReader& stream) override;

    void SetValue(std::string_view text) { SetAsString(text); }
    std::string Concat(std::string_view text) const { return value + std::string(text); }

protected:
    // The default is kept whole (only its CR LF pairs become blanks in a OneLine kind).
    TBoundedStringProperty(TBasicDataObject& owner, std::string_view defaultText, std::uint16_t columnId,
                           std::string_view sinceVersion, std::string_view untilVersion);
};

extern template class TBoundedStringProperty<6, std::uint8_t, true>;
extern template class TBoundedStringProperty<10, std::uint16_t, false>;

// One line of at most 255 bytes.
class TVarcharProperty final : public TBoundedStringProperty<6, std::uint8_t, true>
{
public:
    TVarcharProperty(TBasicDataObject& owner, std::string_view defaultText, std::uint16_t columnId,
                     std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TBoundedStringProperty(owner, defaultText, columnId, sinceVersion, untilVersion)
    {
    }
};

// At most 65535 bytes.
class TTextProperty final : public TBoundedStringProperty<10, std::uint16_t, false>
{
public:
    TTextProperty(TBasicDataObject& owner, std::string_view defaultText, std::uint16_t columnId,
                  std::string_view sinceVersion = {}, std::string_view untilVersion = {})
        : TBoundedStringProperty(owner, defaultText, columnId, sinceVersion, untilVersion)
    {
    }
};

} // namespace Datacore
