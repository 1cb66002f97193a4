#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/CheckStateImages.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/PickDialogHost.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/VindicationListViews.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t IssueDateColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t DebtorNameColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t CurrencyColumn = Fieldnames::ColumnId<Gxdataspace::TCurrency, "iso">();
constexpr std::uint32_t DebtorVatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t ObjectTypeColumn = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");
constexpr std::uint32_t PaymentInformationColumn =
    Fieldnames::ColumnId<Gxdataspace::TBasicInvoiceData, "store_payment_information">();
constexpr std::uint32_t FiscalReceiptColumn = Fieldnames::ListColumnId<"BASICINVOICE_FISCAL_RECEIPT">();
constexpr std::uint32_t PaidColumn = Fieldnames::ListColumnId<"BASICINVOICE_PAID_AMOUNT">();
constexpr std::uint32_t RemainingColumn = Fieldnames::ListColumnId<"BASICINVOICE_REMAINING_AMOUNT">();
// Every shown column keeps two decimals.
constexpr std::size_t ShownColumns = std::size(Protocol::OverduePickColumns);

const Datacore::TSelectField* FieldOf(const Datacore::TSelectRecord& row, std::uint32_t column)
{
    const Datacore::TSelectResult* result = row.GetOwner();
    return result == nullptr ? nullptr : row.GetField(result->IndexOfColumn(column));
}

bool DrawOverdueCell(QPainter& painter, const QStyleOptionViewItem& cell,
                     const Datacore::TSelectRecord& record, std::uint32_t column)
{
    if (column == FiscalReceiptColumn) {
        const Datacore::TSelectField* field = FieldOf(record, column);
        Velmocommons::DrawCheckStateImage(painter, cell.rect,
                                          field != nullptr && field->AsBoolean()
                                              ? Velmocommons::CheckStateChecked
                                              : Velmocommons::CheckStateUnchecked);
        return true;
    }
    if (column != PaidColumn && column != RemainingColumn)
        return false;
    const Datacore::TSelectField* stored = FieldOf(record, PaymentInformationColumn);
    if (stored == nullptr || stored->AsBoolean())
        return false;
    painter.drawText(cell.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("-"));
    return true;
}

constexpr Velmocommons::TListFilter OverdueFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", DebtorNameColumn, 2},
    {TListFilterKind::Text, "CurrencyFilter", CurrencyColumn, 1},
    {TListFilterKind::Text, "VatNumberFilter", DebtorVatNumberColumn, 1},
    {TListFilterKind::Own, "CBFilterByStatus"},
};
constexpr auto OverdueCommands =
    Rows::Table(Rows::PanelOf("Panel1", "Top",
                              {"PeriodFilter", "CustomerFilter", "CurrencyFilter", "VatNumberFilter",
                               "CBFilterByStatus"}),
                Rows::Panel("Panel2", "Bottom"), Rows::Gap("Panel2"),
                Rows::Button("BPick", "Panel2", "APick", true), Rows::Button("BCancel", "Panel2", "ACancel"));
constexpr Velmocommons::TQueryPeriod OverduePeriod{
    .documents = Clientcommons::TDocumentsList::Invoices,
    .dateColumn = IssueDateColumn,
};
constexpr Velmocommons::TListWindowSpec OverdueSpec{
    .Name = "OverdueInvoicesPickWnd",
    .Section = "OVERDUEINVOICESPICKWND",
    .View = Protocol::OverdueInvoicesPickView,
    .Filters = OverdueFilters,
    .Commands = OverdueCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
    .DrawCell = DrawOverdueCell,
};

} // namespace

TOverdueInvoicesPickWnd::TOverdueInvoicesPickWnd(Clientcommons::TServerConnection& connection,
                                                 QWidget* parent)
    : TPeriodListWindow(OverdueSpec, OverduePeriod, connection, nullptr, parent)
{
    ShowOnlyViewColumns([]() -> const Protocol::TListView& { return Protocol::OverdueInvoicesPickView; });
    Frame().ColumnDecimals.assign(ShownColumns, 2);
    Frame().AddRowFilter(&FDuplicates);
    setMinimumSize(640, 360);
    Build();
    UpdateStatusCaption();
}

TOverdueInvoicesPickWnd::~TOverdueInvoicesPickWnd()
{
    Frame().RemoveRowFilter(&FDuplicates);
}

QWidget* TOverdueInvoicesPickWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "CBFilterByStatus") {
        FStatusBox = new QCheckBox(&panel);
        FStatusBox->setObjectName(QStringLiteral("CBFilterByStatus"));
        FStatusBox->setChecked(true);
        connect(FStatusBox, &QCheckBox::toggled, this, [this] { ChoiceChanged(); });
        return FStatusBox;
    }
    return TPeriodListWindow::MakeOwnPart(name, panel);
}

void TOverdueInvoicesPickWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    UpdateStatusCaption();
}

void TOverdueInvoicesPickWnd::SetMode(TOverduePickMode mode)
{
    FMode = mode;
    UpdateStatusCaption();
}

void TOverdueInvoicesPickWnd::UpdateStatusCaption()
{
    if (FStatusBox != nullptr)
        FStatusBox->setText(Text(OverduePickStatusKey(FMode)));
}

void TOverdueInvoicesPickWnd::SetTextFilter(const char* name, const QString& text)
{
    Listcontrols::TListAutoSearchFilterWnd* filter = TextFilter(name);
    if (filter == nullptr || filter->ValueEdit()->text() == text)
        return;
    filter->SelectValue(text);
}

void TOverdueInvoicesPickWnd::SetVatNumberFilter(const std::string& text)
{
    SetTextFilter("VatNumberFilter", Velmocommons::ToQString(NormalizeVatNumber(text)));
}

void TOverdueInvoicesPickWnd::SetCustomerFilter(const std::string& name)
{
    SetTextFilter("CustomerFilter", Velmocommons::ToQString(name).trimmed());
}

std::vector<std::string> TOverdueInvoicesPickWnd::QueryParameters(std::string from, std::string to) const
{
    return OverduePickParameters(FMode, FStatusBox->isChecked(), from, to);
}

std::vector<TPickedDocument> TOverdueInvoicesPickWnd::PickDocuments(QWidget& caller)
{
    const bool accepted = Velmocommons::ExecListPick(*this, caller, QStringLiteral("OverdueInvoicesPickHost"),
                                                     QSize(1120, 480), QAbstractItemView::ExtendedSelection);
    std::vector<TPickedDocument> picked;
    if (!accepted)
        return picked;
    for (const Datacore::TSelectRecord* record : Frame().SelectedRecords()) {
        const Datacore::TSelectField* key = FieldOf(*record, Protocol::InvoiceListKeyColumn);
        const Datacore::TSelectField* type = FieldOf(*record, ObjectTypeColumn);
        if (key == nullptr || type == nullptr)
            continue;
        TPickedDocument document;
        document.id = key->AsUnsigned();
        document.objectType = static_cast<std::uint16_t>(type->AsUnsigned());
        const Datacore::TSelectField* stored = FieldOf(*record, PaymentInformationColumn);
        const Datacore::TSelectField* remaining = FieldOf(*record, RemainingColumn);
        if (stored != nullptr && stored->AsBoolean() && remaining != nullptr)
            document.remaining = Velmocommons::Currency::FromDouble(remaining->AsFloat());
        picked.push_back(document);
    }
    return picked;
}

} // namespace Clientaccountingdocs
