#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A black-and-white picture written as a PNG file of 16-bit RGB samples, each source dot drawn as a
// square of scale x scale pixels. No Qt. Any thread.
namespace Docoutput {

struct TDotMatrix
{
    int Size = 0;                   // dots per side (square)
    std::vector<std::uint8_t> Dark; // Size x Size, row by row; non-zero = black
};

// Writes the picture; false when the file cannot be written whole (nothing is left behind then).
bool WriteDotMatrixPng(const TDotMatrix& matrix, int scale, const std::filesystem::path& path);

} // namespace Docoutput
