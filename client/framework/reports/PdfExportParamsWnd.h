#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>

namespace Clientcommons {
struct TPdfReportPage;
} // namespace Clientcommons

namespace Ui {
class TPdfExportParamsWnd;
}

// The PDF page dialog of the list reports (PdfExportParamsWnd.ui): orientation, sheet format and
// resolution. Edit shows a page (another size shows A4, another resolution 600) and stores the
// chosen one on OK, the sheet upright whatever the orientation; Cancel keeps the page. One is
// made and kept (ReportWindows). Section [PDFEXPORTPARAMSWND]. GUI thread only.
namespace Velmocommons {

class TPdfExportParamsWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TPdfExportParamsWnd(QWidget* parent = nullptr);
    ~TPdfExportParamsWnd() override;

    // Whether the page was changed.
    bool Edit(Clientcommons::TPdfReportPage& page);

private:
    std::unique_ptr<Ui::TPdfExportParamsWnd> FUi;
};

} // namespace Velmocommons
