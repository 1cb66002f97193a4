/*
 * Takes the pages of a settings window through loading, checking and saving. One index ties three
 * containers together: row i of PagesList, entry i of FPages and widget i of ContentPanel belong
 * to the same page, so AddPage and DestroyPages change all three. A new selection goes through
 * ShowSelected, which brings up the matching widget and title. Showing the window runs LoadPages;
 * OK runs ApplyPages, which checks the pages before it saves the first one.
 */
#include "client/framework/settings/AppSettingsWndBase.h"

#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/settings/AppSettingsFrame.h"
#include "client/framework/windows/WaitCursor.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

TAppSettingsWndBase::TAppSettingsWndBase(std::string section, QWidget* parent)
    : TBaseForm(std::move(section), parent)
    , PagesList(new QListWidget(this))
    , ContentPanel(new QStackedWidget(this))
    , TitlePanel(new QLabel(this))
    , LeadPanel(new QLabel(this))
    , Panel1(new QFrame(this))
    , BOK(new QPushButton(Panel1))
    , BCancel(new QPushButton(Panel1))
{
    PagesList->setObjectName(QStringLiteral("PagesList"));
    ContentPanel->setObjectName(QStringLiteral("ContentPanel"));
    TitlePanel->setObjectName(QStringLiteral("TitlePanel"));
    LeadPanel->setObjectName(QStringLiteral("LeadPanel"));
    LeadPanel->setWordWrap(true);
    // An explicit hide outlasts the showing of the window, so no empty strip appears until SetLead
    // gets a text.
    LeadPanel->hide();
    Panel1->setObjectName(QStringLiteral("Panel1"));
    BOK->setObjectName(QStringLiteral("BOK"));
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BOK->setText(QStringLiteral("OK"));
    BCancel->setText(QStringLiteral("Anuluj"));
    BOK->setDefault(true);
    BOK->setAutoDefault(false);
    // Without autoDefault, Cancel does not become the default button when it gets the focus, so
    // Enter keeps meaning OK.
    BCancel->setAutoDefault(false);

    PagesList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wide enough for the longest caption of the pages, not more.
    PagesList->setFixedWidth(PagesList->fontMetrics().averageCharWidth() * 24);
    QFont title = TitlePanel->font();
    title.setBold(true);
    // Relative to the label's own font: 10 points become 12.
    title.setPointSizeF(title.pointSizeF() * 1.2);
    TitlePanel->setFont(title);
    TitlePanel->setFrameShape(QFrame::StyledPanel);
    TitlePanel->setAutoFillBackground(true);
    TitlePanel->setBackgroundRole(QPalette::Base);
    TitlePanel->setMargin(6);

    auto* right = new QVBoxLayout;
    right->addWidget(TitlePanel);
    right->addWidget(ContentPanel, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(PagesList);
    top->addLayout(right, 1);
    auto* buttons = new QDialogButtonBox(Panel1);
    // The box puts the buttons in the platform's order. Its accepted and rejected signals stay
    // unconnected, since the clicks are connected below.
    buttons->addButton(BOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(BCancel, QDialogButtonBox::RejectRole);
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(buttons);
    Panel1->setFrameShape(QFrame::NoFrame);
    auto* body = new QVBoxLayout(this);
    body->addWidget(LeadPanel);
    body->addLayout(top, 1);
    body->addWidget(Panel1);

    connect(PagesList, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FUpdating) {
            ShowSelected();
        }
    });
    // The call is virtual, so a derived window's own ApplyPages runs here too.
    connect(BOK, &QPushButton::clicked, this, [this] { ApplyPages(); });
    connect(BCancel, &QPushButton::clicked, this, &TAppSettingsWndBase::reject);
}

TAppSettingsFrame* TAppSettingsWndBase::GetSelectedPage() const
{
    const QList<QListWidgetItem*> selected = PagesList->selectedItems();
    return selected.isEmpty() ? nullptr : GetPage(PagesList->row(selected.front()));
}

void TAppSettingsWndBase::SelectPage(TAppSettingsFrame* page)
{
    const auto found = std::find(FPages.begin(), FPages.end(), page);
    if (found == FPages.end()) {
        return;
    }
    // The moment without a selection is harmless: ShowSelected returns when no page is selected.
    PagesList->clearSelection();
    QListWidgetItem* item = PagesList->item(static_cast<int>(found - FPages.begin()));
    item->setSelected(true);
    PagesList->setCurrentItem(item);
    ShowSelected();
}

TAppSettingsFrame* TAppSettingsWndBase::GetPage(int index) const
{
    // With three pages, 0 to 2 give a page, while -1 and 3 give null. The lower bound is tested
    // before the cast, which would turn -1 into a huge index.
    return index >= 0 && index < GetPageCount() ? FPages[static_cast<std::size_t>(index)] : nullptr;
}

void TAppSettingsWndBase::OnShellLoaded()
{
    for (std::size_t i = 0; i < FPages.size(); ++i) {
        // Each page has a section of its own, so it is translated separately, and before its
        // caption is read for the list.
        GTL_UpdateMe(*FPages[i]);
        if (QListWidgetItem* item = PagesList->item(static_cast<int>(i))) {
            item->setText(FPages[i]->Caption());
        }
    }
    // The selection does not change here, so ShowSelected does not run and the title needs its new
    // text directly.
    if (const TAppSettingsFrame* page = GetSelectedPage()) {
        TitlePanel->setText(page->Caption());
    }
}

void TAppSettingsWndBase::SetLead(const QString& text)
{
    LeadPanel->setText(text);
    LeadPanel->setVisible(!text.isEmpty());
}

void TAppSettingsWndBase::AddPage(TAppSettingsFrame* page, bool selected)
{
    // Long pages scroll rather than stretch the window.
    auto* scroll = new QScrollArea(ContentPanel);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The area takes ownership of the page, so deleting the area later deletes the page as well.
    scroll->setWidget(page);
    // The area only scrolls: as a Tab stop of its own it showed nothing, between Cancel and the
    // page's first field.
    scroll->setFocusPolicy(Qt::NoFocus);
    ContentPanel->addWidget(scroll);
    // Made after the buttons, a page came after them in the tab order: the page list, the shown
    // page, OK and Cancel.
    FollowInTabOrder(PagesList, scroll);
    // The page must be in FPages and in ContentPanel before its row can be selected: selecting
    // calls ShowSelected at once, which looks the row up in both.
    FPages.push_back(page);
    GTL_UpdateMe(*page);
    auto* item = new QListWidgetItem(page->Caption(), PagesList);
    item->setSelected(selected);
}

void TAppSettingsWndBase::DestroyPages()
{
    // Selection changes are ignored while the list empties, because its rows no longer match
    // FPages.
    FUpdating = true;
    PagesList->clear();
    FUpdating = false;
    while (ContentPanel->count() > 0) {
        QWidget* scroll = ContentPanel->widget(0);
        // Removing only takes the area out of the stack and does not destroy it, hence the delete,
        // which takes the page along.
        ContentPanel->removeWidget(scroll);
        delete scroll;
    }
    FPages.clear();
    TitlePanel->clear();
}

bool TAppSettingsWndBase::ValidatePages()
{
    for (TAppSettingsFrame* page : FPages) {
        if (!page->ValidatePage()) {
            SelectPage(page);
            return false;
        }
    }
    return true;
}

void TAppSettingsWndBase::ApplyPages()
{
    const TWaitCursor wait;
    // Checking is a complete pass of its own, so a refusal by the last page still leaves the first
    // one unsaved. Without a settings object nothing is checked and the window stays open.
    if (Settings == nullptr || !ValidatePages()) {
        return;
    }
    for (TAppSettingsFrame* page : FPages) {
        page->SaveToSettings(*Settings);
    }
    // Reached only when every save returned; an exception from a page leaves the window open.
    accept();
}

void TAppSettingsWndBase::LoadPages()
{
    // Read before loading, so the page the user last had open comes back at the next showing.
    TAppSettingsFrame* remembered = GetSelectedPage();
    if (Settings != nullptr) {
        for (TAppSettingsFrame* page : FPages) {
            page->LoadFromSettings(*Settings);
        }
    }
    if (remembered != nullptr) {
        SelectPage(remembered);
    } else if (!FPages.empty()) {
        SelectPage(FPages.front());
    }
}

void TAppSettingsWndBase::showEvent(QShowEvent* event)
{
    // Before the base's handling, so the pages already hold their values by then.
    LoadPages();
    TBaseForm::showEvent(event);
}

void TAppSettingsWndBase::ShowSelected()
{
    TAppSettingsFrame* page = GetSelectedPage();
    if (page == nullptr) {
        return;
    }
    // The page's place in FPages is also its place in the stack: the third page gives 2. It came
    // from FPages through GetPage, so the search finds it.
    const auto index = std::find(FPages.begin(), FPages.end(), page) - FPages.begin();
    ContentPanel->setCurrentIndex(static_cast<int>(index));
    TitlePanel->setText(page->Caption());
}

} // namespace Velmocommons
