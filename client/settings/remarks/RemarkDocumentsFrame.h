#pragma once

#include "client/framework/frames/choices/StaticDictionaryListFrame.h"

// The document kinds that take default remarks (VAT, VAT MP, VAT RR, correcting, pro forma,
// receipt, internal, margin, daily report, accounting note, the four warehouse notes, order) by
// their names in section DBALIASES; all show without scrolling. GUI thread only.
namespace Clientsettings {

class TRemarkDocumentsFrame : public Velmocommons::TStaticDictionaryListFrame
{
    Q_OBJECT

public:
    explicit TRemarkDocumentsFrame(QWidget* parent = nullptr);

protected:
    void FillItems() override;
};

} // namespace Clientsettings
