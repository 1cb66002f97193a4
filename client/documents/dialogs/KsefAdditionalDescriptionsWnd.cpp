/*
 * Edits a list of descriptions in place and keeps a copy so that the edits can be undone. The
 * caller sets the list, mode and type filter, then calls LoadToControls, which takes the copy and
 * fills the frame and the print switch. Accepting runs StoreControls through done; after Cancel
 * the caller has to call Revert, as done leaves the edited list as it is. The print switch is
 * written only by a successful StoreControls, so the copy does not cover it.
 */
#include "client/documents/dialogs/KsefAdditionalDescriptionsWnd.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/documents/dialogs/KsefAdditionalDescriptionsPickupWnd.h"
#include "client/documents/itemframes/KsefAdditionalDescriptionsFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

QLabel* NoticeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

// Finds the print flag of the invoice that owns the list. Null without a list, an invoice or its
// basic data; the callers then load the switch as off and store nothing.
Datacore::TBooleanProperty* InvoiceRenderFlag(const Gxdataspace::TKsefAdditionalDescriptionsList* list)
{
    Gxdataspace::TBasicInvoice* invoice = list != nullptr ? list->GetInvoice() : nullptr;
    if (invoice == nullptr || invoice->GetBasicInvoiceData() == nullptr)
        return nullptr;
    return &invoice->GetBasicInvoiceData()->Prop<"render_ksef_additional_descriptions">();
}

} // namespace

TKsefAdditionalDescriptionsWnd::TKsefAdditionalDescriptionsWnd(QWidget* parent)
    : TBaseForm("KsefAdditionalDescriptionsWnd", parent)
    , KsefAdditionalDescriptionsFrame(new TKsefAdditionalDescriptionsFrame(this))
    , LRestrictionsNotice(NoticeLabel(this, "LRestrictionsNotice"))
    , LDefaultNotice(NoticeLabel(this, "LDefaultNotice"))
    , CBRenderKsefAdditionalDescriptions(new QCheckBox(this))
    , BOK(Velmocommons::PushButton(this, "BOK", "OK"))
    , BCancel(Velmocommons::PushButton(this, "BCancel", "Anuluj"))
    , PickupWnd(new TKsefAdditionalDescriptionsPickupWnd(this))
{
    setObjectName(QStringLiteral("KsefAdditionalDescriptionsWnd"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FDynamicPopup = true;
    CBRenderKsefAdditionalDescriptions->setObjectName(QStringLiteral("CBRenderKsefAdditionalDescriptions"));
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CBRenderKsefAdditionalDescriptions);
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KsefAdditionalDescriptionsFrame, 1);
    layout->addWidget(LRestrictionsNotice);
    layout->addWidget(LDefaultNotice);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    resize(640, 420);

    KsefAdditionalDescriptionsFrame->OnDictionary = [this](TKsefAdditionalDescriptionsFrame& frame) {
        CopyFromDictionary(frame);
    };
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsefAdditionalDescriptionsWnd::~TKsefAdditionalDescriptionsWnd() = default;

void TKsefAdditionalDescriptionsWnd::MakeBackup()
{
    // The old copy goes first, even without a list, so that RestoreBackup cannot put an earlier
    // list's rows into a later one.
    FreeBackup();
    if (FList == nullptr)
        return;
    FBackup = std::make_unique<Gxdataspace::TKsefAdditionalDescriptionsList>();
    FBackup->Assign(*FList, false);
}

void TKsefAdditionalDescriptionsWnd::FreeBackup()
{
    FBackup.reset();
}

// Needs the list that MakeBackup copied: after SetList, LoadToControls must run first, or the copy
// of the previous list would overwrite the new one. The copy is kept, so the same state can be
// restored again.
void TKsefAdditionalDescriptionsWnd::RestoreBackup()
{
    if (FBackup == nullptr || FList == nullptr)
        return;
    FList->Assign(*FBackup, false);
    // The rows pointed at the objects the copy replaced.
    KsefAdditionalDescriptionsFrame->ReloadItems();
}

bool TKsefAdditionalDescriptionsWnd::StoreControls()
{
    // Rows are checked before the switch is written, so a refused row leaves the stored flag as it
    // was.
    if (!KsefAdditionalDescriptionsFrame->ValidateItems(true))
        return false;
    const bool render = CBRenderKsefAdditionalDescriptions->isChecked();
    if (FTemplatesMode) {
        Companysettings::Settings().RenderKsefAdditionalDescriptions = render;
    } else if (Datacore::TBooleanProperty* flag = InvoiceRenderFlag(FList)) {
        flag->SetValue(render);
    }
    return true;
}

void TKsefAdditionalDescriptionsWnd::LoadToControls()
{
    // Copied before the frame gets the list, so the copy holds the state from before the edits.
    MakeBackup();
    TKsefAdditionalDescriptionsFrame& frame = *KsefAdditionalDescriptionsFrame;
    frame.SetMode(FTemplatesMode ? TKsefDescriptionsMode::Templates : TKsefDescriptionsMode::Invoice);
    frame.SetInvoiceTypeFilter(FFilter);
    frame.SetObjectList(FList);
    frame.RefreshItems();
    bool render = false;
    if (FTemplatesMode) {
        render = Companysettings::Settings().RenderKsefAdditionalDescriptions;
    } else if (const Datacore::TBooleanProperty* flag = InvoiceRenderFlag(FList)) {
        render = flag->GetValue();
    }
    CBRenderKsefAdditionalDescriptions->setChecked(render);
}

void TKsefAdditionalDescriptionsWnd::Revert()
{
    RestoreBackup();
}

// Accept, reject and the title bar's close button all end here. Returning without the base call
// keeps the dialog open with its edits; a reject skips the check, so unfinished rows do not hinder
// Cancel.
void TKsefAdditionalDescriptionsWnd::done(int result)
{
    if (result == Accepted && !StoreControls())
        return;
    TBaseForm::done(result);
}

void TKsefAdditionalDescriptionsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    KsefAdditionalDescriptionsFrame->Rearrange();
}

void TKsefAdditionalDescriptionsWnd::CopyFromDictionary(TKsefAdditionalDescriptionsFrame& frame)
{
    Gxdataspace::TKsefAdditionalDescriptionsList* list = frame.Descriptions();
    if (list == nullptr)
        return;
    PickupWnd->InitializeDynamicPopup(this);
    // Its destructor undoes InitializeDynamicPopup on every way out, the early return after Cancel
    // included.
    struct TRelease
    {
        TKsefAdditionalDescriptionsPickupWnd& window;
        ~TRelease() { window.UninitializeDynamicPopup(); }
    } release{*PickupWnd};
    // The filter goes first, because LoadTemplates passes it to the pick-up frame before building
    // the rows.
    PickupWnd->SetInvoiceTypeFilter(frame.InvoiceTypeFilter());
    PickupWnd->LoadTemplates();
    if (PickupWnd->exec() != QDialog::Accepted)
        return;
    // The result is ignored: a refused row does not stop the copying, and StoreControls checks the
    // rows again on OK.
    frame.ValidateItems(false);
    TKsefAdditionalDescriptionsFrame& pickup = *PickupWnd->KsefAdditionalDescriptionsFrame;
    Listcontrols::TSmartListItem* last = nullptr;
    for (int row = 0; row < pickup.GetCheckedCount(); ++row) {
        const auto* picked = dynamic_cast<const Gxdataspace::TKsefAdditionalDescription*>(pickup.GetObjectAt(row));
        if (picked == nullptr)
            continue;
        // AddUnique gives null for a description the list already has, and that one gets no row.
        // With three picked and one of them already present, two rows are added.
        if (Gxdataspace::TKsefAdditionalDescription* added = list->AddUnique(*picked)) {
            frame.AddObject(*added);
            last = frame.ListView().Items().Count() > 0
                       ? &frame.ListView().Items().GetItems(frame.ListView().Items().Count() - 1)
                       : nullptr;
        }
    }
    // Scrolls once, after the loop, to the last added row; nothing moves when every pick was a
    // duplicate.
    if (last != nullptr)
        last->ScrollIntoView();
}

} // namespace Clientdocuments
