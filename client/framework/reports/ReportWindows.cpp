#include "client/framework/reports/ReportWindows.h"

#include "client/framework/reports/PdfExportParamsWnd.h"
#include "client/framework/reports/PrintReportFormatWnd.h"

#include <QCoreApplication>

#include <array>

namespace Velmocommons {

namespace {

struct TWindows
{
    std::array<std::array<TExportReportWnd*, 5>, 3> Export{};
    TPrintReportFormatWnd* Format = nullptr;
    TPrintReportFormatWnd* SalesFormat = nullptr;
    TPdfExportParamsWnd* PdfParams = nullptr;
};

// The windows go with the application, while it can still destroy widgets.
void DestroyWindows();

TWindows& Windows()
{
    static TWindows windows;
    static const bool registered = [] {
        qAddPostRoutine(DestroyWindows);
        return true;
    }();
    (void)registered;
    return windows;
}

void DestroyWindows()
{
    TWindows& windows = Windows();
    for (auto& set : windows.Export) {
        for (TExportReportWnd*& window : set) {
            delete window;
            window = nullptr;
        }
    }
    delete windows.Format;
    windows.Format = nullptr;
    delete windows.SalesFormat;
    windows.SalesFormat = nullptr;
    delete windows.PdfParams;
    windows.PdfParams = nullptr;
}

} // namespace

TExportReportWnd& ExportReportWindow(TExportKind kind, TReportWindowSet set)
{
    if (kind == TExportKind::Csv || kind == TExportKind::Xls) {
        set = TReportWindowSet::Lists;
    }
    TExportReportWnd*& window =
        Windows().Export[static_cast<std::size_t>(set)][static_cast<std::size_t>(kind)];
    if (window == nullptr) {
        window = new TExportReportWnd(kind, set);
    }
    return *window;
}

TPrintReportFormatWnd& ReportFormatWindow(TExportReportWnd::TFormatOf format)
{
    const bool sales = format == &Clientcommons::TReportFormats::SalesRegister;
    TPrintReportFormatWnd*& window = sales ? Windows().SalesFormat : Windows().Format;
    if (window == nullptr) {
        window = sales ? new TPrintSalesReportFormatWnd : new TPrintReportFormatWnd;
    }
    return *window;
}

TPdfExportParamsWnd& PdfParamsWindow()
{
    TPdfExportParamsWnd*& window = Windows().PdfParams;
    if (window == nullptr) {
        window = new TPdfExportParamsWnd;
    }
    return *window;
}

} // namespace Velmocommons
