#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

#include <cstdint>
#include <span>

// A drop-down of fixed choices whose texts are keys of one shell section (the tax-number kinds, the
// third parties' roles, the customer relations): a table names the frame, the section and the
// (value, key) entries in order. Texts follow the active language at each Rebuild. A value the table
// lacks selects nothing, or the first entry where the table says so. GUI thread only.
namespace Clientdictionaries {

struct TFixedChoice
{
    std::int32_t value = 0;
    const char* key = nullptr;
};

struct TFixedChoices
{
    const char* objectName = nullptr;
    const char* section = nullptr;
    std::span<const TFixedChoice> choices;
    bool unknownSelectsFirst = false;
    int dropDownCount = -1;
};

class TFixedChoiceFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    TFixedChoiceFrame(const TFixedChoices& table, QWidget* parent);

    void SelectValue(std::int32_t value) override;

protected:
    void FillItems() override;

private:
    const TFixedChoices& FTable;
};

// One named frame of a table, so that windows declare TNipType2Frame and the like.
template <const TFixedChoices& Table> class TFixedChoiceFrameOf : public TFixedChoiceFrame
{
public:
    explicit TFixedChoiceFrameOf(QWidget* parent = nullptr) : TFixedChoiceFrame(Table, parent) {}
};

} // namespace Clientdictionaries
