/*
 * Sets up a period list window for picking invoices from constant tables of filters, commands and
 * query settings, which the constructor passes to the base class. MakeOwnPart supplies the scope
 * choice, and QueryParameters joins its value to the period bounds for the query. A change of
 * scope is reported through ChoiceChanged, and typed VAT numbers are stripped to their plain form
 * before they filter.
 */
#include "client/sales/chains/InvoiceChainPickWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/sales/frames/documents/InvoiceScopeFrame.h"
#include "client/sales/rules/InvoiceChainRules.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/InvoiceListViews.h"
#include "shared/schema/CoreSchemaTables.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace Clientsales {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

constexpr std::uint32_t IssueDateColumn = Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">();
constexpr std::uint32_t CustomerColumn = Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">();
constexpr std::uint32_t VatNumberColumn = Fieldnames::ComputedFieldId<"customer_vat_number">();
constexpr std::uint32_t ObjectTypeColumn = Kvschema::ColumnId(Kvschema::Core::Objects, "objtype");

// These names tie several places together: the top panel's table below, the TextFilter lookups and
// the comparison in MakeOwnPart. A renamed filter has to change in all of them.
constexpr Velmocommons::TListFilter ChainPickFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", CustomerColumn, 1},
    {TListFilterKind::Text, "VatNumberFilter", VatNumberColumn, 1},
    {TListFilterKind::Own, "InvoiceScopeFrame"},
};
constexpr auto ChainPickCommands = Rows::Table(
    Rows::PanelOf("Panel1", "Top", {"PeriodFilter", "CustomerFilter", "VatNumberFilter",
                                    "InvoiceScopeFrame"}),
    Rows::Panel("Panel2", "Bottom"),
    Rows::Gap("Panel2"),
    Rows::Button("BPick", "Panel2", "APick", true),
    Rows::Button("BCancel", "Panel2", "ACancel")
);
constexpr Velmocommons::TQueryPeriod ChainPickPeriod{
    .documents = Clientcommons::TDocumentsList::Invoices,
    .dateColumn = IssueDateColumn,
};
constexpr Velmocommons::TListWindowSpec ChainPickSpec{
    .Name = "InvoiceChainPickWnd",
    .Section = "INVOICECHAINPICKWND",
    .View = Protocol::InvoicePickViews[0],
    .Filters = ChainPickFilters,
    .Commands = ChainPickCommands,
    .Pick = true,
    .AlignByType = true,
    .NavyText = true,
};

} // namespace

TInvoiceChainPickWnd::TInvoiceChainPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TPeriodListWindow(ChainPickSpec, ChainPickPeriod, connection, nullptr, parent)
{
    // The rows hold invoices of several types, so the frame is told which column carries the type
    // of each.
    Frame().TypeColumn = ObjectTypeColumn;
    // One entry per column of the view, sized from the specification so that it follows a change
    // of the view.
    Frame().ColumnDecimals.assign(Spec().View.Columns.size(), 2);
    // Only the view's columns show, whatever else the all-kinds query returns.
    ShowOnlyViewColumns([this]() -> const Protocol::TListView& { return Spec().View; });
    setMinimumSize(760, 380);
    // Called from this constructor rather than the base's, so that virtual calls made while
    // building can reach this class's MakeOwnPart. The filter looked up below has to be built
    // first.
    Build();
    if (Listcontrols::TListAutoSearchFilterWnd* vat = TextFilter("VatNumberFilter")) {
        // textEdited reports the user's typing but not a setText from code, which suits a handler
        // that rewrites the field itself.
        connect(vat->ValueEdit(), &QLineEdit::textEdited, this,
                [this](const QString& text) { Velmocommons::RunGuarded([&] { NormalizeVatNumber(text); }); });
    }
}

// Makes the label and scope choice as one widget owned by the panel through Qt's parent chain.
// FScopeFrame and FScopeLabel are plain pointers into it and stay null until this has run.
QWidget* TInvoiceChainPickWnd::MakeOwnPart(std::string_view name, QWidget& panel)
{
    if (name == "InvoiceScopeFrame") {
        auto* part = new QWidget(&panel);
        auto* row = new QHBoxLayout(part);
        row->setContentsMargins(0, 0, 0, 0);
        FScopeLabel = new QLabel(part);
        FScopeLabel->setObjectName(QStringLiteral("LInvoiceScope"));
        FScopeFrame = new TInvoiceScopeFrame(part);
        FScopeFrame->setObjectName(QStringLiteral("InvoiceScopeFrame"));
        FScopeFrame->OnChange = [this](Velmocommons::TStaticDictionaryListFrame&) { ChoiceChanged(); };
        // The buddy lets a mnemonic in the label's text move the focus to the combo box.
        FScopeLabel->setBuddy(&FScopeFrame->CBDictionary());
        row->addWidget(FScopeLabel);
        row->addWidget(FScopeFrame);
        return part;
    }
    // Other own parts, such as PeriodFilter, are left to the base class.
    return TPeriodListWindow::MakeOwnPart(name, panel);
}

void TInvoiceChainPickWnd::OnShellLoaded()
{
    TPeriodListWindow::OnShellLoaded();
    // Both pointers are set together in MakeOwnPart, so testing one covers the other.
    if (FScopeFrame != nullptr) {
        FScopeFrame->Rebuild(true);
        FScopeLabel->setText(Text("LInvoiceScope"));
    }
}

void TInvoiceChainPickWnd::ResetChoices()
{
    // Puts the scope back to down payments, dropping whatever was chosen in an earlier use of this
    // window.
    FScopeFrame->SelectValue(static_cast<std::int32_t>(ChainPickScope));
}

std::vector<std::string> TInvoiceChainPickWnd::QueryParameters(std::string from, std::string to) const
{
    // The clamp comes before the conversion to unsigned: a selected value of -1 would otherwise
    // become 4294967295, while here it becomes 0.
    return ChainPickParameters(from, to, static_cast<unsigned>(std::max(0, FScopeFrame->GetSelectedValue())));
}

// Turns what was typed into the form used for filtering: "777-123-45-67" becomes "7771234567".
void TInvoiceChainPickWnd::NormalizeVatNumber(const QString& text)
{
    const QString plain = Velmocommons::ToQString(VatNumberFilterText(Velmocommons::ToStdString(text)));
    // Text that is already plain is left alone, so ordinary digits do not cause the field to be
    // rewritten at each keystroke.
    if (plain != text) {
        // The lookup needs no null test here, because the handler is connected only when the
        // filter was found.
        TextFilter("VatNumberFilter")->SelectValue(plain);
    }
}

} // namespace Clientsales
