#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

// The seller's taxpayer status: an empty "n/a" entry (code 0), then liquidation, restructuring,
// bankruptcy and inherited (codes 1-4), texts from the active language shell at each rebuild. A
// code outside the table selects the empty entry. GUI thread only.
namespace Clientdictionaries {

class TTaxpayerStatusFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TTaxpayerStatusFrame(QWidget* parent = nullptr);

    // After a language switch: the texts again, the code kept.
    void Retranslate();

protected:
    void FillItems() override;
};

} // namespace Clientdictionaries
