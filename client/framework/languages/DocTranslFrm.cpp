/*
 * Edits a copy of one language's texts and writes it back only on request. SetLngRecord picks the
 * record, Load reads its shell into the model, and Save takes the model's rows back to the shell
 * and loads again. FChanged ties the parts together: a grid edit or CopyFrom sets it, Load clears
 * it, and the tab caption and buttons are refreshed after each change. A built-in record never
 * gets an editable model.
 */
#include "client/framework/languages/DocTranslFrm.h"

#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/framework/languages/DocTranslModel.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "ui_DocTranslFrm.h" // made by uic from DocTranslFrm.ui

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr std::string_view Section = "TranslationFrame";

// Compares addresses, so the record must be the container's own object and not an equal copy; one
// that is not found gives -1.
int PositionInDocLanguages(const TLanguageRecord* record)
{
    const TLanguageContainer& languages = DocLanguages();
    for (int i = 0; i < languages.getCount(); ++i) {
        if (languages.getPointer(i) == record) {
            return i;
        }
    }
    return -1;
}

} // namespace

TDocTranslFrm::TDocTranslFrm(QWidget* parent)
    : QFrame(parent), FUi(std::make_unique<Ui::TDocTranslFrm>()), FModel(new TDocTranslModel(this))
{
    // Creates the widgets, so it has to come before every other use of FUi.
    FUi->setupUi(this);
    QTableView& grid = *FUi->StringGrid;
    grid.setModel(FModel);
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().lineSpacing() + 6);
    grid.installEventFilter(this);
    grid.viewport()->installEventFilter(this);
    setFocusProxy(&grid);

    connect(FUi->BCopyFrom, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnCopyFromClick));
    connect(FUi->BSave, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnSaveClick));
    connect(FUi->BUndo, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnUndoClick));
    connect(FModel, &TDocTranslModel::ValueEdited, this, &TDocTranslFrm::OnValueEdited);
}

// Defined here because unique_ptr needs the complete Ui::TDocTranslFrm to delete it, and the
// header only declares that type.
TDocTranslFrm::~TDocTranslFrm() = default;

void TDocTranslFrm::SetLngRecord(TLanguageRecord* record)
{
    FLngRecord = record;
    // The list is filled first because Load takes the tab caption from its items and sets its
    // selection.
    FUi->LanguageFrame->Load();
    Load();
}

bool TDocTranslFrm::IsBuiltIn() const
{
    // No record counts as built in, which closes the editing paths while the frame shows no
    // language.
    return FLngRecord == nullptr || FLngRecord->GetResID() != 0;
}

void TDocTranslFrm::Load()
{
    SetGrid();
    // Cleared before the two updates below, since both read it.
    FChanged = false;
    UpdateTabCaption();
    UpdateInterface();
}

void TDocTranslFrm::UpdateGridHeadings()
{
    FModel->SetHeaderTexts({ToQString(GTL_LngStr(Section, "GridCol0")), ToQString(GTL_LngStr(Section, "GridCol1")),
                            ToQString(GTL_LngStr(Section, "GridCol2"))});
}

void TDocTranslFrm::SetGrid()
{
    UpdateGridHeadings();
    FModel->SetRows(FLngRecord != nullptr ? ReadTranslationRows(*FLngRecord) : std::vector<TRowData>{},
                    !IsBuiltIn());
    // Row 0 is a section heading and therefore locked, so the cursor starts on the text in row 1,
    // normally the first key.
    if (FModel->rowCount() > 1) {
        FUi->StringGrid->selectionModel()->setCurrentIndex(FModel->index(1, TDocTranslModel::ColValue),
                                                       QItemSelectionModel::ClearAndSelect);
    }
}

void TDocTranslFrm::SetTabSheet(QWidget* tab)
{
    FTabSheet = tab;
    UpdateTabCaption();
}

void TDocTranslFrm::UpdateTabCaption()
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is two parents
    // above the page. Before SetTabSheet, or with a page placed elsewhere, the caption is left
    // alone.
    auto* stack = FTabSheet != nullptr ? qobject_cast<QStackedWidget*>(FTabSheet->parentWidget()) : nullptr;
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs != nullptr) {
        tabs->setTabText(tabs->indexOf(FTabSheet), Title() + (FChanged ? QStringLiteral("*") : QString()));
    }
}

QString TDocTranslFrm::Title() const
{
    // A container position serves as the item number here, so the list must hold the languages in
    // the order of DocLanguages().
    return FUi->LanguageFrame->ItemText(PositionInDocLanguages(FLngRecord));
}

void TDocTranslFrm::UpdateInterface()
{
    FUi->BUndo->setEnabled(FChanged);
    FUi->BSave->setEnabled(FChanged);
    // This also runs after an edit and puts the selection back on the frame's own language, so a
    // source for copying is chosen after editing.
    FUi->LanguageFrame->SetSelection(FLngRecord != nullptr ? FLngRecord->Code() : -1);
    FUi->LanguageFrame->SetEnabled(!IsBuiltIn());
    FUi->BCopyFrom->setEnabled(!IsBuiltIn());
}

void TDocTranslFrm::Save()
{
    if (FLngRecord == nullptr) {
        return;
    }
    WriteTranslationRows(*FLngRecord, FModel->Rows());
    // Runs between writing and reloading: it works on the texts just stored, and Load then shows
    // what it left in the shell.
    VerifyValues();
    Load();
}

void TDocTranslFrm::VerifyValues()
{
    if (const TLanguageRecord* reference = GetReferentialDocLangRes()) {
        // Puts back the shell that was active before the check. FLngRecord is not null here
        // because Save has already returned in that case.
        TActiveShellGuard guard;
        VerifyDocLangStrictValues(*FLngRecord, *reference);
    }
}

void TDocTranslFrm::Undo()
{
    // Reloading is enough to undo, because unsaved edits exist only in the model.
    if (!IsBuiltIn()) {
        Load();
    }
}

void TDocTranslFrm::CopyFrom(TLanguageRecord* source)
{
    if (IsBuiltIn() || source == nullptr || source == FLngRecord) {
        return;
    }
    // Only the grid changes here; the shell keeps its old texts until Save, which skips keys this
    // language lacks. SetRows does not emit ValueEdited, so the changed state is set by hand
    // below.
    FModel->SetRows(ReadTranslationRows(*source), true);
    FChanged = true;
    UpdateTabCaption();
    UpdateInterface();
}

bool TDocTranslFrm::IsCellLocked(int column, int row) const
{
    return FModel->IsCellLocked(column, row);
}

void TDocTranslFrm::OnCopyFromClick()
{
    if (IsBuiltIn()) {
        return;
    }
    TLanguageRecord* source = FUi->LanguageFrame->SelectedRecord();
    // The list normally stands on this language itself, so a click with no other choice made ends
    // here without a prompt.
    if (source == nullptr || source == FLngRecord) {
        return;
    }
    if (MsgBox(GTL_LngStr(Section, "CopyFromPrompt"), MB_YESNO | MB_ICONQUESTION) != IDNO) {
        CopyFrom(source);
    }
}

void TDocTranslFrm::OnSaveClick()
{
    if (!IsBuiltIn()) {
        Save();
    }
}

void TDocTranslFrm::OnUndoClick()
{
    if (IsBuiltIn()) {
        return;
    }
    if (MsgBox(GTL_LngStr(Section, "UndoPrompt"), MB_YESNO | MB_ICONQUESTION) != IDNO) {
        Undo();
    }
}

void TDocTranslFrm::OnValueEdited()
{
    if (IsBuiltIn()) {
        return;
    }
    FChanged = true;
    UpdateTabCaption();
    UpdateInterface();
}

void TDocTranslFrm::EditWarning()
{
    if (IsBuiltIn() && !FEditWarnShown && isVisible()) {
        // Set before the message, so that a key or mouse release arriving while it is open cannot
        // raise a second one. It is not reset when another record is set, so each frame warns at
        // most once.
        FEditWarnShown = true;
        WarnMsg(GTL_LngStr(Section, "ErrorEmbeddedSchema"));
    }
}

// Watches the grid for keys and its viewport for the mouse, as Qt delivers clicks in a scroll area
// to the viewport. It only looks: the event goes on to the base class.
bool TDocTranslFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditWarning();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == FUi->StringGrid->viewport()) {
        EditWarning();
    }
    return QFrame::eventFilter(watched, event);
}

void TDocTranslFrm::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    SetColumnWidths();
}

void TDocTranslFrm::SetColumnWidths()
{
    const int ppi = logicalDpiX();
    const int lineWidth = ppi * 70 / 120;
    const int rest = FUi->StringGrid->viewport()->width() - lineWidth;
    QHeaderView* header = FUi->StringGrid->horizontalHeader();
    header->resizeSection(TDocTranslModel::ColLine, lineWidth);
    // The name column takes 35% of the remaining width up to a limit that follows the screen's
    // resolution. At 96 ppi the line column is 56 and the limit 200, so a viewport of 456 gives
    // 140 and one of 656 gives 200, not 210. The lower bound of 0 matters when the viewport is
    // narrower than the line column and the rest is negative.
    header->resizeSection(TDocTranslModel::ColName, std::max(0, std::min(rest * 35 / 100, ppi * 250 / 120)));
}

} // namespace Velmocommons
