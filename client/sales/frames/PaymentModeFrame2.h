#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

// The payment modes a recorded payment can have (extended payment dialog): skip as the empty
// first entry, then the modes named in section PAYMENTS; no "paid in cash" or "paid by transfer".
// Reading and choosing by value are the base frame's. GUI thread only.
namespace Clientsales {

class TPaymentModeFrame2 : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TPaymentModeFrame2(QWidget* parent = nullptr);

protected:
    void FillItems() override;
};

} // namespace Clientsales
