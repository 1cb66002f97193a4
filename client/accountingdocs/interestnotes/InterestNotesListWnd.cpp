#include "client/accountingdocs/interestnotes/InterestNotesListWnd.h"

#include "client/accountingdocs/vindication/VindicationListPrinting.h"
#include "client/accountingdocs/vindication/VindicationPrintouts.h"
#include "client/framework/printranges/windows/PrintRangeWnd.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/VindicationListViews.h"

namespace Clientaccountingdocs {

namespace {

namespace Rows = Velmocommons::ListCommands;
using Velmocommons::TListFilterKind;

const TPayableNotesKind InterestNotes{
    Protocol::TDocumentKind::InterestNote,
    {Clientcommons::TDocumentsList::InterestNotes,
     Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">()},
    Fieldnames::ComputedFieldId<"interestnote_paid_amount">(),
    Fieldnames::ComputedFieldId<"interestnote_remaining_amount">(),
    Fieldnames::ColumnId<Gxdataspace::TInterestNoteData, "store_payment_information">(),
    Fieldnames::ComputedFieldId<"interestnote_currency">(),
};

constexpr Velmocommons::TListFilter InterestNotesListFilters[] = {
    {TListFilterKind::Own, "PeriodFilter"},
    {TListFilterKind::Own, "AdvancedPeriodFilter"},
    {TListFilterKind::Text, "CustomerFilter", Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(), 2},
    {TListFilterKind::Text, "VatNumberFilter", Fieldnames::ComputedFieldId<"customer_vat_number">(), 1},
    {TListFilterKind::Search, "SearchPanel"},
};
constexpr auto InterestNotesListCommands = Rows::Table(
    Rows::OwnAction("ANew"),
    Rows::OwnAction("AClone"),
    Rows::OwnAction("AMakeFullyPaid"),
    Rows::OwnAction("APrintDocs"),
    Rows::OwnAction("AAdvancedPrintDocs"),
    Rows::OwnAction("AView"),
    Rows::PanelOf("AdvancedFiltersPanel", "Left", {"AdvancedPeriodFilter"}),
    Rows::PanelOf("FiltersPanel", "Top", {"PeriodFilter", "CustomerFilter", "VatNumberFilter"}),
    Rows::CaptionedButton("BView", "FiltersPanel", "AView"),
    Rows::MenuOf("PopupMenu", {"AOpen", "AClone", "-", "AMakeFullyPaid", "-", "ASelectAll", "ADelete", "-"}),
    Rows::Panel("Panel1", "Bottom"),
    Rows::MenuButton("BMenu", "Panel1", "PopupMenu"),
    Rows::Button("BNew", "Panel1", "ANew"),
    Rows::Put("SearchPanel", "Panel1"),
    Rows::Gap("Panel1"),
    Rows::Button("BRefresh", "Panel1", "ARefresh"),
    Rows::CaptionedButton("BClose", "Panel1", "AClose")
);
// The advanced view's header filters leave out the columns the side panel and the bar filter, and
// the amounts.
constexpr std::uint32_t InterestNotesUnfilteredColumns[] = {
    Fieldnames::ColumnId<Gxdataspace::TCustomer, "name">(),
    Fieldnames::ComputedFieldId<"customer_vat_number">(),
    Fieldnames::ColumnId<Gxdataspace::TBasicDocumentData, "date_of_issue">(),
    Fieldnames::ComputedFieldId<"interestnote_amount">(),
    Fieldnames::ComputedFieldId<"interestnote_paid_amount">(),
    Fieldnames::ComputedFieldId<"interestnote_remaining_amount">(),
    Fieldnames::ListColumnId<"OBJECTSHISTORY_LAST_CHANGE">(),
};
constexpr Velmocommons::TListWindowSpec InterestNotesListSpec{
    .Name = "InterestNotesListWnd",
    .Section = "INTERESTNOTESLISTWND",
    .View = Protocol::InterestNoteListView,
    .Filters = InterestNotesListFilters,
    .Commands = InterestNotesListCommands,
    .HeaderFilters = true,
    .UnfilteredColumns = InterestNotesUnfilteredColumns,
    .AlignByType = true,
    .NavyText = true,
    .SidePanel = true,
    .OwnNewCommands = true,
};

} // namespace

TInterestNotesListWnd::TInterestNotesListWnd(Clientcommons::TServerConnection& connection,
                                             Companysettings::TMySettings& settings,
                                             Velmocommons::TObjectEditor* editor, QWidget* parent)
    : TPayableNotesListWnd(InterestNotesListSpec, InterestNotes, connection, settings, editor, parent),
      FPrinting(std::make_unique<TVindicationListPrinting>(
          *this,
          [&settings](Datacore::TBasicDataObject& document, std::vector<std::string>& markup) {
              if (const auto* note = dynamic_cast<const Gxdataspace::TInterestNote*>(&document))
                  WriteInterestNotePrintout(*note, settings, markup);
          },
          new Velmocommons::TPrintInterestNotesWnd(this)))
{
    OnShellLoaded();
}

TInterestNotesListWnd::~TInterestNotesListWnd() = default;

void TInterestNotesListWnd::OnShellLoaded()
{
    TPayableNotesListWnd::OnShellLoaded();
    if (FPrinting != nullptr)
        FPrinting->ApplyTexts();
}

void TInterestNotesListWnd::UpdateActions()
{
    TPayableNotesListWnd::UpdateActions();
    if (FPrinting != nullptr)
        FPrinting->UpdateActions();
}

int TInterestNotesListWnd::PrintDocuments()
{
    return FPrinting->PrintSelected();
}

int TInterestNotesListWnd::PrintDocumentsWithSettings()
{
    return FPrinting->PrintInRange();
}

} // namespace Clientaccountingdocs
