#pragma once

#include "client/framework/frames/choices/StaticCheckboxDictionaryFrame.h"

#include <cstdint>
#include <span>

// The check list of the GTU goods groups that a product or a document carries: one row per group
// with its code and its Polish description (the same in every interface language), the checked
// rows adding up to the groups' bit set. GUI thread only; GtuGroups is plain data.
namespace Clientdictionaries {

struct TGtuGroup
{
    std::uint32_t bit;
    const char* description;
};
// The thirteen groups in the list's order.
std::span<const TGtuGroup> GtuGroups();

class TProductGroupsDictionaryFrame : public Velmocommons::TStaticCheckboxDictionaryFrame
{
    Q_OBJECT

public:
    explicit TProductGroupsDictionaryFrame(QWidget* parent = nullptr);

protected:
    void FillItems() override;
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientdictionaries
