#pragma once

#include <string>

// The texts of the KSeF operations' language section KSEF2COMMONS.
namespace Ksef2operations {

std::string KsefCommonsText(const char* key);
std::string KsefCommonsText(const char* key, const std::string& argument);

} // namespace Ksef2operations
