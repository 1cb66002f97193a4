#pragma once

#include <optional>
#include <string>
#include <string_view>

// The product codes that mark a file as an archive of this product family, and the version form of
// archive names (two digits per component: 2.2 is 020200).
namespace Remotefilestorage {

inline constexpr int ManagerProductId = 19;

// The two-letter code of a product id; empty outside the table.
std::string ProductCodeOf(int productId);
// The id of a code; 0 outside the table.
int ProductIdOf(std::string_view code);
// The display name of a product id (the sibling products show their codes); empty outside the table.
std::string ProductDisplayName(int productId);

// Every component of the version as at least two digits, at least three components ("2" gives 020000).
std::string VersionDigits(std::string_view version);
// Six digits back to major.minor, with .patch when the patch is not 0 (021003 gives 2.10.3).
std::string VersionFromDigits(std::string_view digits);

} // namespace Remotefilestorage
