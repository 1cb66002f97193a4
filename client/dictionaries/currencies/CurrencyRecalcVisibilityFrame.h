#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

// Which amounts a recalculated document prints: 1 both original and recalculated, 2 recalculated
// only; texts from the active language shell at each rebuild. GUI thread only.
namespace Clientdictionaries {

class TCurrencyRecalcVisibilityFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TCurrencyRecalcVisibilityFrame(QWidget* parent = nullptr);

protected:
    void FillItems() override;
};

} // namespace Clientdictionaries
