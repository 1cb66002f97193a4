/*
 * Shows the invoices of one order in a result grid and offers a button for adding another. The
 * constructor sets up the grid's query, columns and cell hooks, then places it in the form. The
 * owner sets the order id and calls Reload, which passes the id to the query, runs it and brings
 * the add button up to date. The grid works on the frame's own query object, so the parameters set
 * by Reload also serve the refresh button.
 */
#include "client/sales/groups/InvoiceGroupFrame.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/documents/frames/FrameTexts.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "shared/schema/CoreSchemaTables.h"

#include "ui_InvoiceGroupFrame.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace Clientsales {

namespace {

constexpr std::string_view GroupSection = "INVOICEGROUPFRAME";
constexpr std::uint32_t GroupKeyColumn = Fieldnames::ColumnId<Gxdataspace::TBasicInvoice, "id">();
constexpr std::uint32_t GroupTypeColumn = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
constexpr std::uint32_t GroupNumberColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "serial_no">();
constexpr std::uint32_t GroupDuplicateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "duplicate">();

// A duplicate's number reads "number (duplicate)".
QString GroupCellText(const Datacore::TSelectRecord& record, std::uint32_t column, const QString& text)
{
    // Only the number column changes; other cells keep their text.
    if (column != GroupNumberColumn)
        return text;
    // FindFieldBySymbol is called through a const_cast because the record arrives as const. A
    // record without the field, with an empty one or with false there counts as no duplicate and
    // keeps its plain number.
    const Datacore::TSelectField* duplicate =
        const_cast<Datacore::TSelectRecord&>(record).FindFieldBySymbol(GroupDuplicateColumn);
    if (duplicate == nullptr || duplicate->IsEmpty() || !duplicate->AsBoolean())
        return text;
    return text + QStringLiteral(" (") +
           Velmocommons::ToQString(Velmocommons::GTL_LngStr("INVOICEBASEWND", "Duplicate")) + QStringLiteral(")");
}

} // namespace

TInvoiceGroupFrame::TInvoiceGroupFrame(Clientcommons::TServerConnection& connection, QWidget* parent)
    : QWidget(parent), FConnection(connection), FUi(std::make_unique<Ui::TInvoiceGroupFrame>())
{
    setObjectName(QStringLiteral("InvoiceGroupFrame"));
    // The results need the connection, so code makes them; made before the form, they come first in
    // the tab order, and they take the form's place above its buttons.
    FFrame = new Velmocommons::TSelectResultFrame(connection, this);
    FFrame->setObjectName(QStringLiteral("SelectResultFrame"));
    FQuery.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::OrderDocuments));
    FFrame->Query = &FQuery;
    FFrame->KeyColumn = GroupKeyColumn;
    FFrame->TypeColumn = GroupTypeColumn;
    // These columns are hidden but still have to be in the result: the grid uses the first two as
    // type and key, and the duplicate flag is read for the number's text.
    FFrame->HiddenColumns = {GroupTypeColumn, GroupKeyColumn, GroupDuplicateColumn};
    // This has to come before the decimals, which take their count from it: eight widths give
    // eight columns with 2 decimals each.
    FFrame->ColumnLayout = {0.14, 0.14, 0.14, 0.11, 0.11, 0.11, 0.09, 0.14};
    // Amounts as money.
    FFrame->ColumnDecimals.assign(FFrame->ColumnLayout.size(), 2);
    FFrame->AlignByType = true;
    FFrame->SetOnCellText(GroupCellText);
    // The drawing hook builds its text with the same function as the text hook, so the two cannot
    // differ.
    FFrame->SetOnDrawCell([](QPainter& painter, const QStyleOptionViewItem& cell, const Datacore::TSelectRecord& record,
                             std::uint32_t column, const QString& text) {
        const QString shown = GroupCellText(record, column, text);
        // False leaves the cell to the grid's own drawing. Only a duplicate's number gets past
        // this point.
        if (shown == text)
            return false;
        // The background goes first, or it would cover the text.
        if ((cell.state & QStyle::State_Selected) != 0)
            painter.fillRect(cell.rect, cell.palette.highlight());
        // Saving and restoring the painter keeps the pen set here from carrying over to the cells
        // drawn next.
        painter.save();
        painter.setPen(cell.palette.color((cell.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
        // The text keeps 3 pixels clear on each side, so a cell 100 pixels wide leaves 94 for it.
        painter.drawText(cell.rect.adjusted(3, 0, -3, 0), static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), shown);
        painter.restore();
        return true;
    });
    FUi->setupUi(this);
    // The stretch of 1 gives the grid the spare height.
    FUi->FrameLayout->insertWidget(0, FFrame, 1);
    // The click comes from Qt's event loop, which exceptions must not pass through, so a failed
    // query is caught by the guard. Reload has no guard and leaves errors to its caller. The
    // button repeats the query with the parameters of the last Reload, so a new order id has no
    // effect until then.
    connect(FUi->SBRefreshInvoices, &QToolButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { FFrame->RefreshResults(); }); });
    // The handler is looked up at the click, so the owner can set it after construction; without
    // one the click does nothing.
    connect(FUi->BAddNewInvoice, &QPushButton::clicked, this, [this] {
        if (OnAddNewInvoice)
            OnAddNewInvoice(*this);
    });
    ApplyTexts();
    UpdateAddButton();
}

// Defined here because the header only declares the form class, and unique_ptr needs the full type
// to delete it.
TInvoiceGroupFrame::~TInvoiceGroupFrame() = default;

void TInvoiceGroupFrame::ApplyTexts()
{
    Clientdocuments::ApplyFrameTexts(*this, GroupSection);
}

void TInvoiceGroupFrame::SetAddButtonVisible(bool visible)
{
    FAddButtonVisible = visible;
    UpdateAddButton();
}

void TInvoiceGroupFrame::UpdateAddButton()
{
    // Showing and enabling are separate: a user without the right sees the button greyed out if
    // the owner wants it shown.
    FUi->BAddNewInvoice->setVisible(FAddButtonVisible);
    // The user is asked for on each update and not remembered. With nobody logged in the button is
    // disabled, and the check for a value comes before the access question.
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    FUi->BAddNewInvoice->setEnabled(user.has_value() && user->HasDepartmentAccess(Network::TDepartment::Invoicing, true));
}

void TInvoiceGroupFrame::Reload()
{
    // The query takes its parameters as text, so order 42 becomes "42". They are kept in a member
    // because the query is given their address.
    FParameters = {std::to_string(FOrderId)};
    FQuery.SetParameters(&FParameters);
    FFrame->RefreshResults();
    UpdateAddButton();
}

} // namespace Clientsales
