#include "client/framework/languages/DocTranslFrm.h"

#include "shared/foundation/translation/DocumentLanguages.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "client/framework/languages/DocLanguageFrame.h"
#include "client/framework/languages/DocTranslModel.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

namespace {

constexpr std::string_view Section = "TranslationFrame";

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
    : QFrame(parent)
    , BSave(new QPushButton(QString::fromUtf8("Zapisz zmiany"), this))
    , BUndo(new QPushButton(QString::fromUtf8("Cofnij zmiany"), this))
    , BCopyFrom(new QPushButton(QString::fromUtf8("Skopiuj z:"), this))
    , LanguageFrame(new TDocLanguageFrame(this))
    , GridPanel(new QWidget(this))
    , FModel(new TDocTranslModel(this))
    , FStringGrid(new QTableView(GridPanel))
{
    BSave->setObjectName(QStringLiteral("BSave"));
    BUndo->setObjectName(QStringLiteral("BUndo"));
    BCopyFrom->setObjectName(QStringLiteral("BCopyFrom"));
    LanguageFrame->setObjectName(QStringLiteral("LanguageFrame"));
    GridPanel->setObjectName(QStringLiteral("GridPanel"));
    FStringGrid->setObjectName(QStringLiteral("StringGrid"));

    FStringGrid->setModel(FModel);
    FStringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FStringGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    FStringGrid->setWordWrap(false);
    FStringGrid->setTextElideMode(Qt::ElideRight);
    FStringGrid->verticalHeader()->hide();
    FStringGrid->verticalHeader()->setDefaultSectionSize(FStringGrid->fontMetrics().lineSpacing() + 6);
    FStringGrid->horizontalHeader()->setStretchLastSection(true);
    FStringGrid->installEventFilter(this);
    FStringGrid->viewport()->installEventFilter(this);

    auto* gridLayout = new QVBoxLayout(GridPanel);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(FStringGrid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BSave);
    buttons->addWidget(BUndo);
    buttons->addStretch();
    buttons->addWidget(BCopyFrom);
    buttons->addWidget(LanguageFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(GridPanel, 1);
    setFocusProxy(FStringGrid);

    connect(BCopyFrom, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnCopyFromClick));
    connect(BSave, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnSaveClick));
    connect(BUndo, &QPushButton::clicked, this, Guarded(this, &TDocTranslFrm::OnUndoClick));
    connect(FModel, &TDocTranslModel::ValueEdited, this, &TDocTranslFrm::OnValueEdited);
}

void TDocTranslFrm::SetLngRecord(TLanguageRecord* record)
{
    FLngRecord = record;
    LanguageFrame->Load();
    Load();
}

bool TDocTranslFrm::IsBuiltIn() const
{
    return FLngRecord == nullptr || FLngRecord->GetResID() != 0;
}

void TDocTranslFrm::Load()
{
    SetGrid();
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
    if (FModel->rowCount() > 1) {
        FStringGrid->selectionModel()->setCurrentIndex(FModel->index(1, TDocTranslModel::ColValue),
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
    auto* stack = FTabSheet != nullptr ? qobject_cast<QStackedWidget*>(FTabSheet->parentWidget()) : nullptr;
    auto* tabs = stack != nullptr ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs != nullptr) {
        tabs->setTabText(tabs->indexOf(FTabSheet), Title() + (FChanged ? QStringLiteral("*") : QString()));
    }
}

QString TDocTranslFrm::Title() const
{
    return LanguageFrame->CBLanguage->itemText(PositionInDocLanguages(FLngRecord));
}

void TDocTranslFrm::UpdateInterface()
{
    BUndo->setEnabled(FChanged);
    BSave->setEnabled(FChanged);
    LanguageFrame->SetSelection(FLngRecord != nullptr ? FLngRecord->Code() : -1);
    LanguageFrame->SetEnabled(!IsBuiltIn());
    BCopyFrom->setEnabled(!IsBuiltIn());
}

void TDocTranslFrm::Save()
{
    if (FLngRecord == nullptr) {
        return;
    }
    WriteTranslationRows(*FLngRecord, FModel->Rows());
    VerifyValues();
    Load();
}

void TDocTranslFrm::VerifyValues()
{
    if (const TLanguageRecord* reference = GetReferentialDocLangRes()) {
        TActiveShellGuard guard;
        VerifyDocLangStrictValues(*FLngRecord, *reference);
    }
}

void TDocTranslFrm::Undo()
{
    if (!IsBuiltIn()) {
        Load();
    }
}

void TDocTranslFrm::CopyFrom(TLanguageRecord* source)
{
    if (IsBuiltIn() || source == nullptr || source == FLngRecord) {
        return;
    }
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
    TLanguageRecord* source = LanguageFrame->Record(LanguageFrame->CBLanguage->currentIndex());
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
        FEditWarnShown = true;
        WarnMsg(GTL_LngStr(Section, "ErrorEmbeddedSchema"));
    }
}

bool TDocTranslFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) {
            EditWarning();
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == FStringGrid->viewport()) {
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
    const int rest = FStringGrid->viewport()->width() - lineWidth;
    QHeaderView* header = FStringGrid->horizontalHeader();
    header->resizeSection(TDocTranslModel::ColLine, lineWidth);
    header->resizeSection(TDocTranslModel::ColName, std::max(0, std::min(rest * 35 / 100, ppi * 250 / 120)));
}

} // namespace Velmocommons
