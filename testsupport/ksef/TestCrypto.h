#pragma once

// Base64 and SHA-256 as the fake KSeF computes them, on OpenSSL alone.

#include <string>

namespace KsefTest {

std::string Base64(const std::string& bytes);
// Line breaks and blanks are skipped; anything else outside the alphabet gives nothing.
std::string Unbase64(std::string text);
std::string Sha256(const std::string& bytes);
std::string Sha256Base64(const std::string& bytes);

} // namespace KsefTest
