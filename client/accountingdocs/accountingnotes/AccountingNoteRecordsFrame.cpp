#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"

#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientaccountingdocs {

namespace {

constexpr std::string_view RecordsSection = "ACCOUNTINGNOTERECORDSFRAME";
// The shading of every second row.
constexpr int ShadedRowDarkness = 102;

std::string RecordsText(std::string_view key)
{
    return Velmocommons::GTL_LngStr(RecordsSection, key);
}

Gxdataspace::TAccountingNoteRecord* RecordOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TAccountingNoteRecord*>(item.Data);
}

QString RecordAmountText(Velmocommons::Currency amount)
{
    return Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

QString CellText(const Listcontrols::TSmartListItem& item, int column)
{
    return item.GetValues(column).toString();
}

QToolButton* RecordsFrameButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    if (icon != QStyle::SP_CustomBase) {
        button->setIcon(parent->style()->standardIcon(icon));
    }
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

TAccountingNoteRecordsFrame::TAccountingNoteRecordsFrame(QWidget* parent) : TObjectsFrame(parent)
{
    setObjectName(QStringLiteral("AccountingNoteRecordsFrame"));
    BSort = RecordsFrameButton(this, "BSort", QStyle::SP_CustomBase);
    BUp = RecordsFrameButton(this, "BUp", QStyle::SP_ArrowUp);
    BDown = RecordsFrameButton(this, "BDown", QStyle::SP_ArrowDown);
    BDelete = RecordsFrameButton(this, "BDelete", QStyle::SP_TrashIcon);
    BRemarks = new QPushButton(this);
    BRemarks->setObjectName(QStringLiteral("BRemarks"));
    BRemarks->setAutoDefault(false);
    BAdd->setAutoDefault(false);
    LAmounts = new QLabel(this);
    LAmounts->setObjectName(QStringLiteral("LAmounts"));
    SBPick->setVisible(false);
    // The base frame's button row, below its list: add, sort, moves, delete, then the remarks.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    buttons->insertWidget(2, BSort);
    buttons->insertWidget(3, BUp);
    buttons->insertWidget(4, BDown);
    buttons->insertWidget(5, BDelete);
    buttons->addWidget(BRemarks);
    qobject_cast<QVBoxLayout*>(layout())->addWidget(LAmounts);
    FLiveUpdate = true;

    Listcontrols::TSmartListView& list = ListView();
    list.SetNavigationMode(Listcontrols::nmGrid);
    list.OnSelectionChanged = [this](Listcontrols::TSmartListView&) { UpdateSummary(); };
    list.OnWantToExit = [this](QObject&) { BAdd->setFocus(); };
    list.OnEndEditing = [this](TItem& item, int) { Velmocommons::RunGuarded([&] { EndEditing(item); }); };
    list.OnWantNewItem = [this](QObject&) { Velmocommons::RunGuarded([this] { AddRowAtEnd(); }); };
    list.OnDrawCell = [](Listcontrols::TSmartListView& view, TItem& item, int column, const QString&,
                         const QRect& rect, QPainter& painter, bool& defaultDraw) {
        defaultDraw = true;
        const bool selected = view.Items().SelectedCell() == Listcontrols::TSmartListCellPos{item.Index(), column};
        if (!selected && item.Index() % 2 == 1) {
            painter.fillRect(rect, view.palette().color(QPalette::Base).darker(ShadedRowDarkness));
        }
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateSummary(); };
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int) { UpdateSummary(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateSummary(); };

    connect(BSort, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { SortByTitle(); }); });
    connect(BUp, &QToolButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            MoveSelectedUp();
            UpdateSummary();
        });
    });
    connect(BDown, &QToolButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            MoveSelectedDown();
            UpdateSummary();
        });
    });
    connect(BDelete, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { DeleteRows(); }); });
    connect(BRemarks, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            if (OnEditRemarks) {
                OnEditRemarks();
            }
            UpdateSummary();
        });
    });
    ApplyTexts();
    UpdateSummary();
}

TAccountingNoteRecordsFrame::~TAccountingNoteRecordsFrame()
{
    Listcontrols::TSmartListView& list = ListView();
    list.OnSelectionChanged = nullptr;
    list.OnWantToExit = nullptr;
    list.OnEndEditing = nullptr;
    list.OnWantNewItem = nullptr;
    list.OnDrawCell = nullptr;
}

Gxdataspace::TAccountingNoteRecordsList* TAccountingNoteRecordsFrame::Records() const
{
    return static_cast<Gxdataspace::TAccountingNoteRecordsList*>(Objects());
}

void TAccountingNoteRecordsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TAccountingNoteRecord* record = RecordOf(item);
    // While a typed cell is written back, the cell keeps what was typed.
    if (record == nullptr || InCellChange()) {
        return;
    }
    item.SetValues(TitleColumn, Velmocommons::ToQString(record->Prop<"title">().GetValue()));
    item.SetValues(DebitColumn, RecordAmountText(record->Prop<"debit">().GetValue()));
    item.SetValues(CreditColumn, RecordAmountText(record->Prop<"credit">().GetValue()));
}

bool TAccountingNoteRecordsFrame::ItemToObject(TItem& item, bool validate)
{
    Gxdataspace::TAccountingNoteRecord* record = RecordOf(item);
    if (record == nullptr) {
        return true;
    }
    record->Prop<"title">().SetValue(Velmocommons::ToStdString(CellText(item, TitleColumn)));
    for (const int column : {DebitColumn, CreditColumn}) {
        const QString typed = CellText(item, column);
        const std::optional<Velmocommons::Currency> amount = ReadRecordAmount(Velmocommons::ToStdString(typed));
        if (!amount) {
            // The record keeps its amount and the cell its text, so nothing typed is lost.
            if (validate) {
                ListView().Items().Select(item, column);
                item.ScrollIntoView();
                Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(
                    RecordsSection, "ErrorAmount",
                    Velmocommons::GTL_StrArgsA(std::to_string(item.Index() + 1), Velmocommons::ToStdString(typed)), 2));
                return false;
            }
            continue;
        }
        (column == DebitColumn ? record->Prop<"debit">() : record->Prop<"credit">()).SetValue(*amount);
    }
    return true;
}

void TAccountingNoteRecordsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const std::pair<const char*, Qt::Alignment> shown[] = {
        {"TITLE_COL", Qt::AlignLeft}, {"DEBIT_COL", Qt::AlignRight}, {"CREDIT_COL", Qt::AlignRight}};
    for (const auto& [key, alignment] : shown) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.SetCaption(Velmocommons::ToQString(RecordsText(key)));
        column.SetAlignment(alignment);
    }
    SetColumnLayout({0.7, 0.15, 0.15});
}

void TAccountingNoteRecordsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TAccountingNoteRecordsList*>(list));
}

void TAccountingNoteRecordsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    if (GetItemCount() > 0) {
        ListView().Items().Select(ListView().Items().GetItems(0), TitleColumn);
    }
    UpdateSummary();
}

void TAccountingNoteRecordsFrame::UpdateSummary()
{
    const Gxdataspace::TAccountingNoteRecordsList* records = Records();
    if (records == nullptr) {
        return;
    }
    const Gxdataspace::TAccountingNote* note = records->GetAccountingNote();
    const bool noRemarks = note == nullptr || note->Header<"remarks">().GetValue().empty();
    BRemarks->setText(Velmocommons::ToQString(RecordsText(noRemarks ? "BCommentEmpty" : "BCommentEdit")));
    const TItem* selected = ListView().Items().Selected();
    const int row = selected != nullptr ? selected->Index() : -1;
    BUp->setEnabled(selected != nullptr && row > 0);
    BDown->setEnabled(selected != nullptr && row < GetItemCount() - 1);
    BDelete->setEnabled(selected != nullptr);
    BSort->setEnabled(GetItemCount() > 1);
    const std::uint32_t currency = note != nullptr ? note->Header<"base_currency">().GetValue() : 0;
    LAmounts->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        RecordsSection, "LAmounts",
        Velmocommons::GTL_StrArgsA(Gxdataspace::FormatCurrencyAmount(records->GetDebitTotal(), currency, false, 2),
                                   Gxdataspace::FormatCurrencyAmount(records->GetCreditTotal(), currency, false, 2)),
        2)));
}

void TAccountingNoteRecordsFrame::SortByTitle()
{
    const Velmocommons::TWaitCursor wait;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            TItem& first = ListView().Items().GetItems(i);
            TItem& second = ListView().Items().GetItems(j);
            if (collator.compare(CellText(first, TitleColumn), CellText(second, TitleColumn)) > 0) {
                SwapItems(first, second);
            }
        }
    }
    UpdateSummary();
}

void TAccountingNoteRecordsFrame::DeleteRows()
{
    if (ListView().Items().Selected() == nullptr) {
        return;
    }
    if (!MayDeleteRecords(GetItemCount())) {
        Velmocommons::ErrorMsg(RecordsText("ErrorOneItem"));
        return;
    }
    DeleteSelected();
    UpdateSummary();
}

void TAccountingNoteRecordsFrame::EndEditing(TItem& item)
{
    ItemToObject(item, false);
    // Amounts shown rounded, unless one is no number: its text stays for the user to mend.
    const bool amounts = ReadRecordAmount(Velmocommons::ToStdString(CellText(item, DebitColumn))) &&
                         ReadRecordAmount(Velmocommons::ToStdString(CellText(item, CreditColumn)));
    if (amounts) {
        ObjectToItem(item);
    }
    UpdateSummary();
}

void TAccountingNoteRecordsFrame::AddRowAtEnd()
{
    const Velmocommons::TWaitCursor wait;
    AddNewObject();
    UpdateSummary();
}

void TAccountingNoteRecordsFrame::ApplyTexts()
{
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{BAdd, BSort, BUp, BDown, BDelete}) {
        const std::string text = RecordsText(Velmocommons::ToStdString(button->objectName()));
        if (!text.empty()) {
            button->setText(Velmocommons::ToQString(text));
        }
    }
    UpdateSummary();
}

bool TAccountingNoteRecordsFrame::IsListFocused() const
{
    // The window's focus child, also while another window is active.
    const QWidget* focused = window()->focusWidget();
    return focused != nullptr && (focused == &ListView() || ListView().isAncestorOf(focused));
}

} // namespace Clientaccountingdocs
