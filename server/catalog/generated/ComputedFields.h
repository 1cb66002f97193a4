#pragma once

// The computed, alias and empty fields in registration order. A text is a pattern: each {n} stands
// for the text of field n as registered at the moment this field is registered (see
// fields/FieldTextComposer.h). Constant data, read from any thread.
#include <cstdint>
#include <span>
#include <string_view>

namespace Gxserverdatabase {

struct TComputedField
{
    std::uint32_t Id;
    std::string_view Pattern;
};

std::span<const TComputedField> ComputedFields();

} // namespace Gxserverdatabase
