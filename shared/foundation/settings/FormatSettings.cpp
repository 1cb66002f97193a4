/*
 * Keeps the separators and the date and time patterns for texts shown to people, and hands them
 * out by reference. A lookup returns the record published last or, before any was published, one
 * built once from the environment's locale on top of the English settings. Publishing adds a
 * record to a list that is never trimmed and then swaps an atomic pointer, so readers take no
 * lock.
 */
#include "shared/foundation/settings/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstdlib>
#include <list>
#include <mutex>
#include <string_view>

namespace Velmocommons {

namespace {

std::mutex userSettingsMutex;
// A list keeps every record at a fixed address, so references handed out stay valid.
std::list<TFormatSettings> userSettingsHistory;
// Read on every number conversion, so without a lock.
std::atomic<const TFormatSettings*> userSettings = nullptr;

// The locale the environment names for numbers, by the usual precedence.
std::string_view EnvironmentNumericLocale()
{
    // A variable set to nothing counts as unset: with LC_ALL empty, LC_NUMERIC missing and LANG at
    // pl_PL.UTF-8 the answer is pl_PL.UTF-8.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

bool IsPlainCLocale(std::string_view name)
{
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

// Turns a strftime pattern into ours ("%d.%m.%Y" into "dd.mm.yyyy"); empty when it holds a field
// we have no letters for.
std::string ConvertTimePattern(std::string_view pattern)
{
    struct Field
    {
        char conversion;
        std::string_view ours;
    };
    // Minutes become "nn" because "mm" already means the month.
    static constexpr Field fields[] = {
        {'d', "dd"},    {'e', "d"},          {'m', "mm"},       {'Y', "yyyy"}, {'y', "yy"},
        {'H', "hh"},    {'k', "h"},          {'M', "nn"},       {'S', "ss"},   {'T', "hh:nn:ss"},
        {'R', "hh:nn"}, {'F', "yyyy-mm-dd"}, {'D', "mm/dd/yy"},
    };
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            result += pattern[i];
            continue;
        }
        if (++i == pattern.size())
            return {};
        const Field* found = nullptr;
        for (const Field& field : fields)
            if (field.conversion == pattern[i])
                found = &field;
        // One unknown field voids the whole pattern, so that the caller keeps its default instead
        // of half a format: "%I:%M" gives an empty text at the I.
        if (found == nullptr)
            return {};
        result += found->ours;
    }
    return result;
}

// The first character of a converted pattern that is no field letter.
std::string PatternSeparator(const std::string& pattern, const std::string& fallback)
{
    const std::size_t at = pattern.find_first_not_of("dmyhns");
    return at == std::string::npos ? fallback : pattern.substr(at, 1);
}

TFormatSettings ReadEnvironmentSettings()
{
    TFormatSettings settings = EnglishFormatSettings();
    if (IsPlainCLocale(EnvironmentNumericLocale()))
        return settings;
    // The empty name makes newlocale take its names from the environment. The result is a separate
    // object, so the process locale stays as it is, and it must be freed.
    locale_t locale = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return settings;
    // The text is copied into a string, because the pointer from nl_langinfo_l may not be used
    // after freelocale.
    const std::string radix = nl_langinfo_l(RADIXCHAR, locale);
    if (!radix.empty()) {
        settings.decimalSeparator = radix;
        settings.thousandSeparator = nl_langinfo_l(THOUSEP, locale);
    }
    const std::string datePattern = ConvertTimePattern(nl_langinfo_l(D_FMT, locale));
    if (!datePattern.empty()) {
        settings.shortDateFormat = datePattern;
        settings.dateSeparator = PatternSeparator(datePattern, settings.dateSeparator);
    }
    const std::string timePattern = ConvertTimePattern(nl_langinfo_l(T_FMT, locale));
    if (!timePattern.empty()) {
        settings.longTimeFormat = timePattern;
        settings.timeSeparator = PatternSeparator(timePattern, settings.timeSeparator);
    }
    freelocale(locale);
    return settings;
}

} // namespace

const TFormatSettings& UserFormatSettings()
{
    // Acquire pairs with the release in SetUserFormatSettings, so a reader that sees the pointer
    // also sees the filled record.
    if (const TFormatSettings* set = userSettings.load(std::memory_order_acquire))
        return *set;
    return EnvironmentFormatSettings();
}

const TFormatSettings& EnvironmentFormatSettings()
{
    static const TFormatSettings environmentSettings = ReadEnvironmentSettings();
    return environmentSettings;
}

void SetUserFormatSettings(const TFormatSettings& settings)
{
    std::lock_guard lock(userSettingsMutex);
    userSettings.store(&userSettingsHistory.emplace_back(settings), std::memory_order_release);
}

TFormatSettings PolishFormatSettings()
{
    return TFormatSettings{",", "\xC2\xA0", ".", ":", "dd.mm.yyyy", "hh:nn:ss"};
}

TFormatSettings EnglishFormatSettings()
{
    return TFormatSettings{".", ",", "/", ":", "dd/mm/yyyy", "hh:nn:ss"};
}

} // namespace Velmocommons
