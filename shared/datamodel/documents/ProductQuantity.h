#pragma once

// The quantity of an item row (tb_productquantities): a number, or a duration in hours written
// h:mm. Also the free functions item grids use to write and read quantities.
// Not thread-safe (like every data object); the free functions only read the settings.

#include "shared/datamodel/core/TableObject.h"

#include <string>
#include <string_view>

namespace Gxdataspace {

inline constexpr TColumn ProductQuantityColumns[] = {
    // False: the value is a duration in hours, written h:mm.
    {232, "is_decimal", TColumnKind::Boolean, "1"},
    {233, "value", TColumnKind::Double},
    // Decimals shown; -1: up to 15 significant digits, trailing zeros trimmed.
    {234, "resolution", TColumnKind::Integer, "-1", "GX251ORV13"},
};

class TProductQuantity : public TTableObject<30, ProductQuantityColumns>
{
public:
    using TTableObject::TTableObject;

    // With the separators of the active translation language, for printed documents.
    virtual std::string GetDocumentText() const;
    // With the system's separators, for editing.
    virtual std::string FormatQuantityPropertyText() const;
    // Reads a number or an h:mm duration; with keepDecimals the resolution becomes the count of
    // digits typed after the decimal separator ('.' or ','), else -1. Returns the value.
    virtual double SetFromText(std::string_view text, bool keepDecimals);
};

// A number with that many decimals (-1: up to 15 significant digits, trailing zeros trimmed), or a
// duration as h:mm with the minutes rounded and carried into the hours. Separators of the system or
// of the active translation language.
std::string FormatQuantityText(double value, int decimals, bool useSystemSeparators, bool isDecimal);
// An h:mm text as hours (minutes of 60 and more carried, a leading "-" kept); any other text as a
// number with '.' or ',' (0 when empty).
double ParseTimeText(std::string_view text);
// Exactly one ':'.
bool IsTimeText(std::string_view text);

} // namespace Gxdataspace
