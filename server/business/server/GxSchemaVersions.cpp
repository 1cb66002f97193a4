/*
 * Holds the ordered list of business schema steps and answers questions about versions from it. A
 * version's rank is its position in that list, and comparisons go through the rank, not through
 * the text of the tag. The position of a row therefore carries meaning: a new version belongs at
 * the end, where it also becomes the newest.
 */
#include "server/business/server/GxSchemaVersions.h"

#include <algorithm>

namespace Gxserver {

namespace {

using TScripts = std::array<std::string_view, 1>;

constexpr std::array<std::string_view, 5> After100 = {"CURRENCIES_100", "INTERESTRATES_100", "USER1_DLNG",
                                                      "USER2_DLNG", "USER3_DLNG"};
constexpr TScripts Rates120 = {"INTERESTRATES_120"};
constexpr TScripts Rates142 = {"INTERESTRATES_142"};
constexpr TScripts Rates150 = {"INTERESTRATES_150"};
constexpr TScripts Rates160 = {"INTERESTRATES_160"};
constexpr TScripts Rates161 = {"INTERESTRATES_161"};
constexpr TScripts Rates162 = {"INTERESTRATES_162"};
constexpr TScripts Rates163 = {"INTERESTRATES_163"};
constexpr TScripts Rates164 = {"INTERESTRATES_164"};
constexpr std::array<std::string_view, 2> Before170 = {"INTERESTRATES_170", "CURRENCIES_170"};
constexpr TScripts Rates171 = {"INTERESTRATES_171"};
constexpr std::array<std::string_view, 2> Before200 = {"INTERESTRATES_200", "COUNTRIES_200"};

// The size must match the number of rows. More rows than 21 do not compile, but fewer would leave
// rows with an empty tag at the end: the newest version would then be empty, and the empty text
// would get a rank. The script lists are spans over the constant arrays above and do not own them.
const std::array<TGxSchemaStep, 21> Steps = {{
    {"KV100ORV14", "GXDB_VERSION_100", {}, After100, false},
    {"KV110ORV16", "GXDB_VERSION_110", {}, {}, false},
    {"KV120ORV16", "GXDB_VERSION_120", Rates120, {}, false},
    {"KV130ORV17", "GXDB_VERSION_130", {}, {}, false},
    {"KV140ORV17", "GXDB_VERSION_140", {}, {}, true},
    {"KV141ORV19", "GXDB_VERSION_141", {}, {}, true},
    {"KV142ORV19", "GXDB_VERSION_142", Rates142, {}, true},
    {"KV150ORV20", "GXDB_VERSION_150", Rates150, {}, true},
    {"KV151ORV20", "GXDB_VERSION_151", {}, {}, true},
    {"KV152ORV20", "GXDB_VERSION_152", {}, {}, true},
    {"KV160ORV21", "GXDB_VERSION_160", Rates160, {}, true},
    {"KV161ORV21", "GXDB_VERSION_161", Rates161, {}, true},
    {"KV162ORV22", "GXDB_VERSION_162", Rates162, {}, true},
    {"KV163ORV22", "GXDB_VERSION_163", Rates163, {}, true},
    {"KV164ORV22", "GXDB_VERSION_164", Rates164, {}, true},
    {"KV170ORV23", "GXDB_VERSION_170", Before170, {}, true},
    {"KV171ORV25", "GXDB_VERSION_171", Rates171, {}, true},
    {"KV200ORV25", "GXDB_VERSION_200", Before200, {}, true},
    {"KV210ORV26", "GXDB_VERSION_210", {}, {}, true},
    {"KV220ORV26", "GXDB_VERSION_220", {}, {}, true},
    {"KV221ORV26", "GXDB_VERSION_221", {}, {}, true},
}};

} // namespace

std::span<const TGxSchemaStep> GxSchemaSteps()
{
    return Steps;
}

std::string_view NewestGxSchemaVersion()
{
    return Steps.back().Tag;
}

// The index plus one, which keeps 0 free for "not in the list": KV120ORV16 stands at index 2 and
// has rank 3.
int GxSchemaRank(std::string_view version)
{
    const auto found =
        std::find_if(Steps.begin(), Steps.end(), [&](const TGxSchemaStep& step) { return step.Tag == version; });
    return found == Steps.end() ? 0 : static_cast<int>(found - Steps.begin()) + 1;
}

// KV142ORV19 (rank 7) reaches KV140ORV17 (rank 5), but not the other way round. An empty available
// version has rank 0 and reaches none of the tags, which is how a database without a version gets
// every step.
bool IsGxSchemaVersionAtLeast(std::string_view required, std::string_view available)
{
    return GxSchemaRank(available) >= GxSchemaRank(required);
}

// The empty text has rank 0 like an unknown one, so it has to be accepted separately.
bool IsKnownGxSchemaVersion(std::string_view version)
{
    return version.empty() || GxSchemaRank(version) > 0;
}

} // namespace Gxserver
