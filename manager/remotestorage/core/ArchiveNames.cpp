#include "manager/remotestorage/core/ArchiveNames.h"

#include <array>
#include <cstdlib>

namespace Remotefilestorage {

namespace {

struct TProduct
{
    std::string_view Code;
    int Id;
    std::string_view DisplayName;
};

constexpr std::array<TProduct, 4> Products{{
    {"LM", 15, "Lumeo"},
    {"YB", 16, "YB"},
    {"TQ", 18, "TQ"},
    {"KV", ManagerProductId, "Orvanta"},
}};

const TProduct* FindById(int productId)
{
    for (const TProduct& product : Products) {
        if (product.Id == productId) {
            return &product;
        }
    }
    return nullptr;
}

// Digits and a minus sign count; an empty or signless part is 0.
long ComponentValue(std::string_view part)
{
    std::string kept;
    for (char c : part) {
        if ((c >= '0' && c <= '9') || c == '-') {
            kept += c;
        }
    }
    return std::strtol(kept.c_str(), nullptr, 10);
}

std::string TwoDigits(long value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

} // namespace

std::string ProductCodeOf(int productId)
{
    const TProduct* product = FindById(productId);
    return product != nullptr ? std::string(product->Code) : std::string();
}

int ProductIdOf(std::string_view code)
{
    for (const TProduct& product : Products) {
        if (product.Code == code) {
            return product.Id;
        }
    }
    return 0;
}

std::string ProductDisplayName(int productId)
{
    const TProduct* product = FindById(productId);
    return product != nullptr ? std::string(product->DisplayName) : std::string();
}

std::string VersionDigits(std::string_view version)
{
    std::string digits;
    int components = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        digits += TwoDigits(
            ComponentValue(version.substr(start, dot == std::string_view::npos ? dot : dot - start)));
        ++components;
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    for (; components < 3; ++components) {
        digits += "00";
    }
    return digits;
}

std::string VersionFromDigits(std::string_view digits)
{
    const auto number = [&](std::size_t at) {
        return std::to_string(std::atoi(std::string(digits.substr(at, 2)).c_str()));
    };
    std::string version = number(0) + "." + number(2);
    if (number(4) != "0") {
        version += "." + number(4);
    }
    return version;
}

} // namespace Remotefilestorage
