/*
 * Answers whether data of one version has a column brought in by another, by looking both tags up
 * in a rank table and comparing the numbers.
 */
#include "shared/datamodel/core/DataVersions.h"

#include <algorithm>

namespace Gxdataspace {

namespace {

struct TRankedVersion
{
    std::string_view version;
    unsigned rank;
};

// The pairs sharing a rank stand side by side here, unlike in GxDataVersions, so position in that
// array can't replace the rank.
constexpr TRankedVersion Ranks[] = {
    {"GX190ORV10", 1},  {"GX190ORV11", 2},  {"GX191ORV11", 3},  {"GX1910OR11", 4},  {"GX192ORV11", 5},
    {"GX193ORV12", 6},  {"GX200ORV12", 7},  {"GX210ORV12", 8},  {"GX220ORV12", 9},  {"GX230ORV12", 10},
    {"GX240ORV12", 11}, {"GX194ORV12", 11}, {"GX250ORV13", 12}, {"GX195ORV13", 12}, {"GX251ORV13", 13},
    {"GX260ORV13", 14}, {"GX261ORV14", 15}, {"GX262ORV15", 16}, {"GX270ORV16", 17}, {"GX271ORV16", 18},
    {"GX300ORV17", 19}, {"GX310ORV18", 20}, {"GX340ORV19", 21}, {"GX343ORV19", 22}, {"GX344ORV19", 23},
    {"GX350ORV20", 24}, {"GX360ORV20", 25}, {"GX361ORV20", 26}, {"GX370ORV21", 27}, {"GX380ORV21", 28},
    {"GX381ORV22", 29}, {"GX382ORV22", 30}, {"GX390ORV23", 31}, {"GX391ORV25", 32}, {"GX400ORV25", 33},
    {"GX410ORV26", 34}, {"GX420ORV26", 35},
};

// Compares only the number of entries: a new tag must be added to both tables, spelled alike.
static_assert(std::size(Ranks) == GxDataVersions.size());

} // namespace

unsigned GxDataVersionRank(std::string_view version)
{
    const auto found =
        std::find_if(std::begin(Ranks), std::end(Ranks),
                     [version](const TRankedVersion& ranked) { return ranked.version == version; });
    return found == std::end(Ranks) ? 0 : found->rank;
}

bool IsGxDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion)
{
    // Comes before the empty check, so a "TMP" column is refused even when the available version
    // is empty.
    if (requiredVersion == TemporaryDataVersion)
        return false;
    if (availableVersion.empty())
        return true;
    // An empty required tag ranks 0 and so passes for every version. GX195ORV13 (12) satisfies
    // GX240ORV12 (11), while an unknown available tag (0) satisfies no ranked one.
    return GxDataVersionRank(availableVersion) >= GxDataVersionRank(requiredVersion);
}

bool IsKnownGxDataVersion(std::string_view version)
{
    return std::find(GxDataVersions.begin(), GxDataVersions.end(), version) != GxDataVersions.end();
}

} // namespace Gxdataspace
