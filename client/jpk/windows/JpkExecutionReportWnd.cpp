/*
 * Shows the lines of a report in a modal window and tells the caller whether the user accepted it.
 * Continue lends the caller's lines to the window through ReportLines, fills the list, runs the
 * dialog and takes the pointer back. While the dialog runs, SaveReport can write the same lines to
 * a text file through AskReportPath and WriteJpkFile. The pointer is the state these steps share,
 * and it is null outside Continue.
 */
#include "client/jpk/windows/JpkExecutionReportWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/jpk/flows/JpkFileWriter.h"
#include "client/jpk/rules/JpkReportRows.h"
#include "client/jpk/windows/JpkReportRowDelegate.h"
#include "client/jpk/windows/JpkWindowText.h"
#include "shared/foundation/application/Exceptions.h"
#include "ui_JpkExecutionReportWnd.h" // made by uic from JpkExecutionReportWnd.ui

#include <QFileDialog>
#include <QStringListModel>

namespace Clientjpk {

namespace {

// Returns nullopt when the user cancels. AnyFile admits a name that does not exist yet, and the
// default suffix turns "raport" into "raport.txt".
std::optional<std::string> AskTextPath(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setNameFilters({QStringLiteral("Dokumenty tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki (*)")});
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Velmocommons::ToStdString(dialog.selectedFiles().front());
}

} // namespace

TJpkExecutionReportWnd::TJpkExecutionReportWnd(QWidget* parent)
    : TBaseForm("JpkExecutionReportWnd", parent)
    , FUi(std::make_unique<Ui::TJpkExecutionReportWnd>())
    , FModel(new QStringListModel(this))
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    FUi->ReportList->setModel(FModel);
    // The row height is worked out once, from the resolution at construction: 36 at 96 dpi.
    FUi->ReportList->setItemDelegate(new TJpkReportRowDelegate(JpkReportRowHeight(logicalDpiY()), FUi->ReportList));
    // SaveReport reaches the dialog only through this member, so assigning another function
    // replaces the question.
    AskReportPath = [this] { return AskTextPath(this); };
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BSaveReport, &QPushButton::clicked, this, &TJpkExecutionReportWnd::SaveReport);
    Velmocommons::GTL_UpdateMe(*this);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the uic header is
// included in this file.
TJpkExecutionReportWnd::~TJpkExecutionReportWnd() = default;

// A null ReportLines gives an empty list; the model's rows are replaced, not added to.
void TJpkExecutionReportWnd::LoadReport()
{
    QStringList rows;
    if (ReportLines != nullptr)
        for (const std::string& line : *ReportLines)
            rows.push_back(Velmocommons::ToQString(line));
    FModel->setStringList(rows);
    UpdateControls();
}

// Keeps a pointer, not a copy, so the lines must stay alive and unchanged until exec returns.
bool TJpkExecutionReportWnd::Continue(const std::vector<std::string>& lines)
{
    ReportLines = &lines;
    LoadReport();
    const bool accepted = exec() == Accepted;
    ReportLines = nullptr;
    return accepted;
}

void TJpkExecutionReportWnd::SaveReport()
{
    if (ReportLines == nullptr)
        return;
    const auto path = AskReportPath();
    if (!path)
        return;
    // A failed write is reported in a message and the window stays open, so the user can try
    // another path.
    try {
        WriteJpkFile(*path, JpkReportText(*ReportLines));
    } catch (const Velmocommons::Exception& error) {
        Velmocommons::ErrorMsg(error.what());
    }
}

} // namespace Clientjpk
