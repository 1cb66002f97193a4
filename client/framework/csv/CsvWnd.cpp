/*
 * Runs the window that exports a database to a CSV file or imports one from it. When shown, it
 * reads captions and, if not yet loaded, the capabilities from the server, then copies the
 * settings held in FExchange into the controls. Choosing a database refills the column list, whose
 * order and ticks decide what is transferred. Execute checks the input, writes the controls back
 * to FExchange and the chosen item, and only then starts Export or Import, since both build their
 * request from the stored item and not from the controls.
 */
#include "client/framework/csv/CsvWnd.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/choices/CharsetFrame.h"
#include "client/framework/frames/choices/DateFormatFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/framework/windows/WindowManager.h"
#include "shared/datacore/csv/CsvExchangeUtility.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/RequestFields.h"
#include "ui_CsvWnd.h" // made by uic from CsvWnd.ui

#include <QDesktopServices>
#include <QShowEvent>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpressionValidator>
#include <QSaveFile>

#include <algorithm>

namespace Velmocommons {

namespace {

using Clientcommons::TCsvOperation;
using Clientcommons::TCsvSeparatorButton;

// Each list entry keeps its column number under this role; the visible text is only a caption and
// is never read back.
constexpr int ColumnRole = Qt::UserRole;
constexpr const char* FileFilter = "Pliki CSV (*.csv);;Wszystkie pliki (*)";

// The action travels as decimal text, and a caller may add further fields before sending, as
// HasObligatoryColumns does.
Datacore::TRequest ActionRequest(Protocol::TAction action)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(action));
    return request;
}

std::uint32_t ColumnOf(const QListWidgetItem& entry)
{
    return entry.data(ColumnRole).toUInt();
}

} // namespace

// OpenFile is a replaceable call that hands a file to the desktop and reports whether that worked;
// Export decides by its result whether a notice is still needed.
TCsvWnd::TCsvWnd(Clientcommons::TServerConnection& connection, Datacore::TCsvExchangeUtility& exchange, TXDI& windows,
                 QWidget* parent, std::string section)
    : TBaseForm(section, parent), OpenFile([](const QUrl& file) { return QDesktopServices::openUrl(file); }),
      FUi(std::make_unique<Ui::TCsvWnd>()), FConnection(connection), FStore(connection), FExchange(exchange), FWindows(windows)
{
    FUi->setupUi(this);
    setObjectName(ToQString(section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    // A separator is one ASCII byte that a CSV line can hold.
    FUi->EOther->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x21-\\x7E]")), FUi->EOther));

    // The activated signal comes only from a choice by the user, not from setCurrentIndex.
    // UpdateControls can therefore set the combo boxes without calling itself again, and FormShow
    // has to call DatabaseChosen on its own.
    connect(FUi->CBDatabase, &QComboBox::activated, this, Guarded(this, &TCsvWnd::DatabaseChosen));
    connect(FUi->CBOperationType, &QComboBox::activated, this, [this] { UpdateControls(); });
    connect(FUi->CBImportMode, &QComboBox::activated, this, [this] { UpdateControls(); });
    // Unlike activated, this signal also follows changes made by code, so the arrows are refreshed
    // when SwapColumns moves the current row.
    connect(FUi->ColumnsList, &QListWidget::currentRowChanged, this, &TCsvWnd::UpdateArrows);
    connect(FUi->SBItemUp, &QToolButton::clicked, this, [this] { MoveColumn(-1); });
    connect(FUi->SBItemDown, &QToolButton::clicked, this, [this] { MoveColumn(1); });
    connect(FUi->RBOther, &QRadioButton::clicked, this, [this] { FUi->EOther->setFocus(); });
    connect(FUi->SBFile, &QToolButton::clicked, this, Guarded(this, &TCsvWnd::ChooseFile));
    connect(FUi->BExecute, &QPushButton::clicked, this, Guarded(this, &TCsvWnd::Execute));
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
}

// Defined here because the unique_ptr needs the complete Ui::TCsvWnd to delete it, and that type
// comes from the header included in this file.
TCsvWnd::~TCsvWnd() = default;

void TCsvWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Loading again then would overwrite what the user has set.
    if (!event->spontaneous()) {
        RunGuarded([this] { FormShow(); });
    }
}

// The aliases and the catalogue have to be read before FillDatabases and DatabaseChosen, which
// take their captions and items from them.
void TCsvWnd::FormShow()
{
    const TWaitCursor wait;
    FAliases.ParseReply(FConnection.Execute(ActionRequest(Protocol::ActionDbAliases)));
    // The capabilities are requested once and then reused, while the aliases are read at each
    // showing.
    if (!FExchange.CapabilitiesLoaded) {
        FExchange.ReadCapabilities(FConnection.Execute(ActionRequest(Protocol::ActionCsvCapabilities)));
    }
    FillDatabases();
    const TCsvSeparatorButton button = Clientcommons::ButtonOf(FExchange.FieldSeparator);
    FUi->RBTabulator->setChecked(button == TCsvSeparatorButton::Tabulator);
    FUi->RBComma->setChecked(button == TCsvSeparatorButton::Comma);
    FUi->RBSemicolon->setChecked(button == TCsvSeparatorButton::Semicolon);
    FUi->RBOther->setChecked(button == TCsvSeparatorButton::Other);
    if (button == TCsvSeparatorButton::Other) {
        FUi->EOther->setText(QString(QLatin1Char(FExchange.FieldSeparator)));
    }
    // Entry 1 is the point and entry 0 the comma; any value other than a point is shown as a
    // comma. StoreSettings uses the same mapping in reverse.
    FUi->CBDecimalSeparator->setCurrentIndex(FExchange.DecimalSeparator == '.' ? 1 : 0);
    FUi->CharsetFrame->SetCharset(FExchange.Encoding);
    FUi->CBHeadingRow->setChecked(FExchange.IncludesHeaders);
    FUi->CBFlattenMultiLineText->setChecked(FExchange.FlattenMultiLineText);
    DatabaseChosen();
}

// The entries are rebuilt only when their number differs from the catalogue's, so the chosen
// database survives closing and showing the window again.
void TCsvWnd::FillDatabases()
{
    // The entries carry the items' positions: a catalogue read again replaces its items.
    if (FUi->CBDatabase->count() != FExchange.GetItemCount()) {
        FUi->CBDatabase->clear();
        for (int i = 0; i < FExchange.GetItemCount(); ++i) {
            FUi->CBDatabase->addItem(QString(), i);
        }
        FUi->CBDatabase->setCurrentIndex(FUi->CBDatabase->count() > 0 ? 0 : -1);
    }
    // The captions again: the language may have changed.
    for (int i = 0; i < FUi->CBDatabase->count(); ++i) {
        // A query without a caption is listed by its number, so an id of 57 with no alias appears
        // as "57" and not as a blank entry.
        const auto query = static_cast<std::int32_t>(FExchange.GetItem(i)->QueryId);
        const std::string caption = FAliases.Queries().GetValue(query);
        FUi->CBDatabase->setItemText(i, ToQString(caption.empty() ? std::to_string(query) : caption));
    }
}

// Gives null when no database is chosen or the stored position lies outside the catalogue, so
// callers must check. The item belongs to FExchange and should be fetched anew for each use.
Datacore::TCsvExchangeItem* TCsvWnd::ChosenItem() const
{
    const int index = FUi->CBDatabase->currentData().isValid() ? FUi->CBDatabase->currentData().toInt() : -1;
    return index >= 0 && index < FExchange.GetItemCount() ? FExchange.GetItem(index) : nullptr;
}

// Compares the entry's position with the enum's value, so the entries of the combo box must keep
// the order of TCsvOperation.
bool TCsvWnd::ExportChosen() const
{
    return FUi->CBOperationType->currentIndex() == static_cast<int>(TCsvOperation::Export);
}

QGridLayout& TCsvWnd::OperationLayout() const
{
    return *FUi->OperationLayout;
}

// Refilling the columns discards any order and ticks in the list that Execute has not stored yet.
void TCsvWnd::DatabaseChosen()
{
    if (ChosenItem() == nullptr) {
        return;
    }
    FillColumns();
    UpdateControls();
}

// Passes the item's permissions and the present choices to ControlsFor and applies the answer to
// the controls. It is run after each choice, because the operation decides which of the other
// options are available.
void TCsvWnd::UpdateControls()
{
    const Datacore::TCsvExchangeItem* item = ChosenItem();
    if (item == nullptr) {
        return;
    }
    const Clientcommons::TCsvControls controls =
        Clientcommons::ControlsFor(item->ImportAllowed, item->ExportAllowed,
                                   ExportChosen() ? TCsvOperation::Export : TCsvOperation::Import,
                                   FUi->CBImportMode->currentIndex());
    // The operation is written back as well, because the answer carries its own, and ExportChosen
    // reads it from this box later.
    FUi->CBOperationType->setCurrentIndex(static_cast<int>(controls.Operation));
    FUi->CBOperationType->setEnabled(controls.OperationEnabled);
    FUi->LOperationType->setEnabled(controls.OperationEnabled);
    FUi->CBShowFile->setEnabled(controls.ExportOptionsEnabled);
    FUi->CBFlattenMultiLineText->setEnabled(controls.ExportOptionsEnabled);
    FUi->CBImportMode->setEnabled(controls.ImportModeEnabled);
    FUi->LImportMode->setEnabled(controls.ImportModeEnabled);
    FUi->CBImportMode->setCurrentIndex(controls.ImportModeEntry);
}

void TCsvWnd::FillColumns()
{
    const Datacore::TCsvExchangeItem* item = ChosenItem();
    if (item == nullptr) {
        return;
    }
    QListWidget& list = *FUi->ColumnsList;
    // Painting is held back while the list is emptied and filled, so the user does not see it
    // built row by row.
    list.setUpdatesEnabled(false);
    list.clear();
    for (const unsigned column : item->PossibleColumns) {
        // Passing the list as parent both appends the entry and gives the list its ownership;
        // clear() deletes it.
        auto* entry = new QListWidgetItem(ToQString(ColumnCaption(column)), &list);
        entry->setData(ColumnRole, column);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(item->IsColumnSelected(column) ? Qt::Checked : Qt::Unchecked);
    }
    list.setUpdatesEnabled(true);
    list.setCurrentRow(list.count() > 0 ? 0 : -1);
    // Called directly because a list that was empty and stays empty keeps row -1 and sends no
    // signal.
    UpdateArrows();
}

std::string TCsvWnd::ColumnCaption(std::uint32_t column) const
{
    const std::string caption = FAliases.Columns().GetValue(static_cast<std::int32_t>(column));
    return caption.empty() ? std::to_string(column) : caption;
}

// With no current row, -1, both arrows are off. In a list of three, row 0 allows only down and row
// 2 only up.
void TCsvWnd::UpdateArrows()
{
    const int row = FUi->ColumnsList->currentRow();
    FUi->SBItemUp->setEnabled(row > 0);
    FUi->SBItemDown->setEnabled(row >= 0 && row + 1 < FUi->ColumnsList->count());
}

// The step is -1 for up and 1 for down; a move past either end, or without a current row, does
// nothing.
void TCsvWnd::MoveColumn(int step)
{
    const int row = FUi->ColumnsList->currentRow();
    const int other = row + step;
    if (row >= 0 && other >= 0 && other < FUi->ColumnsList->count()) {
        SwapColumns(row, other);
    }
}

// Exchanges the contents of two entries and leaves the entries themselves in place. The captions
// are made again from the swapped numbers, so text and number cannot drift apart.
void TCsvWnd::SwapColumns(int row, int otherRow)
{
    QListWidgetItem& entry = *FUi->ColumnsList->item(row);
    QListWidgetItem& other = *FUi->ColumnsList->item(otherRow);
    // Number and tick are saved first, because the next two lines overwrite them.
    const std::uint32_t column = ColumnOf(entry);
    const Qt::CheckState state = entry.checkState();
    entry.setData(ColumnRole, ColumnOf(other));
    entry.setCheckState(other.checkState());
    other.setData(ColumnRole, column);
    other.setCheckState(state);
    entry.setText(ToQString(ColumnCaption(ColumnOf(entry))));
    other.setText(ToQString(ColumnCaption(ColumnOf(other))));
    // The selection follows the moved column, so pressing the same arrow again moves it further.
    FUi->ColumnsList->setCurrentRow(otherRow);
}

std::string TCsvWnd::FileName() const
{
    return ToStdString(FUi->EFile->text().trimmed());
}

void TCsvWnd::ChooseFile()
{
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CsvFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QString::fromUtf8(FileFilter));
    // A name typed without an extension gets one: "raport" becomes "raport.csv".
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // An export asks before it replaces a file; an import opens an existing one.
    dialog.setAcceptMode(ExportChosen() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(ExportChosen() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.selectFile(ToQString(FileName()));
    // Cancelling the dialog leaves the file name already in the field as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FUi->EFile->setText(dialog.selectedFiles().front());
    }
}

// Comma is the answer when none of the three other buttons is checked.
TCsvSeparatorButton TCsvWnd::SeparatorButton() const
{
    return FUi->RBTabulator->isChecked()   ? TCsvSeparatorButton::Tabulator
           : FUi->RBSemicolon->isChecked() ? TCsvSeparatorButton::Semicolon
           : FUi->RBOther->isChecked()     ? TCsvSeparatorButton::Other
                                           : TCsvSeparatorButton::Comma;
}

std::string TCsvWnd::Text(std::string_view key) const
{
    return GTL_LngStr(ShellSection(), key);
}

// A refused check shows its message, puts the focus on the control to be corrected and returns
// before anything is stored or sent.
void TCsvWnd::Execute()
{
    const TWaitCursor wait;
    int checked = 0;
    for (int row = 0; row < FUi->ColumnsList->count(); ++row) {
        checked += FUi->ColumnsList->item(row)->checkState() == Qt::Checked ? 1 : 0;
    }
    switch (Clientcommons::CheckExecute(
        {checked, SeparatorButton(), FUi->EOther->text().toStdU32String(), ToStdString(FUi->EFile->text())})) {
    case Clientcommons::TCsvRefusal::NoColumn:
        ErrorMsg(Text("ErrorNoColumn"));
        FUi->ColumnsList->setFocus();
        return;
    case Clientcommons::TCsvRefusal::NoSeparator:
        ErrorMsg(Text("ErrorNoSeparator"));
        FUi->EOther->setFocus();
        return;
    case Clientcommons::TCsvRefusal::NoFile:
        ErrorMsg(Text("ErrorNoFile"));
        FUi->EFile->setFocus();
        return;
    case Clientcommons::TCsvRefusal::None:
        break;
    }
    Datacore::TCsvExchangeItem* item = ChosenItem();
    if (item == nullptr) {
        return;
    }
    // Has to come before both branches: the export query and the import request use the columns
    // and settings stored here.
    StoreSettings(*item);
    if (ExportChosen()) {
        Export(*item);
    } else {
        Import(*item);
    }
}

// Call it only after CheckExecute has found nothing to refuse, because the separator is
// dereferenced without a check.
void TCsvWnd::StoreSettings(Datacore::TCsvExchangeItem& item)
{
    FExchange.FieldSeparator = *Clientcommons::SeparatorOf(SeparatorButton(), FUi->EOther->text().toStdU32String());
    FExchange.DecimalSeparator = FUi->CBDecimalSeparator->currentIndex() == 1 ? '.' : ',';
    FExchange.DateFormat = FUi->DateFormatFrame->GetDateFormat();
    FExchange.Encoding = static_cast<TCharsetCode>(FUi->CharsetFrame->GetCharset());
    FExchange.IncludesHeaders = FUi->CBHeadingRow->isChecked();
    FExchange.FlattenMultiLineText = FUi->CBFlattenMultiLineText->isChecked();
    FExchange.ImportMode = Clientcommons::ImportModeOf(FUi->CBImportMode->currentIndex());
    // The old selection is cleared first, then the ticked columns are added from top to bottom.
    // With rows 5 ticked, 3 unticked and 8 ticked, the item is given 5 and then 8.
    item.ClearSelection();
    for (int row = 0; row < FUi->ColumnsList->count(); ++row) {
        const QListWidgetItem& entry = *FUi->ColumnsList->item(row);
        if (entry.checkState() == Qt::Checked) {
            item.SelectColumn(ColumnOf(entry));
        }
    }
}

// Does nothing here. Export calls it before building the query, so a change made to the item at
// this point would still reach the query.
void TCsvWnd::PrepareExport(Datacore::TCsvExchangeItem& /*item*/) {}

// The rows are fetched and the whole text is built in memory before the file is opened, so a
// failing query does not touch the file.
void TCsvWnd::Export(Datacore::TCsvExchangeItem& item)
{
    PrepareExport(item);
    Datacore::TSelectQuery query;
    item.PrepareExportQuery(query);
    FStore.Select(query);
    std::vector<std::string> lines;
    item.WriteExportLines(query.result, lines);
    QByteArray bytes;
    for (const std::string& line : lines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        // Each line gets its ending, the last one too: "a" and "b" become "a\r\nb\r\n", six bytes.
        bytes.append("\r\n");
    }
    // Written aside and renamed, so that a failure leaves the file that was there.
    QSaveFile file(ToQString(FileName()));
    // The steps run left to right and stop at the first failure; a short write counts as one. Only
    // commit() puts the new content under the final name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ErrorMsg(ToStdString(file.errorString()));
        return;
    }
    // A file that cannot be shown is still saved: then the notice says so.
    if (FUi->CBShowFile->isChecked() && OpenFile(QUrl::fromLocalFile(ToQString(FileName())))) {
        return;
    }
    NotifyMsg(Text("ExportSuccessful"));
}

bool TCsvWnd::ConfirmImport()
{
    return MsgBox(Text("ImportPrompt"), MB_YESNO | MB_ICONWARNING) == IDYES;
}

// Asks the server for the field ids of the item's object type and compares them with the selected
// columns. No value means that nothing is missing. Otherwise it offers to tick the missing columns
// and returns false even after Yes: the item still holds the old selection, so the user has to
// press Execute again to store the new ticks.
bool TCsvWnd::HasObligatoryColumns(const Datacore::TCsvExchangeItem& item)
{
    Datacore::TRequest request = ActionRequest(Protocol::ActionObjectFieldIds);
    request.AddValue(Protocol::RequestFields::ObjectType, std::to_string(item.ObjectType));
    const std::optional<std::vector<std::uint32_t>> missing = Clientcommons::ObligatoryColumnsToTick(
        Clientcommons::ReplyText(FConnection.Execute(request)), item.SelectedColumns);
    if (!missing) {
        return true;
    }
    if (MsgBox(Text("CorrectColumnsPrompt"), MB_YESNO | MB_ICONWARNING) == IDYES) {
        TickColumns(*missing);
    }
    return false;
}

// Only adds ticks: other columns keep their state, and a number that is not in the list is passed
// over.
void TCsvWnd::TickColumns(const std::vector<std::uint32_t>& columns)
{
    for (int row = 0; row < FUi->ColumnsList->count(); ++row) {
        QListWidgetItem& entry = *FUi->ColumnsList->item(row);
        if (std::ranges::find(columns, ColumnOf(entry)) != columns.end()) {
            entry.setCheckState(Qt::Checked);
        }
    }
}

void TCsvWnd::Import(Datacore::TCsvExchangeItem& item)
{
    // The columns are checked first, so the user is not asked to confirm an import that could not
    // go ahead.
    if (!HasObligatoryColumns(item) || !ConfirmImport()) {
        return;
    }
    QFile file(ToQString(FileName()));
    // Opened without text mode, so the line endings reach SplitCsvLines just as they are in the
    // file.
    if (!file.open(QIODevice::ReadOnly)) {
        ErrorMsg(GTL_LngStr(ShellSection(), "ErrorCantLoadSource", ToStdString(file.errorString())));
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll() reports no failure by itself and may return only part of the data; without this
    // check a file that was cut short would be imported as if it were complete.
    if (file.error() != QFileDevice::NoError) {
        ErrorMsg(GTL_LngStr(ShellSection(), "ErrorCantLoadSource", ToStdString(file.errorString())));
        return;
    }
    // The size is passed explicitly, so a zero byte inside the file does not end the text early.
    const std::vector<std::string> lines =
        Clientcommons::SplitCsvLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const int count = Datacore::TCsvExchangeItem::ImportedCount(
        Clientcommons::ReplyText(FConnection.Execute(item.ImportRequest(lines))));
    NotifyMsg(GTL_LngStr(ShellSection(), "ImportSuccessful", std::to_string(static_cast<unsigned>(count))));
    // Refusals and file errors have returned by now, so the other windows are refreshed only after
    // an import was sent and its count shown.
    FWindows.RefreshAllWindows();
}

} // namespace Velmocommons
