#pragma once

#include <string_view>

namespace Datacore {
class TSelectRecord;
}

// The text a list shows for a cell, UTF-8: filters compare text columns by it. The result frame
// answers with its formatted texts; TStoredCellTexts with the stored ones. The view lasts until the
// record or the source changes. GUI thread only.
namespace Listcontrols {

class TCellTexts
{
public:
    virtual ~TCellTexts() = default;
    // Empty for a cell the record lacks.
    virtual std::string_view DisplayText(const Datacore::TSelectRecord& record, int columnIndex) const = 0;
};

class TStoredCellTexts final : public TCellTexts
{
public:
    std::string_view DisplayText(const Datacore::TSelectRecord& record, int columnIndex) const override;
    static const TStoredCellTexts& Instance();
};

} // namespace Listcontrols
