#pragma once

// The business schema versions: the twenty-one tags stored in tb_database.custom_version, their order,
// and the scripts each upgrade step runs. Constant tables; any thread.
#include <array>
#include <span>
#include <string_view>

namespace Gxserver {

struct TGxSchemaStep
{
    std::string_view Tag;
    std::string_view SchemaScript;
    // Data scripts run before and after the schema script, in order.
    std::span<const std::string_view> Before;
    std::span<const std::string_view> After;
    // Whether the business auxiliary data update follows the step.
    bool UpdatesAuxiliaryData;
};

// The steps in rank order: rank n is the step at index n - 1.
std::span<const TGxSchemaStep> GxSchemaSteps();

// The newest tag.
std::string_view NewestGxSchemaVersion();

// 1 to 21 for a tag of the list (exact, case-sensitive), 0 for any other text, the empty one too.
int GxSchemaRank(std::string_view version);

// rank(available) >= rank(required): a text outside the list is reached by every version.
bool IsGxSchemaVersionAtLeast(std::string_view required, std::string_view available);

// The empty text or one of the twenty-one tags.
bool IsKnownGxSchemaVersion(std::string_view version);

} // namespace Gxserver
