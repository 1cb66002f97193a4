#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

// The form fields of one request: names in lower case, values as the bytes the client sent (UTF-8
// text), in the order received. A name may come more than once; look-ups find the first.
//
// Values are URL-decoded exactly once, where the form body is read (LoadFromForm); the line readers
// take decoded "name=value" lines and decode nothing more, so a value holding "%0D%0A" keeps it.
class TPostArray
{
public:
    virtual ~TPostArray() = default;

    virtual std::size_t GetCount() const { return FNames.size(); }
    // Empty when index is not below the count.
    virtual std::string GetNameAt(std::size_t index) const;

    // The stream's lines ("name=value", already decoded), then Parse.
    virtual void LoadFromStream(std::string_view stream);
    // Replaces the fields: the name is the text before the first "=" (lower-cased), the value the
    // text after it; a line without "=" gives an empty name and value.
    virtual void Parse(const std::vector<std::string>& lines);
    virtual void LoadFromString(std::string_view text);
    // Appends the fields of an application/x-www-form-urlencoded text ("a=1&b=x%20y"): "+" is a
    // space and %XX a byte; a "%" without two hex digits stays as it is.
    virtual void LoadFromForm(std::string_view form);

    // Text getters: the value's UTF-8 validated; empty when absent.
    virtual std::string GetText(std::string_view name) const;
    virtual std::string GetTextAt(std::size_t index) const;
    // The bytes as received; empty when absent.
    virtual std::string GetRaw(std::string_view name) const;
    virtual std::string GetRawAt(std::size_t index) const;
    // The digits with a minus before the first of them, as 64 bits, given as the low 32; 0 without
    // digits; EConvertError when the digits do not fit in 64 bits.
    virtual std::int32_t GetInteger(std::string_view name) const;
    virtual std::int32_t GetInteger2(std::string_view name) const;
    // [-]digits[.digits][e[+-]digits], whatever the locale; 0 for anything else.
    virtual double GetFloat(std::string_view name) const;
    virtual bool GetBoolean(std::string_view name) const;
    // "YYYY-MM-DD" (the first 10 characters of the trimmed value); 0 when shorter or no date.
    virtual Velmocommons::TDateTime GetDate(std::string_view name) const;
    // "hh:nn" or "hh:nn:ss" exactly; 0 otherwise.
    virtual Velmocommons::TDateTime GetTime(std::string_view name) const;
    // A date, optionally followed by " hh:nn" or " hh:nn:ss"; 0 for other lengths.
    virtual Velmocommons::TDateTime GetDateTime(std::string_view name) const;
    virtual bool HasField(std::string_view name) const;

    // A batch post carries several requests: the first with plain names, the n-th after it with the
    // names prefixed by n and "_" ("1_action", "2_action"...). The number of requests: 1, plus one for
    // each "n_action" field, counting from n = 1 up to the first missing.
    std::size_t BatchCount() const;
    // The fields of request index of the post, in order: for 0 those without a "digits_" prefix, for
    // n > 0 those prefixed "n_", with the prefix removed.
    TPostArray BatchRequest(std::size_t index) const;

private:
    // The index of the first field of the (lower-cased) name; the count when absent.
    std::size_t IndexOf(std::string_view name) const;
    void Add(std::string name, std::string value);

    std::vector<std::string> FNames;
    std::vector<std::string> FValues;
};

} // namespace Velmoserver
