/*
 * Moves page margins and text spacing between memory and one INI section. Margins are written as
 * they are and the two fractions as whole percent; reading drops the sign, applies the upper limit
 * and falls back on the current value. The limits apply only on reading, so writing stores what
 * the object holds.
 */
#include "shared/printouts/templates/DocumentSpacing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace Docoutput {

namespace {

constexpr std::int32_t MaxMargin = 50;
constexpr double MaxVertSpacing = 5.0;
constexpr double MaxInterline = 1.0;

// Writing and reading both walk this table, so a key and its member cannot drift apart between
// them.
constexpr std::array<std::pair<std::string_view, std::int32_t TDocumentSpacing::*>, 4> MarginKeys = {{
    {"MarginTop", &TDocumentSpacing::TopMargin},
    {"MarginBottom", &TDocumentSpacing::BottomMargin},
    {"MarginLeft", &TDocumentSpacing::LeftMargin},
    {"MarginRight", &TDocumentSpacing::RightMargin},
}};

// Whole percent, nearest, halves away from zero; the tolerance absorbs the binary error of decimal
// fractions (0.015 x 100 is 1.4999...). Beyond the integer range it saturates.
std::int32_t ToPercent(double fraction)
{
    const double percent = fraction * 100;
    const double rounded = std::round(percent + std::copysign(1e-9, percent));
    // Negated so that NaN enters this branch too: NaN gives 0, minus infinity the lowest integer.
    if (!(rounded > std::numeric_limits<std::int32_t>::min())) {
        return std::isnan(rounded) ? 0 : std::numeric_limits<std::int32_t>::min();
    }
    return rounded < std::numeric_limits<std::int32_t>::max() ? static_cast<std::int32_t>(rounded)
                                                              : std::numeric_limits<std::int32_t>::max();
}

// Widened first because the lowest 32-bit integer has no positive counterpart: -2147483648 becomes
// 2147483648, which a margin then cuts to 50.
std::int64_t Magnitude(std::int32_t value)
{
    return std::llabs(static_cast<std::int64_t>(value));
}

double ReadPercent(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section, std::string_view key,
                   double current, double max)
{
    const double value =
        static_cast<double>(Magnitude(ini.ReadInteger(section, key, ToPercent(current)))) / 100;
    return std::min(value, max);
}

} // namespace

void TDocumentSpacing::WriteToIni(Velmocommons::TDBSafeMemIniFile& ini, std::string_view section) const
{
    for (const auto& [key, member] : MarginKeys) {
        ini.WriteInteger(section, key, this->*member);
    }
    ini.WriteInteger(section, "VerticalSpacing", ToPercent(VertSpacing));
    ini.WriteInteger(section, "Interline", ToPercent(Interline));
}

void TDocumentSpacing::LoadFromIni(const Velmocommons::TDBSafeMemIniFile& ini, std::string_view section)
{
    for (const auto& [key, member] : MarginKeys) {
        const std::int64_t margin = Magnitude(ini.ReadInteger(section, key, this->*member));
        this->*member = static_cast<std::int32_t>(std::min<std::int64_t>(margin, MaxMargin));
    }
    VertSpacing = ReadPercent(ini, section, "VerticalSpacing", VertSpacing, MaxVertSpacing);
    Interline = ReadPercent(ini, section, "Interline", Interline, MaxInterline);
}

} // namespace Docoutput
