#include "client/accountingdocs/vindication/VindicationRecordsFrame.h"

#include "client/accountingdocs/rules/VindicationRecordCells.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/VindicationDocument.h"

#include <QAbstractButton>
#include <QCollator>
#include <QMenu>

namespace Clientaccountingdocs {

TVindicationRecordsFrame::TVindicationRecordsFrame(const Clientcommons::TItemsFrameSpec& spec,
                                                   const TRecordSortMenu& sortMenu, TOverduePickMode pickMode,
                                                   TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TDeclaredItemsFrame(spec, parent), FSortMenu(sortMenu), FSortPopup(new QMenu(this)), FPickMode(pickMode),
      FPickWindow(pickWindow)
{
    // The sort button opens the menu of the kind's keys.
    QAbstractButton* sort = Button("BSort");
    FSortPopup->setObjectName(QStringLiteral("SortMenu"));
    for (std::size_t entry = 0; entry < FSortMenu.names.size(); ++entry) {
        QAction* action = FSortPopup->addAction(QString());
        action->setObjectName(QString::fromLatin1(FSortMenu.names[entry]));
        connect(action, &QAction::triggered, this,
                [this, entry] { Velmocommons::RunGuarded([this, entry] { SortByEntry(entry); }); });
    }
    connect(sort, &QAbstractButton::clicked, this,
            [this, sort] { Velmocommons::TBaseForm::ShowButtonMenu(sort, FSortPopup); });
}

TVindicationRecordsFrame::~TVindicationRecordsFrame() = default;

Clientcommons::TServerConnection& TVindicationRecordsFrame::PickConnection() const
{
    return FPickWindow.Connection();
}

void TVindicationRecordsFrame::RefreshItems()
{
    TDeclaredItemsFrame::RefreshItems();
    FPickWindow.SetMode(FPickMode);
}

void TVindicationRecordsFrame::RemoveEmptyRows()
{
    for (int row = GetItemCount() - 1; row >= 0; --row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        if (const TObject* record = RowAs<TObject>(item); record != nullptr && RecordLeftEmpty(*record))
            ListView().Items().Delete(item);
    }
    UpdateButtons();
    RowsChanged();
}

Gxdataspace::TVindicationDocument* TVindicationRecordsFrame::Document() const
{
    return Objects() != nullptr ? DocumentOf(*Objects()) : nullptr;
}

Gxdataspace::TBasicDocument* TVindicationRecordsFrame::RemarksDocument() const
{
    return Document();
}

void TVindicationRecordsFrame::PickRows()
{
    if (Document() == nullptr || (OnBeforePick && !OnBeforePick()))
        return;
    FPickWindow.SetMode(FPickMode);
    const std::vector<TPickedDocument> picked = FPickWindow.PickDocuments(*this);
    Velmocommons::TWaitCursor wait;
    Clientcommons::TObjectStore store(FPickWindow.Connection());
    for (const TPickedDocument& document : picked) {
        std::unique_ptr<Datacore::TBasicDataObject> loaded =
            Datacore::CreateDataObject(document.objectType, false);
        auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(loaded.get());
        if (invoice == nullptr)
            continue;
        invoice->SetId(document.id);
        // With its payments, which a single object's load leaves out.
        store.Load(*invoice, Clientcommons::TLoadMode::Read);
        if (OnCheckInvoice && !OnCheckInvoice(*invoice))
            continue;
        for (TObject* record : AddInvoiceRecords(*invoice, document))
            AddItemForObject(*record);
        UpdateAllItems();
        if (OnInvoicePicked && invoice->GetRecipient() != nullptr)
            OnInvoicePicked(*invoice->GetRecipient());
    }
}

void TVindicationRecordsFrame::SortByEntry(std::size_t entry)
{
    if (Document() == nullptr || GetItemCount() < 2 || entry >= FSortMenu.names.size())
        return;
    Velmocommons::TWaitCursor wait;
    ValidateItems(false);
    std::vector<TRecordSortValue> keys;
    for (int row = 0; row < GetItemCount(); ++row) {
        std::optional<TRecordSortValue> key =
            FSortMenu.key(entry, *RowAs<TObject>(ListView().Items().GetItems(row)));
        if (!key)
            return;
        keys.push_back(std::move(*key));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const bool byText = FSortMenu.byText(entry);
    const auto less = [&](const TRecordSortValue& a, const TRecordSortValue& b) {
        return byText ? collator.compare(QString::fromStdString(a.text), QString::fromStdString(b.text)) < 0
                      : a.number < b.number;
    };
    for (const auto& [first, second] : ExchangeSortSwaps(keys, less))
        SwapItems(ListView().Items().GetItems(first), ListView().Items().GetItems(second));
    UpdateButtons();
    RowsChanged();
}

void TVindicationRecordsFrame::UpdateOwnControls()
{
    const Gxdataspace::TVindicationDocument* document = Document();
    Button("BSort")->setEnabled(GetItemCount() >= 2);
    for (std::size_t entry = 0; entry < FSortMenu.names.size(); ++entry) {
        if (auto* action = FSortPopup->findChild<QAction*>(QString::fromLatin1(FSortMenu.names[entry])))
            action->setEnabled(document != nullptr && FSortMenu.offered(entry, *document));
    }
}

void TVindicationRecordsFrame::RowsChanged()
{
    if (OnRecordsChanged)
        OnRecordsChanged();
}

} // namespace Clientaccountingdocs
