#pragma once

#include <array>
#include <string_view>

namespace Gxdataspace {

// The data-version tags of the business model. Every column carries two: the GX tag names the
// version of the older desktop line's data (and object streams) since which the column exists, the
// KV tag the business-schema version of this server since which its table has it. Tags are compared
// as whole texts only; their inner structure is never parsed.

// The GX data versions, oldest first.
inline constexpr std::array<std::string_view, 37> GxDataVersions = {
    "GX190ORV10", "GX190ORV11", "GX191ORV11", "GX1910OR11", "GX192ORV11", "GX193ORV12", "GX194ORV12",
    "GX195ORV13", "GX200ORV12", "GX210ORV12", "GX220ORV12", "GX230ORV12", "GX240ORV12", "GX250ORV13",
    "GX251ORV13", "GX260ORV13", "GX261ORV14", "GX262ORV15", "GX270ORV16", "GX271ORV16", "GX300ORV17",
    "GX310ORV18", "GX340ORV19", "GX343ORV19", "GX344ORV19", "GX350ORV20", "GX360ORV20", "GX361ORV20",
    "GX370ORV21", "GX380ORV21", "GX381ORV22", "GX382ORV22", "GX390ORV23", "GX391ORV25", "GX400ORV25",
    "GX410ORV26", "GX420ORV26"};

// The version the predecessor import treats as current (not the newest tag).
inline constexpr std::string_view CurrentGxDataVersion = "GX410ORV26";

// The versions of the older line's backup files; no column uses them.
inline constexpr std::array<std::string_view, 18> GxBackupVersions = {
    "GX190ORV10_BCK", "GX190ORV11_BCK", "GX191ORV11_BCK", "GX193ORV12_BCK", "GX200ORV12_BCK",
    "GX220ORV12_BCK", "GX230ORV12_BCK", "GX260ORV13_BCK", "GX261ORV14_BCK", "GX262ORV15_BCK",
    "GX270ORV16_BCK", "GX271ORV16_BCK", "GX340ORV19_BCK", "GX344ORV19_BCK", "GX361ORV20_BCK",
    "GX382ORV22_BCK", "GX400ORV25_BCK", "GX410ORV26_BCK"};

inline constexpr std::string_view CurrentGxBackupVersion = "GX410ORV26_BCK";

// The business-schema versions, oldest first; the three digits name the upgrade script
// (KV140ORV17 is GXDB_VERSION_140). The newest is the schema of this build.
inline constexpr std::array<std::string_view, 21> KvSchemaVersions = {
    "KV100ORV14", "KV110ORV16", "KV120ORV16", "KV130ORV17", "KV140ORV17", "KV141ORV19", "KV142ORV19",
    "KV150ORV20", "KV151ORV20", "KV152ORV20", "KV160ORV21", "KV161ORV21", "KV162ORV22", "KV163ORV22",
    "KV164ORV22", "KV170ORV23", "KV171ORV25", "KV200ORV25", "KV210ORV26", "KV220ORV26", "KV221ORV26"};

// The first tag of a column that is never read from a stream.
inline constexpr std::string_view TemporaryDataVersion = "TMP";

// The rank of a GX data version: 1 for the oldest up to 35 for the newest. Two early tags share the
// rank of a later one (GX194ORV12 ranks with GX240ORV12, GX195ORV13 with GX250ORV13), as the data
// they name does. Any other text (empty, a KV or backup tag) ranks 0.
unsigned GxDataVersionRank(std::string_view version);

// Whether data of the available version holds a column introduced in the required one: never for
// "TMP", always for an empty available version, otherwise by rank.
bool IsGxDataVersionAtLeast(std::string_view requiredVersion, std::string_view availableVersion);

// Exactly one of the 37 GX data versions (case-sensitive).
bool IsKnownGxDataVersion(std::string_view version);

} // namespace Gxdataspace
