/*
 * Turns number templates into document numbers' fixed parts and takes numbers apart again. Date
 * tags are translated first; matching and counting then expect the translated prefix and suffix
 * and work on what lies between them. The list part stores templates in INI text in two forms that
 * share the same reading and writing helpers and differ only in the number inside the keys: list
 * position or kind minus 1. Neither form stores the kind or creates templates on loading, so the
 * caller must have listed them beforehand.
 */
#include "shared/companysettings/numbering/SeqNoTemplates.h"

#include "shared/foundation/settings/AppSettingsBase.h"
#include "shared/foundation/text/Utf8.h"

#include <array>
#include <charconv>
#include <utility>

namespace Companysettings {

using Velmocommons::TAppSettingsBase;
using Velmocommons::TDBSafeMemIniFile;

namespace {

char AsciiLower(char c)
{
    // Changes only A to Z, independent of the process locale; the bytes of multi-byte UTF-8
    // letters pass through unaltered.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameAsciiText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Every occurrence of the tag, in any letter case, replaced; the replacement is not searched again.
std::string ReplaceTag(std::string_view text, std::string_view tag, std::string_view replacement)
{
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Near the end of the text substr gives fewer characters than the tag has, and the length
        // check in SameAsciiText turns that into a mismatch.
        if (SameAsciiText(text.substr(pos, tag.size()), tag)) {
            result += replacement;
            pos += tag.size();
        } else {
            // Moves on by one byte, so a tag directly after a stray "#" is still found: "##RRRR##"
            // becomes "#2024#".
            result += text[pos++];
        }
    }
    return result;
}

std::string TwoDigits(int value)
{
    // 3 becomes "03", while 12 stays as it is.
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

// The part between the prefix's and the suffix's lengths; empty when they leave nothing.
std::string CounterPart(std::string_view seqNo, std::string_view prefix, std::string_view suffix)
{
    const std::size_t length = Velmocommons::Utf8Length(seqNo);
    const std::size_t prefixLength = Velmocommons::Utf8Length(prefix);
    const std::size_t suffixLength = Velmocommons::Utf8Length(suffix);
    // Tested before the subtraction below, which is unsigned and would wrap. "FV" with the prefix
    // "FV/" has length 2 against 3 and gives an empty part.
    if (length <= prefixLength + suffixLength) {
        return {};
    }
    // For "FV/12/03/2024" with "FV/" and "/03/2024" the lengths are 13, 3 and 8, so 2 characters
    // from position 3 are taken: "12". Only lengths count here; the texts are not compared.
    return Velmocommons::Utf8Substr(seqNo, prefixLength, length - prefixLength - suffixLength);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TSeqNoTemplate* TSeqNoTemplates::FindByType(std::uint32_t documentType) const
{
    for (int i = 0; i < getCount(); ++i) {
        if (getPointer(i)->DocumentType == documentType) {
            return getPointer(i);
        }
    }
    return nullptr;
}

TSeqNoTemplate* TSeqNoTemplates::AddItem(std::uint32_t documentType, std::string_view prefix,
                                         std::string_view suffix, std::uint32_t padding)
{
    auto* item = new TSeqNoTemplate(documentType, std::string(prefix), std::string(suffix), padding);
    Add(item);
    return item;
}

void TSeqNoTemplates::Copy(const TSeqNoTemplates& src)
{
    // Clearing the list first would destroy the source when both are the same object.
    if (&src == this) {
        return;
    }
    Clear();
    for (int i = 0; i < src.getCount(); ++i) {
        Add(new TSeqNoTemplate(*src.getPointer(i)));
    }
}

std::string TSeqNoTemplates::TranslateSeqNoTemplate(std::string_view text, Velmocommons::TDateTime documentDate)
{
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(documentDate);
    const std::string year = std::to_string(date.year);
    // 2024 gives "24" and 999 gives "9". Shorter years give an empty text; for a single digit
    // substr would throw, as position 2 lies beyond the end.
    const std::string shortYear = year.size() > 2 ? year.substr(2, 2) : std::string();
    const std::array<std::pair<std::string_view, std::string>, 8> tags = {{
        {"#RRRR#", year},
        {"#RR#", shortYear},
        {"#YYYY#", year},
        {"#YY#", shortYear},
        {"#MM#", TwoDigits(date.month)},
        {"#M#", std::to_string(date.month)},
        {"#DD#", TwoDigits(date.day)},
        {"#D#", std::to_string(date.day)},
    }};
    std::string result(text);
    // Each tag is replaced throughout the text before the next one is tried, so the table's order
    // decides when two tags share a "#": "#MM#RR#" becomes "#MM24" in 2024, because #RR# comes
    // first.
    for (const auto& [tag, replacement] : tags) {
        result = ReplaceTag(result, tag, replacement);
    }
    return result;
}

bool TSeqNoTemplates::SeqNoMatchesTemplate(std::string_view seqNo, std::string_view prefix,
                                           std::string_view suffix)
{
    if (!seqNo.starts_with(prefix) || !seqNo.ends_with(suffix)) {
        return false;
    }
    const std::string counter = CounterPart(seqNo, prefix, suffix);
    // An empty counter passes this loop, so "FV//03/2024" matches "FV/" and "/03/2024".
    for (const char c : counter) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

std::int32_t TSeqNoTemplates::GetSeqNoCounter(std::string_view seqNo, std::string_view prefix,
                                              std::string_view suffix)
{
    // Characters other than digits are skipped, so "1a2" counts as 12, and a number with another
    // prefix still gives a counter. Callers that need a genuine match have to ask
    // SeqNoMatchesTemplate first.
    std::string digits;
    for (const char c : CounterPart(seqNo, prefix, suffix)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // No digits or a value above 2147483647 makes from_chars report an error, and the result is 0;
    // 99999999999 is such a case.
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

std::string TSeqNoTemplates::KeyName(std::uint32_t number, std::string_view what)
{
    return "Template" + std::to_string(number) + std::string(what);
}

void TSeqNoTemplates::WriteTemplate(TDBSafeMemIniFile& ini, std::string_view section, std::uint32_t number,
                                    const TSeqNoTemplate& item)
{
    // All three keys are written even for empty texts, since ReadTemplate passes over a number
    // with any of them missing.
    ini.WriteString(section, KeyName(number, "Prefix"), TAppSettingsBase::EncodeSpecialChars(item.Prefix));
    ini.WriteString(section, KeyName(number, "Suffix"), TAppSettingsBase::EncodeSpecialChars(item.Suffix));
    ini.WriteInteger(section, KeyName(number, "LPadding"), static_cast<std::int32_t>(item.Padding));
}

void TSeqNoTemplates::ReadTemplate(const TDBSafeMemIniFile& ini, std::string_view section, std::uint32_t number,
                                   TSeqNoTemplate& item)
{
    // Checked before anything is assigned, so an incomplete set leaves the template wholly
    // unchanged instead of half read.
    if (!ini.ValueExists(section, KeyName(number, "Prefix")) || !ini.ValueExists(section, KeyName(number, "Suffix")) ||
        !ini.ValueExists(section, KeyName(number, "LPadding"))) {
        return;
    }
    item.Prefix = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, KeyName(number, "Prefix"), ""));
    item.Suffix = TAppSettingsBase::DecodeSpecialChars(ini.ReadString(section, KeyName(number, "Suffix"), ""));
    item.Padding = static_cast<std::uint32_t>(
        ini.ReadInteger(section, KeyName(number, "LPadding"), static_cast<std::int32_t>(item.Padding)));
}

void TSeqNoTemplates::SaveToIni(TDBSafeMemIniFile& ini, std::string_view section) const
{
    for (int i = 0; i < getCount(); ++i) {
        WriteTemplate(ini, section, static_cast<std::uint32_t>(i), *getPointer(i));
    }
}

void TSeqNoTemplates::LoadFromIni(const TDBSafeMemIniFile& ini, std::string_view section)
{
    // The position is the only link between keys and templates, so the list must have the same
    // order as when it was saved.
    for (int i = 0; i < getCount(); ++i) {
        ReadTemplate(ini, section, static_cast<std::uint32_t>(i), *getPointer(i));
    }
}

void TSeqNoTemplates::SaveToIniByKind(TDBSafeMemIniFile& ini, std::string_view section) const
{
    for (int i = 0; i < getCount(); ++i) {
        // A template of no kind could never be read back.
        const TSeqNoTemplate& item = *getPointer(i);
        if (item.DocumentType != 0) {
            // Kind 4 is written as "Template3Prefix" and so on. With kind 0 the unsigned
            // subtraction would wrap to 4294967295.
            WriteTemplate(ini, section, item.DocumentType - 1, item);
        }
    }
}

void TSeqNoTemplates::LoadFromIniByKind(const TDBSafeMemIniFile& ini, std::string_view section)
{
    for (std::uint32_t kind = 1; kind <= LastDocumentType; ++kind) {
        // Looks up by kind, so list order plays no part, and of several templates with one kind
        // only the first is filled.
        if (TSeqNoTemplate* item = FindByType(kind)) {
            ReadTemplate(ini, section, kind - 1, *item);
        }
    }
}

} // namespace Companysettings
