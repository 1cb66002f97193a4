#pragma once

// The columns that reminders, demands and interest notes share (tb_vindicationdocumentdata): how
// their interest is charged and the texts printed around their table. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

// How a vindication document charges interest.
inline constexpr std::uint32_t InterestModeDocumentRate = 1;
inline constexpr std::uint32_t InterestModeRowRate = 2;
inline constexpr std::uint32_t InterestModeStatutory = 3;

inline constexpr TColumn VindicationDocumentDataColumns[] = {
    // A yearly fraction (0.08 is 8 %), used in interest mode 1.
    {1382, "interest_rate", TColumnKind::Double},
    {1383, "interest_mode", TColumnKind::UnsignedInteger, "3"},
    {1384, "fore_text", TColumnKind::Text, "", "GX200ORV12"},
    {1385, "after_text", TColumnKind::Text, "", "GX200ORV12"},
};

class TVindicationDocumentData : public TTableObject<67, VindicationDocumentDataColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
