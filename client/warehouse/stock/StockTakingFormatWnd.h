#pragma once

#include "client/framework/reports/PrintReportFormatWnd.h"

// The print format of the stocktaking sheets (font, size, margins) in the report format dialog,
// captioned as the stocktaking; Default restores "Arial", 8 pt and 10 mm margins. OK stores the
// format as the program's, which the settings exchange saves with the user's settings. Made once
// and kept by the stocktaking window; GUI thread only.
namespace Clientwarehouse {

class TStockTakingFormatWnd : public Velmocommons::TPrintReportFormatWnd
{
    Q_OBJECT

public:
    explicit TStockTakingFormatWnd(QWidget* parent = nullptr);

    // Whether the format was changed.
    bool EditFormat();
    void OnShellLoaded() override;
};

} // namespace Clientwarehouse
