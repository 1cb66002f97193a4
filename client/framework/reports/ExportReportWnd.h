#pragma once

#include "client/commons/reports/ExportChoices.h"
#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QCheckBox;

namespace Clientcommons {
struct TReportFormat;
struct TReportFormats;
} // namespace Clientcommons

namespace Datacore {
class TSelectResult;
} // namespace Datacore

namespace Ui {
class TExportReportWnd;
}

// The window through which a list's rows are exported or printed (ExportReportWnd.ui): the title,
// the range (all shown rows or the selected ones), the columns offered by the list's result without
// its hidden ones, and by kind the target file with "open after saving" (CSV, HTML, spreadsheet,
// PDF), the CSV text format on a page of its own, the PDF parameters, the printer and the report
// format, and in the document lists' windows the amounts summary. It only collects choices and closes with OK
// (Save, Print, Preview) or Cancel (Close, Esc); the list writes the output. One window per kind is made and
// kept, so the choices persist; the column boxes are built again only when other columns are offered. Its
// texts come from the kind's section, which includes EXPORTREPORTWND. GUI thread only.
namespace Velmocommons {

class TCharsetFrame;
class TDateFormatFrame;

enum class TExportKind { Csv, Html, Xls, Pdf, Print };

// Whose windows: the lists', the document lists' (with the amounts summary option, each window
// its own) or the sales register's.
enum class TReportWindowSet { Lists, Documents, SalesRegister };

class TExportReportWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit TExportReportWnd(TExportKind kind, TReportWindowSet set = TReportWindowSet::Lists,
                              QWidget* parent = nullptr);
    ~TExportReportWnd() override;

    TExportKind Kind() const { return FKind; }
    // Which of the program's report formats Format edits.
    using TFormatOf = Clientcommons::TReportFormat Clientcommons::TReportFormats::*;

    // Before each showing: the list's result and hidden columns, its caption as the title, and the
    // report format that Format edits.
    void Prepare(const Datacore::TSelectResult& result, const std::set<std::uint32_t>& hidden,
                 const std::string& title, TFormatOf format);

    bool GetSelectedOnly() const;
    void SetSelectedOnly(bool selectedOnly);
    std::string GetReportTitle() const;
    std::set<std::uint32_t> GetSelectedColumns() const;
    int GetCheckedColumnCount() const;
    std::string GetFileName() const;
    void SetFileName(const std::string& fileName);
    bool GetShowAfterSave() const;
    // The document windows' amounts summary; false in the others.
    bool GetExtraOption() const;
    // Print: 1 printed, 2 previewed; PDF: whether Preview closed it.
    int PrintAction() const { return FPrintAction; }
    bool PreviewRequested() const { return FPreviewRequested; }

    // CSV: the separator (none for a typed one outside ASCII, which keeps Save disabled), the
    // decimal separator, the date pattern, the charset code and the heading row.
    std::optional<char> GetSeparator() const;
    char GetDecimalSeparator() const;
    std::string GetDateFormat() const;
    std::int32_t GetCharset() const;
    bool GetIncludeHeadingRow() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildColumnList();
    void UpdateButtons();
    void ChooseFile();
    void EditFormat();
    void EditPdfParams();
    void ChoosePrinter();
    void Finish(int printAction, bool previewRequested);

    TExportKind FKind;
    std::unique_ptr<Ui::TExportReportWnd> FUi;
    TDateFormatFrame* FDateFormat = nullptr;
    TCharsetFrame* FCharset = nullptr;
    const Datacore::TSelectResult* FResult = nullptr;
    std::set<std::uint32_t> FHidden;
    TFormatOf FFormat = nullptr;
    Clientcommons::TOfferedColumns FOffered;
    std::vector<QCheckBox*> FColumnBoxes;
    int FPrintAction = 0;
    bool FPreviewRequested = false;
};

} // namespace Velmocommons
