#pragma once

#include <compare>
#include <cstdint>

namespace Velmocommons {

// Money: a signed count of ten-thousandths. Arithmetic stays exact; every rounding is named.
class Currency
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency FromScaled(std::int64_t scaled) { return Currency(scaled); }
    // Rounds to the nearest ten-thousandth, halves away from zero; EConvertError when out of range.
    static Currency FromDouble(double value);

    constexpr std::int64_t Scaled() const { return m_scaled; }
    double ToDouble() const { return static_cast<double>(m_scaled) / Scale; }

    // Rounds to 0..4 decimals, halves away from zero (the VAT rule).
    Currency RoundedTo(unsigned decimals) const;

    constexpr Currency operator-() const { return Currency(-m_scaled); }
    constexpr Currency operator+(Currency other) const { return Currency(m_scaled + other.m_scaled); }
    constexpr Currency operator-(Currency other) const { return Currency(m_scaled - other.m_scaled); }
    constexpr Currency& operator+=(Currency other)
    {
        m_scaled += other.m_scaled;
        return *this;
    }
    constexpr Currency& operator-=(Currency other)
    {
        m_scaled -= other.m_scaled;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t scaled) : m_scaled(scaled) {}
    std::int64_t m_scaled = 0;
};

} // namespace Velmocommons
