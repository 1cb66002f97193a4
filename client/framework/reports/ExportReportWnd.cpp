/*
 * Builds one form into five kinds of export window by hiding or adding parts, and keeps the user's
 * choices in its widgets for the caller to read after OK. Prepare hands over the result and its
 * hidden columns, showEvent turns them into column boxes, and UpdateButtons decides from the
 * boxes, the file name and the CSV separator which buttons work. The buttons that close with OK
 * pass through Finish, which records how the window was closed. The getters read the widgets
 * directly, so they also work once the window is hidden.
 */
#include "client/framework/reports/ExportReportWnd.h"

#include "client/commons/reports/PdfSheets.h"
#include "client/commons/reports/ReportFormats.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/choices/CharsetFrame.h"
#include "client/framework/frames/choices/DateFormatFrame.h"
#include "client/framework/reports/PdfExportParamsWnd.h"
#include "client/framework/reports/PrintReportFormatWnd.h"
#include "client/framework/reports/ReportWindows.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datacore/requests/SelectResult.h"
#include "ui_ExportReportWnd.h" // made by uic from ExportReportWnd.ui

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPrintDialog>

#include <array>

namespace Velmocommons {

namespace {

// Longer column lists scroll.
constexpr int ShownColumnRows = 10;

// What the file dialog needs to know about one export kind.
struct TKindLayout
{
    // File dialog: the default suffix and the filter; none for printing.
    const char* Suffix;
    // Entries are separated by two semicolons, and the first one is preselected. The text is
    // UTF-8.
    const char* Filter;
};

// Indexed by the numeric value of TExportKind, so the rows must stay in the order of the enum: Xls
// is 2 and takes the third row. A new kind needs a row here and a column in Sections.
constexpr std::array<TKindLayout, 5> Kinds{{
    {"csv", "Pliki CSV (*.csv);;Wszystkie pliki (*)"},
    {"html", "Pliki HTML (*.html *.htm);;Wszystkie pliki (*)"},
    {"xls", "Excel 2003 XML (*.xls);;Pliki XML (*.xml);;Wszystkie pliki (*)"},
    {"pdf", "Pliki PDF (*.pdf);;Wszystkie pliki (*)"},
    {nullptr, nullptr},
}};

const TKindLayout& LayoutOf(TExportKind kind)
{
    return Kinds[static_cast<std::size_t>(kind)];
}

// The windows' sections by set and kind: the document lists' and the sales register's CSV and
// spreadsheet windows are the lists'.
constexpr std::array<std::array<const char*, 5>, 3> Sections{{
    {"CsvReportWnd", "HtmlReportWnd", "XlsReportWnd", "PdfReportWnd", "PrintReportWnd"},
    {"CsvReportWnd", "DocumentsHtmlReportWnd", "XlsReportWnd", "DocumentsPdfReportWnd", "PrintDocumentsReportWnd"},
    {"CsvReportWnd", "HtmlSalesReportWnd", "XlsReportWnd", "PdfSalesReportWnd", "PrintSalesReportWnd"},
}};

// The set picks the row and the kind the column: Documents with Pdf reads Sections[1][3], which is
// DocumentsPdfReportWnd.
const char* SectionOf(TExportKind kind, TReportWindowSet set)
{
    return Sections[static_cast<std::size_t>(set)][static_cast<std::size_t>(kind)];
}

} // namespace

TExportReportWnd::TExportReportWnd(TExportKind kind, TReportWindowSet set, QWidget* parent)
    : TBaseForm(SectionOf(kind, set), parent), FKind(kind), FUi(std::make_unique<Ui::TExportReportWnd>())
{
    FUi->setupUi(this);
    setObjectName(QString::fromLatin1(SectionOf(kind, set)));
    FUi->CBSummary->setVisible(set == TReportWindowSet::Documents);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    const bool csv = kind == TExportKind::Csv;
    const bool pdf = kind == TExportKind::Pdf;
    const bool print = kind == TExportKind::Print;
    if (csv) {
        // Only the CSV window has these two frames. In the others both pointers stay null, and
        // GetDateFormat and GetCharset must allow for that.
        FDateFormat = new TDateFormatFrame(FUi->GBFormat);
        FDateFormat->setObjectName(QStringLiteral("DateFormatFrame"));
        FUi->DateFormatPlace->addWidget(FDateFormat);
        FCharset = new TCharsetFrame(FUi->GBFormat);
        FCharset->setObjectName(QStringLiteral("CharsetFrame"));
        FUi->CharsetPlace->addWidget(FCharset);
        // The frames are created after the form's own widgets and would come last in the tab
        // order; these calls put them between the decimal separator and the heading row.
        setTabOrder(FUi->CBDecimalSeparator, FDateFormat);
        setTabOrder(FDateFormat, FCharset);
        setTabOrder(FCharset, FUi->CBIncludeHeadingRow);
        // A CSV file has no title.
        FUi->GBTitle->hide();
    } else {
        // Removing the tab does not delete its page, so the CSV widgets still exist in the other
        // kinds and their getters can be called. The single tab left needs no tab bar.
        FUi->PageControl->removeTab(FUi->PageControl->indexOf(FUi->TSCSV));
        FUi->PageControl->tabBar()->hide();
        FUi->PageControl->setDocumentMode(true);
    }
    FUi->GBFile->setVisible(!print);
    FUi->LRemarks->setVisible(kind == TExportKind::Xls);
    FUi->BPrinter->setVisible(print);
    FUi->BPrint->setVisible(print);
    FUi->BParams->setVisible(pdf);
    FUi->BFormat->setVisible(pdf || print);
    FUi->BPreview->setVisible(pdf || print);
    FUi->BSave->setVisible(!print);
    (print ? FUi->BPrint : FUi->BSave)->setDefault(true);

    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BSave, &QPushButton::clicked, this, [this] { Finish(0, false); });
    connect(FUi->BPrint, &QPushButton::clicked, this, [this] { Finish(1, false); });
    // The PDF and the Print windows share this button, so it records both answers at once: action
    // 2 for the one and the preview flag for the other.
    connect(FUi->BPreview, &QPushButton::clicked, this, [this] { Finish(2, true); });
    connect(FUi->BFormat, &QPushButton::clicked, this, &TExportReportWnd::EditFormat);
    connect(FUi->BParams, &QPushButton::clicked, this, &TExportReportWnd::EditPdfParams);
    connect(FUi->BPrinter, &QPushButton::clicked, this, &TExportReportWnd::ChoosePrinter);
    connect(FUi->SBFile, &QToolButton::clicked, this, &TExportReportWnd::ChooseFile);
    connect(FUi->EFile, &QLineEdit::textChanged, this, &TExportReportWnd::UpdateButtons);
    connect(FUi->EOther, &QLineEdit::textChanged, this, &TExportReportWnd::UpdateButtons);
    // The signal comes for both directions. Leaving the typed separator must update the buttons
    // too, because an unusable one no longer blocks Save then.
    connect(FUi->RBOther, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            FUi->EOther->setFocus();
        }
        UpdateButtons();
    });
    GTL_UpdateMe(*this);
}

TExportReportWnd::~TExportReportWnd() = default;

// Only the address of the result is kept, while the hidden columns and the title are copied. The
// result is read at each showing, so it must still exist then, or Prepare must be called again
// with another one.
void TExportReportWnd::Prepare(const Datacore::TSelectResult& result, const std::set<std::uint32_t>& hidden,
                               const std::string& title, TFormatOf format)
{
    FResult = &result;
    FHidden = hidden;
    FFormat = format;
    FUi->ETitle->setText(ToQString(title));
}

void TExportReportWnd::showEvent(QShowEvent* event)
{
    // The boxes have to exist before UpdateButtons, which counts the ticked ones.
    BuildColumnList();
    FUi->PageControl->setCurrentWidget(FUi->TSReport);
    UpdateButtons();
    TBaseForm::showEvent(event);
}

// Makes one ticked box for each offered column, in two columns, and fits the height of the frame
// to them. Without a result from Prepare it leaves the list as it is.
void TExportReportWnd::BuildColumnList()
{
    if (FResult == nullptr) {
        return;
    }
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < FResult->GetColumnCount(); ++i) {
        ids.push_back(FResult->GetColumnSymbol(i));
    }
    const std::vector<std::uint32_t> offered = Clientcommons::OfferedColumns(ids, FHidden);
    // When the same columns are offered again, the boxes stay, and with them the user's ticks.
    if (!FOffered.Changed(offered)) {
        return;
    }
    for (QCheckBox* box : FColumnBoxes) {
        delete box;
    }
    FColumnBoxes.clear();
    // A widget can hold only one layout, so the old one must go before the new grid is installed;
    // deleting a null pointer does nothing.
    delete FUi->ColumnBoxes->layout();
    auto* grid = new QGridLayout(FUi->ColumnBoxes);
    grid->setContentsMargins(0, 0, 0, 0);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    for (const std::uint32_t id : offered) {
        // The caption is looked up by column id, because positions among the offered columns
        // differ from those in the result as soon as one is hidden.
        auto* box =
            new QCheckBox(ToQString(FResult->GetColumnAlias(FResult->IndexOfColumn(id))), FUi->ColumnBoxes);
        box->setObjectName(QStringLiteral("Column%1").arg(id));
        // The id travels with the box; GetSelectedColumns reads it back from this property.
        box->setProperty("columnId", id);
        box->setFont(font);
        // Ticked before the signal is connected, so UpdateButtons does not run on a half-built
        // list.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TExportReportWnd::UpdateButtons);
        const int at = static_cast<int>(FColumnBoxes.size());
        // Fills row by row: boxes 0 and 1 share the first row, box 2 starts the second.
        grid->addWidget(box, at / 2, at % 2);
        // A box that has not been shown counts as empty in the grid's size hint, which is measured
        // right after the loop.
        box->show();
        FColumnBoxes.push_back(box);
    }
    // Up to ten rows show whole; a longer list shows eleven and scrolls.
    const int rows = std::max((static_cast<int>(offered.size()) + 1) / 2, 1);
    const int content = grid->sizeHint().height();
    const bool scrolls = rows > ShownColumnRows;
    // With 25 columns there are (25 + 1) / 2 = 13 rows, so a grid 260 pixels high gets a frame of
    // 260 * 11 / 13 = 220. The multiplication must come first, since 11 / 13 is 0 in integers.
    FUi->ColumnsFrame->setFixedHeight(scrolls ? content * (ShownColumnRows + 1) / rows : content);
    FUi->ColumnsFrame->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TExportReportWnd::UpdateButtons()
{
    const int checked = GetCheckedColumnCount();
    // A CSV window also needs a usable separator, so Save cannot be clicked while GetSeparator is
    // empty.
    const bool save = Clientcommons::SaveEnabled(checked, ToStdString(FUi->EFile->text())) &&
                      (FKind != TExportKind::Csv || GetSeparator().has_value());
    FUi->BSave->setEnabled(save);
    FUi->BPrint->setEnabled(Clientcommons::PrintEnabled(checked));
    // The PDF window's preview needs no file.
    FUi->BPreview->setEnabled(FKind == TExportKind::Pdf || Clientcommons::PrintEnabled(checked));
}

// The answers are stored before accept, which ends the modal loop and lets the caller read them.
// Closing with reject does not pass here and leaves the values of an earlier showing, so they
// count only after OK.
void TExportReportWnd::Finish(int printAction, bool previewRequested)
{
    FPrintAction = printAction;
    FPreviewRequested = previewRequested;
    accept();
}

void TExportReportWnd::ChooseFile()
{
    const TKindLayout& layout = LayoutOf(FKind);
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Picking an existing file raises no question here: the dialog only supplies a name, and
    // nothing is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromUtf8(layout.Filter));
    // Added to a name typed without an extension, so "sales" becomes "sales.csv" in the CSV
    // window.
    dialog.setDefaultSuffix(QString::fromLatin1(layout.Suffix));
    dialog.selectFile(ToQString(GetFileName()));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FUi->EFile->setText(dialog.selectedFiles().front());
        UpdateButtons();
    }
}

void TExportReportWnd::EditFormat()
{
    // Null until Prepare has been called. The member pointer picks the same field from the current
    // formats and from the defaults, so one call serves any report format.
    if (FFormat != nullptr) {
        ReportFormatWindow(FFormat).Edit(Clientcommons::ReportFormats().*FFormat,
                                  Clientcommons::DefaultReportFormats().*FFormat);
    }
}

void TExportReportWnd::EditPdfParams()
{
    // The shared page settings are edited in place and change only on OK, so the returned value is
    // not needed.
    PdfParamsWindow().Edit(Clientcommons::PdfReportPage());
}

void TExportReportWnd::ChoosePrinter()
{
    // The dialog writes the choice into the shared printer object, so there is no result to take
    // over.
    QPrintDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

bool TExportReportWnd::GetSelectedOnly() const
{
    return !FUi->RBAll->isChecked();
}

void TExportReportWnd::SetSelectedOnly(bool selectedOnly)
{
    (selectedOnly ? FUi->RBSelected : FUi->RBAll)->setChecked(true);
}

std::string TExportReportWnd::GetReportTitle() const
{
    // Prepare fills the title field for every kind, including CSV where it is hidden, so that text
    // has to be dropped here.
    return FKind == TExportKind::Csv ? std::string() : ToStdString(FUi->ETitle->text());
}

std::set<std::uint32_t> TExportReportWnd::GetSelectedColumns() const
{
    // Holds column ids, not positions, in ascending order; empty when nothing is ticked.
    std::set<std::uint32_t> columns;
    for (const QCheckBox* box : FColumnBoxes) {
        if (box->isChecked()) {
            columns.insert(box->property("columnId").toUInt());
        }
    }
    return columns;
}

int TExportReportWnd::GetCheckedColumnCount() const
{
    return static_cast<int>(
        std::ranges::count_if(FColumnBoxes, [](const QCheckBox* box) { return box->isChecked(); }));
}

std::string TExportReportWnd::GetFileName() const
{
    // Trimmed on reading as well as in SetFileName, because the user can type into the field
    // directly.
    return Clientcommons::TrimmedFileName(ToStdString(FUi->EFile->text()));
}

void TExportReportWnd::SetFileName(const std::string& fileName)
{
    FUi->EFile->setText(ToQString(Clientcommons::TrimmedFileName(fileName)));
}

bool TExportReportWnd::GetShowAfterSave() const
{
    return FUi->CBShowSaved->isChecked();
}

bool TExportReportWnd::GetExtraOption() const
{
    // Asks whether the box would be visible if the window were, since callers read this after the
    // window has closed, when isVisible is false for every child.
    return FUi->CBSummary->isVisibleTo(this) && FUi->CBSummary->isChecked();
}

std::optional<char> TExportReportWnd::GetSeparator() const
{
    using Clientcommons::TCsvSeparatorChoice;
    // Other is also the answer when none of the three fixed choices is ticked.
    const TCsvSeparatorChoice choice = FUi->RBTabulator->isChecked()   ? TCsvSeparatorChoice::Tabulator
                                       : FUi->RBSemicolon->isChecked() ? TCsvSeparatorChoice::Semicolon
                                       : FUi->RBComma->isChecked()     ? TCsvSeparatorChoice::Comma
                                                                       : TCsvSeparatorChoice::Other;
    // UTF-32 gives one unit for each typed code point, so a character outside the basic plane is
    // not counted as two.
    return Clientcommons::CsvSeparator(choice, FUi->EOther->text().toStdU32String());
}

char TExportReportWnd::GetDecimalSeparator() const
{
    return Clientcommons::CsvDecimalSeparator(FUi->CBDecimalSeparator->currentIndex());
}

std::string TExportReportWnd::GetDateFormat() const
{
    return FDateFormat != nullptr ? FDateFormat->GetDateFormat() : std::string();
}

std::int32_t TExportReportWnd::GetCharset() const
{
    // Without the frame, outside CSV, the code is 0.
    return FCharset != nullptr ? FCharset->GetCharset() : 0;
}

bool TExportReportWnd::GetIncludeHeadingRow() const
{
    return FUi->CBIncludeHeadingRow->isChecked();
}

} // namespace Velmocommons
