/*
 * Runs one selection query, shows its rows as a sortable tick list and returns the ticked ones.
 * RunQuery has to come first: it fills FQuery, whose result FModel reads in place, while FProxy
 * orders the rows on top without moving them in the model. Choose joins the steps, and
 * FillInvoicesList walks the proxy to keep the order on screen. Column widths are worked out again
 * after a query, a show and a resize.
 */
#include "client/jpk/windows/JpkSelectWnd.h"

#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/results/ColumnLayout.h"
#include "client/jpk/windows/JpkProgress.h"
#include "client/jpk/windows/JpkSelectionModel.h"
#include "client/jpk/windows/JpkWindowText.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "ui_JpkSelectWnd.h" // made by uic from JpkSelectWnd.ui

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace Clientjpk {

using Protocol::TPredefinedQuery;

TJpkSelectWnd::TJpkSelectWnd(Clientcommons::TServerConnection& connection, TJpkSelectionKind kind,
                             QWidget* parent)
    : TBaseForm(kind == TJpkSelectionKind::Fa ? "JpkFaSelectWnd" : "JpkV7SelectWnd", parent)
    , FConnection(connection)
    , FKind(kind)
    , FSection(kind == TJpkSelectionKind::Fa ? "JPKFASELECTWND" : "JPKV7SELECTWND")
    , FUi(std::make_unique<Ui::TJpkSelectWnd>())
    , FModel(new TJpkSelectionModel(this))
    , FProxy(new QSortFilterProxyModel(this))
{
    FUi->setupUi(this);
    setObjectName(kind == TJpkSelectionKind::Fa ? QStringLiteral("JpkFaSelectWnd") : QStringLiteral("JpkV7SelectWnd"));
    setWindowTitle(kind == TJpkSelectionKind::Fa ? QStringLiteral("Jednolity Plik Kontrolny (JPK-FA)")
                                                 : QStringLiteral("Jednolity Plik Kontrolny (JPK-V7M/K)"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(kind == TJpkSelectionKind::Fa ? 720 : 800);
    FProxy->setSourceModel(FModel);
    // Compares the model's raw values rather than the displayed text, so that amounts and dates
    // sort by value.
    FProxy->setSortRole(Qt::UserRole);
    FUi->SelectionView->setModel(FProxy);
    FUi->SelectionView->setSortingEnabled(true);
    FUi->SelectionView->horizontalHeader()->setSortIndicatorShown(true);
    ConfirmEmptySelection = [this] {
        return Velmocommons::ConfirmMsg(Velmocommons::ToStdString(
            JpkText(FSection, "NoSelectionPrompt",
                    "Nie zaznaczono żadnego dokumentu. Czy na pewno utworzyć \"pusty\" JPK?")));
    };
    connect(FUi->BCheckAll, &QPushButton::clicked, this, [this] { FModel->SetAllTicked(true); });
    connect(FUi->BUncheckAll, &QPushButton::clicked, this, [this] { FModel->SetAllTicked(false); });
    connect(FUi->BNext, &QPushButton::clicked, this, &TJpkSelectWnd::Next);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TJpkSelectWnd::~TJpkSelectWnd() = default;

void TJpkSelectWnd::RunQuery(const TJpkSelectionRequest& request)
{
    // The model points into FQuery.result, so it must let go before Reset and the new query change
    // those rows under the view.
    FModel->Clear();
    FQuery.Reset();
    FQuery.SetQueryId(Protocol::Code(FKind == TJpkSelectionKind::Fa ? TPredefinedQuery::JpkFaInvoices
                                                                      : TPredefinedQuery::JpkV7Invoices));
    const std::vector<std::string> parameters = JpkSelectionParameters(FKind, request);
    // Passed by address, so the vector is a named local that stays alive through the query below.
    FQuery.SetParameters(&parameters);
    // One request, hence not abortable. If it throws, the list stays empty because the model was
    // cleared above.
    RunUnderProgress(parentWidget(), JpkText(FSection, "QueryProgress", "Wyszukiwanie dokumentów..."), false,
                     [this](Velmocommons::TProgressWnd&) { Clientcommons::TObjectStore(FConnection).Select(FQuery); });
    FModel->Fill(FQuery.result, JpkHiddenColumns(request.DateType));
    // Column -1 means unsorted: a sort left from an earlier query is dropped and the rows start in
    // the order the query gave.
    FUi->SelectionView->sortByColumn(-1, Qt::AscendingOrder);
    FProxy->sort(-1);
    SizeColumns();
}

// The kind given to the constructor decides the query; the argument here is not read. A cancelled
// window gives nullopt, whereas accepting without ticks gives a value with no rows.
std::optional<TJpkChosenDocuments> TJpkSelectWnd::Choose(TJpkSelectionKind, const TJpkSelectionRequest& request)
{
    RunQuery(request);
    FModel->SetAllTicked(true);
    const bool accepted = exec() == Accepted;
    if (!accepted)
        return std::nullopt;
    return FillInvoicesList();
}

TJpkChosenDocuments TJpkSelectWnd::FillInvoicesList() const
{
    TJpkChosenDocuments chosen;
    // Result dereferences the model's pointer, so a query must have filled the model before this
    // is called.
    const Datacore::TSelectResult& result = FModel->Result();
    const int id = result.IndexOfColumn(JpkColumn::DocumentId);
    const int type = result.IndexOfColumn(JpkColumn::DocumentType);
    const int number = result.IndexOfColumn(JpkColumn::Number);
    const int receipt = result.IndexOfColumn(JpkColumn::FiscalReceipt);
    // Tested before the columns, so a choice of no documents is not reported as missing columns.
    if (FModel->TickedCount() == 0)
        return chosen;
    // Id and type are needed for both kinds, the receipt flag only for V7. The number is optional
    // and stays at its default when its column is absent.
    if (id < 0 || type < 0 || (FKind == TJpkSelectionKind::V7 && receipt < 0)) {
        chosen.ColumnsMissing = true;
        return chosen;
    }
    for (int row = 0; row < FProxy->rowCount(); ++row) {
        // Ticks and records are indexed by source row, so the shown row is mapped back first. With
        // three rows in reverse order, shown row 0 is source row 2.
        const int source = FProxy->mapToSource(FProxy->index(row, 0)).row();
        if (!FModel->IsTicked(source))
            continue;
        const Datacore::TSelectRecord& record = *result.GetRecord(source);
        TJpkChosenDocument document;
        document.TypeId = record.GetField(type)->AsUnsigned();
        document.Id = record.GetField(id)->AsUnsigned();
        if (number >= 0)
            document.Number = record.GetField(number)->AsUtf8();
        document.FiscalReceipt = receipt >= 0 && record.GetField(receipt)->AsBoolean();
        chosen.Rows.push_back(std::move(document));
    }
    return chosen;
}

void TJpkSelectWnd::Next()
{
    // The question is asked only when nothing is ticked; a refusal leaves the window open with its
    // list unchanged.
    if (FModel->TickedCount() == 0 && !ConfirmEmptySelection())
        return;
    accept();
}

void TJpkSelectWnd::resizeEvent(QResizeEvent* event)
{
    TBaseForm::resizeEvent(event);
    // The list takes its new width once the layout has run.
    QTimer::singleShot(0, this, &TJpkSelectWnd::SizeColumns);
}

void TJpkSelectWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Deferred for the same reason as in resizeEvent. With this as the context object, Qt drops
    // the call if the window is destroyed first.
    QTimer::singleShot(0, this, &TJpkSelectWnd::SizeColumns);
}

void TJpkSelectWnd::SizeColumns()
{
    // Shares belong to columns by position, so widths are left alone while the counts differ, as
    // they do before a query, when the model has no columns.
    const auto shares = JpkColumnShares(FKind);
    if (FModel->columnCount() != static_cast<int>(shares.size()))
        return;
    // No column narrower than its caption or its widest cell: the list scrolls rather than cut them.
    const QAbstractItemView& view = *FUi->SelectionView;
    const QHeaderView& header = *FUi->SelectionView->horizontalHeader();
    std::vector<int> minimums;
    for (int column = 0; column < static_cast<int>(shares.size()); ++column)
        minimums.push_back(std::max(header.sectionSizeHint(column), view.sizeHintForColumn(column)));
    // The viewport's width leaves out the frame and a visible vertical scroll bar, so it is the
    // room the columns really have.
    const auto widths = Velmocommons::WidthsWithMinimums(shares, minimums, FUi->SelectionView->viewport()->width());
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        FUi->SelectionView->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
}

} // namespace Clientjpk
