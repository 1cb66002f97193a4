/*
 * Shows a document's payments as rows of a tree widget and carries out adding, editing and
 * deleting on the payment list behind it. Each row keeps the address of its payment, and FillItem
 * reads the cells from that payment, so after an edit the row is simply filled again. The columns
 * flag decides the column plan, the cell contents and which dialog opens, and Reload must run
 * after the flag or the list changes. Column widths are worked out anew when a row is filled or
 * the list is resized. The payments must outlive their rows.
 */
#include "client/sales/frames/PaymentsFrame.h"

#include "client/framework/forms/DateTexts.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/ColumnLayout.h"
#include "client/framework/windows/CheckStateImages.h"
#include "client/sales/frames/PaymentDialog.h"
#include "client/documents/frames/FrameTexts.h"
#include "client/documents/options/PaymentChoices.h"
#include "shared/datamodel/payments/Payment.h"
#include "shared/datamodel/payments/PaymentsListBase.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QDate>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace Clientsales {

namespace {

constexpr std::string_view PaymentsSection = "PAYMENTSFRAME";
// Holds the flag of a check cell. Text cells never set it, and the delegate tells the two kinds
// apart by that.
constexpr int CheckRole = Qt::UserRole + 1;
// Holds the payment's address as an integer, on column 0 alone, whichever column the plan puts
// there.
constexpr int PaymentRole = Qt::UserRole + 2;

Qt::Alignment AlignmentOf(Clientdocuments::TPaymentColumnAlign align)
{
    switch (align) {
    case Clientdocuments::TPaymentColumnAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Clientdocuments::TPaymentColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Cells with a check state draw its picture centred instead of a text; the others their text on
// one line with an ellipsis and a space on the aligned side.
class TPaymentCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant check = index.data(CheckRole);
        // What counts is whether the role is set, not its value: a flag of false is still a valid
        // variant and gets the unchecked picture.
        if (!check.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the cell without text first, which gives the background, the selection
        // and the borders; the picture then goes on top. In the other order the background would
        // cover it.
        QStyleOptionViewItem empty = option;
        initStyleOption(&empty, index);
        empty.text.clear();
        empty.widget->style()->drawControl(QStyle::CE_ItemViewItem, &empty, painter, empty.widget);
        Velmocommons::DrawCheckStateImage(*painter, option.rect,
                                          check.toBool() ? Velmocommons::CheckStateChecked
                                                         : Velmocommons::CheckStateUnchecked);
    }
};

// Dates count days from 30 December 1899, with the time of day as the fraction. 45292.75 is
// floored to 45292 and shown as 1 January 2024. Zero means no date and gives an empty text.
QString DateText(Velmocommons::TDateTime date)
{
    return date == 0 ? QString()
                     : Velmocommons::ShownDate(
                           QLocale(), QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(date))));
}

} // namespace

TPaymentsFrame::TPaymentsFrame(QWidget* parent) : QWidget(parent), PaymentsList(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("PaymentsFrame"));
    PaymentsList->setObjectName(QStringLiteral("PaymentsList"));
    PaymentsList->setRootIsDecorated(false);
    PaymentsList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    PaymentsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    PaymentsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PaymentsList->setUniformRowHeights(true);
    PaymentsList->setTextElideMode(Qt::ElideRight);
    PaymentsList->setItemDelegate(new TPaymentCellDelegate(PaymentsList));
    PaymentsList->header()->setStretchLastSection(false);
    // An item rule of a style sheet draws selected items too: without its own selected colours
    // they came out as the highlighted text on the plain background, white on white.
    PaymentsList->setStyleSheet(QStringLiteral(
        "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PaymentsList);
    setFocusProxy(PaymentsList);
    // Both need the filter: resizes are watched on the viewport, key presses on the list itself.
    PaymentsList->viewport()->installEventFilter(this);
    PaymentsList->installEventFilter(this);
    connect(PaymentsList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // The current item becomes null when the list is emptied, and the owner's callback takes a
        // reference, so that case is dropped here.
        if (current != nullptr && OnSelectItem)
            OnSelectItem(*this, *current);
    });
    connect(PaymentsList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (OnDoubleClick)
            OnDoubleClick(*this);
    });
}

TPaymentsFrame::~TPaymentsFrame() = default;

void TPaymentsFrame::SetPaymentDialogs(TPaymentDialog* simple, TPaymentDialog* extended)
{
    FSimpleDialog = simple;
    FExtendedDialog = extended;
}

// Fills every cell of the row from its payment, by the column plan of the current flag. It can run
// again on the same row, as EditSelectedPayment does after a change.
void TPaymentsFrame::FillItem(QTreeWidgetItem& row)
{
    const auto* payment = reinterpret_cast<const Gxdataspace::TPayment*>(row.data(0, PaymentRole).value<quintptr>());
    // A row without a payment address keeps whatever it shows.
    if (payment == nullptr)
        return;
    const auto columns = Clientdocuments::PaymentColumns(FExtended);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column) {
        const Clientdocuments::TPaymentColumnPlan& plan = columns[static_cast<std::size_t>(column)];
        row.setTextAlignment(column, AlignmentOf(plan.align));
        QString text;
        switch (plan.column) {
        case Clientdocuments::TPaymentColumn::Date:
            text = DateText(payment->Prop<"date">().GetValue());
            break;
        case Clientdocuments::TPaymentColumn::Amount:
            text = Velmocommons::ToQString(Velmocommons::CurrencyToText(payment->Prop<"amount">().GetValue(), 2));
            break;
        case Clientdocuments::TPaymentColumn::Method:
            // A mode without a name key leaves the cell empty.
            if (const char* key = Clientdocuments::PaymentModeNameKey(payment->Prop<"payment_mode">().GetValue()))
                text = Clientdocuments::FrameText(PaymentsSection, key);
            break;
        case Clientdocuments::TPaymentColumn::OnInvoice:
            // The flag goes in as data and the text stays empty; the delegate draws the picture
            // from it.
            row.setData(column, CheckRole, payment->Prop<"on_invoice">().GetValue());
            break;
        case Clientdocuments::TPaymentColumn::Downpayment:
            row.setData(column, CheckRole, payment->Prop<"downpayment">().GetValue());
            break;
        case Clientdocuments::TPaymentColumn::Remarks:
            text = Velmocommons::ToQString(payment->Prop<"remarks">().GetValue());
            break;
        }
        // One space on the aligned side, on both when centred.
        if (!text.isEmpty()) {
            // The two tests overlap for centred cells: "abc" becomes " abc" on the left, "abc " on
            // the right and " abc " in the centre. Empty texts get no space and stay empty.
            if (plan.align != Clientdocuments::TPaymentColumnAlign::Right)
                text.prepend(QLatin1Char(' '));
            if (plan.align != Clientdocuments::TPaymentColumnAlign::Left)
                text.append(QLatin1Char(' '));
        }
        // Remarks may hold several lines, but a row has the height of one, so line breaks turn
        // into spaces.
        row.setText(column, text.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    // The new texts may need more room than the columns had.
    FitColumns();
}

int TPaymentsFrame::GetSelectedCount() const
{
    return static_cast<int>(PaymentsList->selectedItems().size());
}

// Walks the rows from top to bottom instead of taking the widget's own selection list, which gives
// the result its list order.
std::vector<Gxdataspace::TPayment*> TPaymentsFrame::SelectedPayments() const
{
    std::vector<Gxdataspace::TPayment*> payments;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (PaymentsList->topLevelItem(i)->isSelected())
            payments.push_back(GetItem(i));
    }
    return payments;
}

// Adds a row for a payment and scrolls to it. The payment list is not touched, so callers put the
// payment there themselves.
void TPaymentsFrame::AddItem(Gxdataspace::TPayment& payment)
{
    auto* row = new QTreeWidgetItem(PaymentsList);
    // The address must be stored before FillItem, which finds the payment through it.
    row->setData(0, PaymentRole, QVariant::fromValue(reinterpret_cast<quintptr>(&payment)));
    FillItem(*row);
    PaymentsList->scrollToItem(row);
}

int TPaymentsFrame::GetItemCount() const
{
    return PaymentsList->topLevelItemCount();
}

Gxdataspace::TPayment* TPaymentsFrame::GetItem(int index) const
{
    // An index outside the rows gives null here, and the method passes that on.
    const QTreeWidgetItem* row = PaymentsList->topLevelItem(index);
    return row != nullptr ? reinterpret_cast<Gxdataspace::TPayment*>(row->data(0, PaymentRole).value<quintptr>()) : nullptr;
}

// Rebuilds the captions and rows from the payment list. The old rows are destroyed, and the
// selection goes with them; the payments stay. Painting is held back until the end, so the
// half-built list is not drawn.
void TPaymentsFrame::Reload()
{
    PaymentsList->setUpdatesEnabled(false);
    PaymentsList->clear();
    QStringList captions;
    for (const Clientdocuments::TPaymentColumnPlan& plan : Clientdocuments::PaymentColumns(FExtended))
        captions.append(Clientdocuments::FrameText(PaymentsSection, plan.captionKey));
    // The columns must be in place before the rows, since FitColumns handles no more columns than
    // the widget has.
    PaymentsList->setColumnCount(static_cast<int>(captions.size()));
    PaymentsList->setHeaderLabels(captions);
    FitColumns();
    if (FPayments != nullptr) {
        for (int i = 0; i < FPayments->GetItemCount(); ++i) {
            Gxdataspace::TPayment* payment = FPayments->GetItem(i);
            // Deleted payments stay in the list without a row, so row numbers and list positions
            // can differ. With three payments and the second deleted, row 1 shows the list's item
            // 2. Use GetItem of this frame to go from a row to its payment.
            if (!payment->IsDeleted())
                AddItem(*payment);
        }
    }
    PaymentsList->setUpdatesEnabled(true);
}

// Adds a payment straight to the list, with no dialog. Without a list it does nothing.
void TPaymentsFrame::AddFullPayment(Velmocommons::Currency amount, bool onInvoice, std::uint32_t mode)
{
    if (FPayments == nullptr)
        return;
    Gxdataspace::TPayment& payment = *FPayments->AddNew();
    payment.SetInserted(true);
    // Takes off the time of day, so the payment carries a plain date: 45292.75 becomes 45292.
    payment.Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
    payment.Prop<"amount">().SetValue(amount);
    payment.Prop<"on_invoice">().SetValue(onInvoice);
    payment.Prop<"payment_mode">().SetValue(mode);
    AddItem(payment);
    SelectLastRow();
}

// The payment is prepared outside the list and handed to AddPayment, so a cancelled dialog leaves
// the list as it was. The result is false if nothing was added.
bool TPaymentsFrame::AddPaymentWithDialog(Velmocommons::Currency amount, bool onInvoice, std::uint32_t mode)
{
    auto payment = std::make_unique<Gxdataspace::TPayment>();
    payment->Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
    payment->Prop<"amount">().SetValue(amount);
    payment->Prop<"on_invoice">().SetValue(onInvoice);
    payment->Prop<"payment_mode">().SetValue(mode);
    return AddPayment(std::move(payment));
}

bool TPaymentsFrame::EditSelectedPayment()
{
    QTreeWidgetItem* row = PaymentsList->currentItem();
    // The current row need not be selected, for instance after Space has dropped it. Then the
    // first of the selected rows is edited, and with none selected nothing is.
    if (row == nullptr || !row->isSelected()) {
        const QList<QTreeWidgetItem*> selected = PaymentsList->selectedItems();
        row = selected.isEmpty() ? nullptr : selected.front();
    }
    Gxdataspace::TPayment* payment =
        row != nullptr ? reinterpret_cast<Gxdataspace::TPayment*>(row->data(0, PaymentRole).value<quintptr>()) : nullptr;
    // The checks run from left to right, so the dialog opens only when there is a payment to edit.
    // It works on the payment itself, which is why the row is filled again afterwards.
    if (payment == nullptr || Dialog() == nullptr || !Dialog()->Edit(*payment))
        return false;
    FillItem(*row);
    return true;
}

bool TPaymentsFrame::AddPayment(std::unique_ptr<Gxdataspace::TPayment> payment)
{
    // The list is checked before the dialog opens, so the user is not asked for a payment that has
    // nowhere to go.
    if (FPayments == nullptr || Dialog() == nullptr || !Dialog()->Edit(*payment))
        return false;
    payment->SetInserted(true);
    // The reference is taken while the pointer still owns the payment. It stays good after
    // release, because the object does not move.
    Gxdataspace::TPayment& added = *payment;
    // Ownership passes only when the list accepts the payment. On refusal the unique_ptr still
    // holds it and frees it on return; releasing earlier would leak it.
    if (!FPayments->AddItem(payment.get()))
        return false;
    payment.release();
    AddItem(added);
    SelectLastRow();
    return true;
}

void TPaymentsFrame::SelectLastRow()
{
    // In an empty list the index is -1, which gives no row.
    QTreeWidgetItem* row = PaymentsList->topLevelItem(GetItemCount() - 1);
    if (row != nullptr)
        PaymentsList->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TPaymentsFrame::DeleteSelectedPayments()
{
    // This is a copy of the selection, so deleting rows inside the loop does not disturb the
    // iteration.
    const QList<QTreeWidgetItem*> rows = PaymentsList->selectedItems();
    for (QTreeWidgetItem* row : rows) {
        // The address is read before the list is called, and the row is deleted right after, since
        // a removed payment would leave it pointing at nothing. With no payment list set, just the
        // row goes.
        auto* payment = reinterpret_cast<Gxdataspace::TPayment*>(row->data(0, PaymentRole).value<quintptr>());
        if (FPayments != nullptr && payment != nullptr)
            FPayments->MarkDeletedOrRemove(payment);
        delete row;
    }
}

void TPaymentsFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

bool TPaymentsFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed here and goes on to the viewport as usual.
    if (watched == PaymentsList->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    // Space toggles the current row, so that rows are picked and dropped by keys alone.
    if (watched == PaymentsList && event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        QTreeWidgetItem* current = PaymentsList->currentItem();
        // Space with a modifier is left to the list's own handling.
        if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && current != nullptr) {
            PaymentsList->selectionModel()->select(PaymentsList->currentIndex(),
                                                    QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
            // Stops the list from handling the same key press as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The dialog goes with the columns flag. It may be null, so callers check it before use.
TPaymentDialog* TPaymentsFrame::Dialog() const
{
    return FExtended ? FExtendedDialog : FSimpleDialog;
}

void TPaymentsFrame::FitColumns()
{
    // The plan's shares of the list's width, no column narrower than its caption or its texts.
    const auto columns = Clientdocuments::PaymentColumns(FExtended);
    // After the flag changes and before Reload, the plan and the widget may have different numbers
    // of columns. The smaller number keeps both lookups in range.
    const int count = std::min(static_cast<int>(columns.size()), PaymentsList->columnCount());
    // sizeHintForColumn is protected in the tree view but public in its base class, hence the base
    // reference.
    const QAbstractItemView& view = *PaymentsList;
    std::vector<double> shares;
    std::vector<int> minimums;
    for (int column = 0; column < count; ++column) {
        // The plan gives percentages: 25 becomes a share of 0.25. The minimum is the larger of
        // caption and texts, so a caption of 60 pixels over texts of 85 asks for 85.
        shares.push_back(columns[static_cast<std::size_t>(column)].percent / 100.0);
        minimums.push_back(std::max(PaymentsList->header()->sectionSizeHint(column), view.sizeHintForColumn(column)));
    }
    const std::vector<int> widths = Velmocommons::WidthsWithMinimums(shares, minimums, PaymentsList->viewport()->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        PaymentsList->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

} // namespace Clientsales
