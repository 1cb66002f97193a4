#pragma once

// Composes a field's text from its pattern: every {n} becomes the text that field n has in the
// catalog now (empty when it has none); the rest is copied as it stands. Texts nest by copy, so a
// field keeps what it inserted even when the inserted field is registered again later.
#include "server/framework/schema/FieldsArray.h"

#include <string>
#include <string_view>

namespace Gxserverdatabase {

std::string ComposeFieldText(std::string_view pattern, const Velmoserver::TFieldsArray& fields);

} // namespace Gxserverdatabase
