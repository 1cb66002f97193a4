#pragma once

#include "client/framework/forms/BaseForm.h"

#include <memory>
#include <string>

namespace Clientcommons {
struct TReportFormat;
} // namespace Clientcommons

namespace Ui {
class TPrintReportFormatWnd;
}

// The report format dialog (PrintReportFormatWnd.ui): the font among the installed ones, its size
// (1-20 points) and the four page margins (0-100 mm); Default puts the program's first format in.
// Edit runs it over one of the program's report formats: a stored font that is not installed shows
// as the installed family that prints in its place (the first one when none does); OK stores the
// dialog's values and announces the change; Cancel changes nothing.
// One is made and kept (ReportWindows). Section [PRINTREPORTFORMATWND]. GUI thread only.
namespace Velmocommons {

class TPrintReportFormatWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TPrintReportFormatWnd(QWidget* parent = nullptr);
    ~TPrintReportFormatWnd() override;

    // defaults: what Default puts in. Whether the format was changed.
    bool Edit(Clientcommons::TReportFormat& format, const Clientcommons::TReportFormat& defaults);

    void SetFormat(const Clientcommons::TReportFormat& format);
    // The font name is empty only when the list holds no font.
    Clientcommons::TReportFormat GetFormat() const;

protected:
    // name: the window's and its shell section's.
    TPrintReportFormatWnd(const char* name, QWidget* parent);

private:
    std::unique_ptr<Ui::TPrintReportFormatWnd> FUi;
    const Clientcommons::TReportFormat* FDefaults = nullptr;
};

// The sales register's own format dialog, apart from the one every other list shares, so that its
// format is edited under its own title. Section [PRINTSALESREPORTFORMATWND].
class TPrintSalesReportFormatWnd final : public TPrintReportFormatWnd
{
    Q_OBJECT

public:
    explicit TPrintSalesReportFormatWnd(QWidget* parent = nullptr);
};

} // namespace Velmocommons
