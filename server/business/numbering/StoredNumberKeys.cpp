#include "server/business/numbering/StoredNumberKeys.h"

namespace Gxserver {

namespace {

constexpr std::string_view Digits = "'0123456789'";

// The number without the control characters and spaces at its ends, as the numbering trims them;
// NULL as the empty text.
std::string Trimmed(std::string_view number)
{
    std::string blanks = "char(1";
    for (int code = 2; code <= 32; ++code) {
        blanks += "," + std::to_string(code);
    }
    return "trim(ifnull(" + std::string(number) + ", ''), " + blanks + "))";
}

// The characters of the text that are no digits: as a trim set they strip all before its first
// digit, or after its last.
std::string NonDigits(const std::string& text)
{
    std::string expression = text;
    for (char digit = '0'; digit <= '9'; ++digit) {
        expression = "replace(" + expression + ", '" + digit + "', '')";
    }
    return expression;
}

// From the first digit on.
std::string FromFirstDigit(const std::string& text)
{
    return "ltrim(" + text + ", " + NonDigits(text) + ")";
}

// Up to the last digit.
std::string UpToLastDigit(const std::string& text)
{
    return "rtrim(" + text + ", " + NonDigits(text) + ")";
}

} // namespace

std::string FirstRunCounterSql(std::string_view number)
{
    return "CAST(" + FromFirstDigit(Trimmed(number)) + " AS INTEGER)";
}

std::string SecondRunCounterSql(std::string_view number)
{
    const std::string afterFirst =
        "ltrim(" + FromFirstDigit(Trimmed(number)) + ", " + std::string(Digits) + ")";
    return "CAST(" + FromFirstDigit(afterFirst) + " AS INTEGER)";
}

std::string WithoutFirstRunSql(std::string_view number)
{
    const std::string text = Trimmed(number);
    const std::string rest = FromFirstDigit(text);
    return "substr(" + text + ", 1, length(" + text + ") - length(" + rest + ")) || ltrim(" + rest + ", " +
           std::string(Digits) + ")";
}

std::string LastRunCounterSql(std::string_view number)
{
    const std::string upTo = UpToLastDigit(Trimmed(number));
    return "CAST(substr(" + upTo + ", length(rtrim(" + upTo + ", " + std::string(Digits) +
           ")) + 1) AS INTEGER)";
}

std::string WithoutLastRunSql(std::string_view number)
{
    const std::string text = Trimmed(number);
    const std::string upTo = UpToLastDigit(text);
    return "rtrim(" + upTo + ", " + std::string(Digits) + ") || substr(" + text + ", length(" + upTo +
           ") + 1)";
}

std::string SameNumberSql(std::string_view column, std::string_view number)
{
    return FirstRunCounterSql(column) + " = " + FirstRunCounterSql(number) + " AND " + SecondRunCounterSql(column) +
           " = " + SecondRunCounterSql(number) + " AND " + LastRunCounterSql(column) + " = " +
           LastRunCounterSql(number) + " AND LOWER(" + std::string(column) + ") = LOWER(" + std::string(number) +
           ")";
}

std::string NotDuplicateSql(std::string_view mark)
{
    return "NOT IFNULL(" + std::string(mark) + ", 0)";
}

} // namespace Gxserver
