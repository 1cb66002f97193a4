#pragma once

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/properties/NumberProperties.h"
#include "shared/datacore/properties/StringProperties.h"

#include <cstdint>

namespace Datacore {

// A stored remark text (tb_memodicts), offered in the remark fields of edit windows.
class TMemoDictItem : public TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 11;

    explicit TMemoDictItem(TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool referential = false);
    ~TMemoDictItem() override;

    // The remark dictionary the text belongs to.
    TUnsignedIntegerProperty dictId{*this, 0, 172};
    TTextProperty value{*this, "", 173};
};

} // namespace Datacore
