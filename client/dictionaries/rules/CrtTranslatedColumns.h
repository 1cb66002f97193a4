#pragma once

#include "client/dictionaries/rules/TranslatedValuesRules.h"

#include <cstdint>
#include <optional>

// How the translations dialog of a correction row lays out the row's translatable columns, free of
// Qt: the product name and the reason, wide and left-aligned, and the units before and after,
// narrow and centred (caption keys of section CRTTRANSLATEDVALUESWND, weights of 100).
namespace Clientdictionaries {

// None for any other column: the dialog leaves it as the base frame has it.
std::optional<TTranslatedColumnLook> CrtTranslatedColumnLook(std::uint32_t columnId);

} // namespace Clientdictionaries
