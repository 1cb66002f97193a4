#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

#include <cstdint>
#include <span>

// A fixed drop-down whose entries are stored values named by keys of section DBALIASES, in the
// order of a table the subclass gives; the texts follow the active language at each Rebuild.
// GUI thread only.
namespace Clientdocuments {

struct TAliasChoice
{
    std::int32_t value;
    const char* key;
};

class TAliasChoiceFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    // choices: a table that outlives the frame.
    TAliasChoiceFrame(std::span<const TAliasChoice> choices, QWidget* parent);

protected:
    void FillItems() override;

private:
    std::span<const TAliasChoice> FChoices;
};

} // namespace Clientdocuments
