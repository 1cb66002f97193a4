/*
 * Turns a request body into two parallel lists, names and values, and reads them back as typed
 * values. Form bodies are split and decoded in LoadFromForm, plain lines in Parse, and both store
 * their fields through Add, which keeps the two lists the same length. The getters by name go
 * through GetRaw and IndexOf, where an absent name becomes an index past the end and so an empty
 * text. BatchRequest copies the fields of one request into an array of its own, with the same
 * getters.
 */
#include "server/framework/http/PostArray.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>

namespace Velmoserver {

using namespace Velmocommons;

namespace {

// Names are ASCII protocol words; bytes above 127 are left alone rather than guessed at.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// The value of the digit, 0 to 15, or -1, so that DecodeFormText can test and convert with the
// same function.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string DecodeFormText(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        // Runs of plain bytes are copied whole: a form may carry tens of megabytes.
        const auto special =
            std::find_if(text.begin(), text.end(), [](char c) { return c == '+' || c == '%'; });
        const auto plain = static_cast<std::size_t>(special - text.begin());
        decoded.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) {
            break;
        }
        if (text[0] == '+') {
            decoded += ' ';
            text.remove_prefix(1);
        } else if (text.size() >= 3 && HexDigit(text[1]) >= 0 && HexDigit(text[2]) >= 0) {
            // "%4a" gives 4 * 16 + 10 = 74, the byte "J".
            decoded += static_cast<char>(HexDigit(text[1]) * 16 + HexDigit(text[2]));
            text.remove_prefix(3);
        } else {
            // Only the "%" itself is consumed, so what follows is still decoded: "%+1" becomes "%
            // 1".
            decoded += '%';
            text.remove_prefix(1);
        }
    }
    return decoded;
}

} // namespace

std::string TPostArray::GetNameAt(std::size_t index) const
{
    return index < FNames.size() ? FNames[index] : std::string();
}

void TPostArray::LoadFromStream(std::string_view stream)
{
    Parse(ResourceBytesToLines(stream));
}

void TPostArray::Parse(const std::vector<std::string>& lines)
{
    FNames.clear();
    FValues.clear();
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Add({}, {});
        } else {
            // The split is at the first "=", so "a=b=c" gives the name "a" and the value "b=c".
            Add(LowerAscii(std::string_view(line).substr(0, equals)), line.substr(equals + 1));
        }
    }
}

void TPostArray::LoadFromString(std::string_view text)
{
    LoadFromStream(text);
}

void TPostArray::LoadFromForm(std::string_view form)
{
    std::size_t start = 0;
    while (start <= form.size()) {
        // Pairs are cut before anything is decoded, so an escaped separator stays data: "a=1%262"
        // is one field with the value "1&2".
        const std::size_t end = std::min(form.find('&', start), form.size());
        const std::string_view pair = form.substr(start, end - start);
        // A pair without a name is no field anyone can ask for: a body of them must cost nothing.
        const std::size_t equals = pair.find('=');
        if (!pair.empty() && equals != 0) {
            if (equals == std::string_view::npos) {
                Add(LowerAscii(DecodeFormText(pair)), {});
            } else {
                Add(LowerAscii(DecodeFormText(pair.substr(0, equals))),
                    DecodeFormText(pair.substr(equals + 1)));
            }
        }
        // After the last pair end is form.size(), so start lands one past it and ends the loop. A
        // trailing "&" leaves start equal to the size, which substr accepts, giving an empty pair
        // that is skipped.
        start = end + 1;
    }
}

std::size_t TPostArray::BatchCount() const
{
    std::size_t count = 1;
    // Counting stops at the first gap: with "1_action", "2_action" and "4_action" the result is 3.
    while (HasField(std::to_string(count) + "_action")) {
        ++count;
    }
    return count;
}

TPostArray TPostArray::BatchRequest(std::size_t index) const
{
    const std::string prefix = std::to_string(index) + "_";
    TPostArray request;
    for (std::size_t n = 0; n < FNames.size(); ++n) {
        const std::string& name = FNames[n];
        const std::size_t digits = name.find_first_not_of("0123456789");
        // At least one digit must stand directly before the "_": "12_id" is prefixed, while "_id",
        // "12" and "a1_id" are plain names of request 0.
        const bool prefixed = digits > 0 && digits != std::string::npos && name[digits] == '_';
        // The prefix includes the "_", so request 1 takes "1_id" but not "12_id".
        if (index == 0 ? !prefixed : name.starts_with(prefix)) {
            request.Add(name.substr(index == 0 ? 0 : prefix.size()), FValues[n]);
        }
    }
    return request;
}

std::string TPostArray::GetText(std::string_view name) const
{
    return UTF8ToUnicode(GetRaw(name));
}

std::string TPostArray::GetTextAt(std::size_t index) const
{
    return UTF8ToUnicode(GetRawAt(index));
}

std::string TPostArray::GetRaw(std::string_view name) const
{
    return GetRawAt(IndexOf(name));
}

std::string TPostArray::GetRawAt(std::size_t index) const
{
    return index < FValues.size() ? FValues[index] : std::string();
}

std::int32_t TPostArray::GetInteger(std::string_view name) const
{
    // Only the digits count, so no regional setting can change the reading.
    return static_cast<std::int32_t>(TextToInt64(KeepIntegerChars(GetRaw(name))));
}

std::int32_t TPostArray::GetInteger2(std::string_view name) const
{
    return GetInteger(name);
}

double TPostArray::GetFloat(std::string_view name) const
{
    // Unlike GetInteger, which lets EConvertError reach the caller, a value that is no number
    // reads as 0 here.
    try {
        return SqlTextToFloat(GetRaw(name));
    } catch (const EConvertError&) {
        return 0;
    }
}

bool TPostArray::GetBoolean(std::string_view name) const
{
    return GetInteger(name) != 0;
}

TDateTime TPostArray::GetDate(std::string_view name) const
{
    const std::string text = AnsiTrimText(GetRaw(name));
    // The length is checked after trimming, and a time behind the date is cut off: "2024-03-05
    // 10:30" reads as "2024-03-05".
    return text.size() < 10 ? 0 : SqlTextToDate(text.substr(0, 10));
}

TDateTime TPostArray::GetTime(std::string_view name) const
{
    const std::string text = GetRaw(name);
    return text.size() == 5 || text.size() == 8 ? SqlTextToTime(text) : 0;
}

TDateTime TPostArray::GetDateTime(std::string_view name) const
{
    const std::string text = GetRaw(name);
    return text.size() == 10 || text.size() == 16 || text.size() == 19 ? SqlTextToDateTime(text) : 0;
}

bool TPostArray::HasField(std::string_view name) const
{
    return IndexOf(name) < FNames.size();
}

std::size_t TPostArray::IndexOf(std::string_view name) const
{
    const std::string lower = LowerAscii(name);
    // For an absent name find returns the end, so the result equals the count, which HasField and
    // GetRawAt test for.
    return static_cast<std::size_t>(std::find(FNames.begin(), FNames.end(), lower) - FNames.begin());
}

void TPostArray::Add(std::string name, std::string value)
{
    FNames.push_back(std::move(name));
    FValues.push_back(std::move(value));
}

} // namespace Velmoserver
