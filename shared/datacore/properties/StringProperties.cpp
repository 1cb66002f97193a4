/*
 * Stores, cuts and streams the UTF-8 text kinds. Incoming text is first made well-formed, then put
 * on one line where the kind asks for it, and last cut to the byte limit between two characters.
 * Defaults and copies from another text kind skip the cut, so the stored value may be longer than
 * the limit and the stream writer cuts once more. The case, trimming and character functions work
 * on the stored value without changing it.
 */
#include "shared/datacore/properties/StringProperties.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/text/Utf8.h"

#include <algorithm>

namespace Datacore {

namespace {

std::string WellFormed(std::string_view text)
{
    return Velmocommons::IsValidUtf8(text) ? std::string(text) : Velmocommons::UTF8ToUnicode(text);
}

// Windows on every platform send a line break as LF alone, so a lone LF is a break too.
std::string OneLine(std::string_view text)
{
    // CR LF pairs go first, so that each gives one blank; replacing LF first would leave the CR
    // behind. A lone CR stays: "a\nb\r\nc\rd" becomes "a b c\rd".
    std::string line = text.find("\r\n") == std::string_view::npos ? std::string(text)
                                                                   : Velmocommons::ReplaceLineBreaks(text, " ");
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// The length of the longest start of a well-formed text that fits maxBytes and ends between two
// characters.
std::size_t CutPoint(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    std::size_t end = maxBytes;
    // text[end] is the first byte to be dropped. If it is a continuation byte (10xxxxxx), the cut
    // lies inside a character and moves back: with two-byte characters and a limit of 255, it
    // lands on 254.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

} // namespace

TStringProperty::TStringProperty(std::string_view defaultText, std::uint16_t columnId, std::int32_t typeCode,
                                 std::string_view sinceVersion, std::string_view untilVersion)
    : TObjectProperty(columnId, typeCode, sinceVersion, untilVersion), value(WellFormed(defaultText))
{
}

std::string TStringProperty::AsXmlValue() const
{
    return Velmocommons::FilterEntitiesIn(value);
}

void TStringProperty::AppendXmlValue(std::string& text) const
{
    Velmocommons::AppendFilteredEntities(text, value);
}

void TStringProperty::Assign(const TObjectProperty& other)
{
    // This matches both text kinds, so a one-line kind may take over line breaks and more bytes
    // than its limit.
    if (const auto* text = dynamic_cast<const TStringProperty*>(&other))
        value = text->value;
    else
        TObjectProperty::Assign(other);
}

std::string TStringProperty::LowerCase() const
{
    return Velmocommons::AnsiLowerText(value);
}

std::string TStringProperty::UpperCase() const
{
    return Velmocommons::AnsiUpperText(value);
}

std::string TStringProperty::Trimmed() const
{
    return Velmocommons::AnsiTrimText(value);
}

std::size_t TStringProperty::Length() const
{
    return Velmocommons::Utf8Length(value);
}

std::string TStringProperty::CharAt(std::size_t index) const
{
    // Positions count code points from 1, while Utf8Substr is given an offset from 0.
    if (index < 1 || index > Length())
        throw Velmocommons::Exception("Range check error");
    return Velmocommons::Utf8Substr(value, index - 1, 1);
}

template <std::int32_t Code, typename LengthType, bool OneLineKind>
TBoundedStringProperty<Code, LengthType, OneLineKind>::TBoundedStringProperty(TBasicDataObject& owner,
                                                                              std::string_view defaultText,
                                                                              std::uint16_t columnId,
                                                                              std::string_view sinceVersion,
                                                                              std::string_view untilVersion)
    : TStringProperty(OneLineKind ? OneLine(defaultText) : std::string(defaultText), columnId, Code,
                      sinceVersion, untilVersion)
{
    AttachTo(owner, *this);
}

template <std::int32_t Code, typename LengthType, bool OneLineKind>
void TBoundedStringProperty<Code, LengthType, OneLineKind>::SetAsString(std::string_view text)
{
    // Repair must precede the cut, since one bad byte grows to the three bytes of U+FFFD and
    // CutPoint relies on well-formed text. The work is done on a copy, so the argument may be a
    // view into the current value.
    std::string stored = WellFormed(text);
    if constexpr (OneLineKind)
        stored = OneLine(stored);
    stored.resize(CutPoint(stored, MaxBytes));
    value = std::move(stored);
}

template <std::int32_t Code, typename LengthType, bool OneLineKind>
void TBoundedStringProperty<Code, LengthType, OneLineKind>::WriteToStream(TStreamWriter& stream) const
{
    // A value of 500 two-byte characters, 1000 bytes in all, goes into an 8-bit length field as
    // length 254 followed by 254 bytes.
    const std::size_t length = CutPoint(value, MaxBytes);
    stream.WriteInt(static_cast<LengthType>(length));
    stream.WriteBytes(std::string_view(value).substr(0, length));
}

template <std::int32_t Code, typename LengthType, bool OneLineKind>
void TBoundedStringProperty<Code, LengthType, OneLineKind>::ReadValueFromStream(TStreamReader& stream)
{
    const auto length = stream.ReadInt<LengthType>();
    // Repair may lengthen what was read, and neither the cut nor the line-break rule is applied
    // here.
    value = WellFormed(stream.ReadBytes(length));
}

// These must match the extern declarations in the header, as the member bodies are compiled just
// here.
template class TBoundedStringProperty<6, std::uint8_t, true>;
template class TBoundedStringProperty<10, std::uint16_t, false>;

} // namespace Datacore
