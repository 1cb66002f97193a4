#include "client/objectwindows/lists/DeclaredListWindow.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/objectwindows/lists/ListCommands.h"
#include "client/objectwindows/lists/ListReportCommands.h"
#include "client/objectwindows/lists/ListWindowKeys.h"
#include "client/objectwindows/lists/ValueFilterFrames.h"
#include "client/framework/panels/ListSidePanel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/listcontrols/filters/header/FrameFilters.h"
#include "client/listcontrols/filters/rules/ListFilter.h"
#include "client/listcontrols/filters/windows/ListAutoSearchFilterWnd.h"
#include "client/listcontrols/filters/windows/ListSearchFrame.h"
#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Codes.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <vector>

namespace Velmocommons {

namespace {

using Clientcommons::TCommand;
using Clientcommons::TCommandKind;
using Clientcommons::TButtonPopup;

QString ListPartName(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The view's width shares scaled to fill the list together.
std::vector<double> FillingShares(std::span<const Protocol::TListColumnWidth> columns)
{
    std::vector<double> shares;
    for (const Protocol::TListColumnWidth& column : columns) {
        shares.push_back(column.Width);
    }
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares) {
        share /= total;
    }
    return shares;
}

// What the filter compares of its text.
Listcontrols::TListFilterBase::TAdjust ValueAdjust(TValueFilterKeeps keeps)
{
    switch (keeps) {
    case TValueFilterKeeps::LettersAndDigits:
        return [](Listcontrols::TListFilterBase&, QString& value) {
            value = ToQString(StripNonAlphanumericCopy(ToStdString(value)));
        };
    case TValueFilterKeeps::Digits:
        return [](Listcontrols::TListFilterBase&, QString& value) { value = ToQString(DigitsOf(ToStdString(value))); };
    case TValueFilterKeeps::Everything:
        break;
    }
    return {};
}

} // namespace

TDeclaredListWindow::TDeclaredListWindow(const TListWindowSpec& spec, Clientcommons::TServerConnection& connection,
                                         TObjectEditor* editor, QWidget* parent)
    : TObjectListWindowEx(std::string(spec.Name), connection, parent), FSpec(spec),
      FFilters(std::make_unique<Listcontrols::TFrameFilters>(Frame()))
{
    setObjectName(ListPartName(spec.Name));
    EditWnd = editor;
    ObjectTypeId = spec.View.ObjectType;
    PickMode = spec.Pick;
    Query.SetQueryId(Protocol::Code(spec.View.Query));
    FFilters->NoFilterColumns.insert(spec.UnfilteredColumns.begin(), spec.UnfilteredColumns.end());

    TSelectResultFrame& frame = Frame();
    frame.KeyColumn = spec.View.KeyColumn;
    frame.HiddenColumns.insert(spec.View.Hidden.begin(), spec.View.Hidden.end());
    frame.ClientSort = true;
    frame.AlignByType = spec.AlignByType;
    if (!spec.View.Columns.empty()) {
        frame.ColumnLayout = FillingShares(spec.View.Columns);
    }
    if (spec.DrawCell != nullptr) {
        frame.SetOnDrawCell([draw = spec.DrawCell](QPainter& painter, const QStyleOptionViewItem& cell,
                                                   const Datacore::TSelectRecord& record, std::uint32_t column,
                                                   const QString&) { return draw(painter, cell, record, column); });
    }
    if (spec.CountedCaption) {
        frame.OnResultChanged = [this](TSelectResultFrame&) { UpdateCaption(); };
    }
    if (spec.NavyText) {
        QPalette palette = frame.List().palette();
        palette.setColor(QPalette::Text, Qt::darkBlue);
        frame.List().setPalette(palette);
    }
}

TDeclaredListWindow::~TDeclaredListWindow() = default;

QString TDeclaredListWindow::Text(std::string_view key) const
{
    return ToQString(GTL_LngStr(FSpec.Section, key));
}

Listcontrols::TListAutoSearchFilterWnd* TDeclaredListWindow::TextFilter(std::string_view name) const
{
    const auto found = FTextFilters.find(name);
    return found == FTextFilters.end() ? nullptr : found->second;
}

Listcontrols::TListFilterWnd* TDeclaredListWindow::ValueFilter(std::string_view name) const
{
    const auto found = FValueFilters.find(name);
    return found == FValueFilters.end() ? nullptr : found->second;
}

QWidget* TDeclaredListWindow::Part(std::string_view name) const
{
    const auto found = FParts.find(name);
    return found == FParts.end() ? nullptr : found->second;
}

void TDeclaredListWindow::ShowOnlyViewColumns(std::function<const Protocol::TListView&()> view)
{
    Query.OnAfterExecute = [this, view = std::move(view)](Datacore::TSelectQuery&) {
        const Protocol::TListView& shown = view();
        for (int column = 0; column < Query.result.GetColumnCount(); ++column) {
            const std::uint32_t symbol = Query.result.GetColumnSymbol(column);
            if (symbol != shown.KeyColumn && Protocol::IsHiddenListColumn(shown, symbol))
                Frame().HiddenColumns.insert(symbol);
        }
    };
}

QWidget* TDeclaredListWindow::MakeOwnPart(std::string_view, QWidget&)
{
    return nullptr;
}

QMenu* TDeclaredListWindow::MenuNamed(std::string_view name) const
{
    const auto found = FMenus.find(name);
    return found != FMenus.end() ? found->second : nullptr;
}

QAction* TDeclaredListWindow::ActionNamed(std::string_view name) const
{
    return Action(std::string(name).c_str());
}

void TDeclaredListWindow::Build()
{
    if (FSpec.OwnNewCommands) {
        for (QAction* action : {ActionAdd, ActionAddExternal, ActionPick})
            action->setEnabled(false);
    }
    for (const TCommand& row : FSpec.Commands) {
        if (row.Kind == TCommandKind::Action) {
            auto* action = new QAction(this);
            action->setObjectName(ListPartName(row.Name));
            if (!row.Shortcut.empty()) {
                action->setShortcut(QKeySequence(ListPartName(row.Shortcut)));
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(action);
            }
        }
    }
    for (const TCommand& row : FSpec.Commands) {
        if (row.Kind == TCommandKind::Menu) {
            BuildMenu(row);
            if (FPopupMenu == nullptr) {
                FPopupMenu = FMenus.at(std::string(row.Name));
                Frame().SetListPopupMenu(FPopupMenu);
            }
        }
    }
    AddReportMenu();
    std::vector<QWidget*> top;
    std::vector<QWidget*> bottom;
    for (const TCommand& row : FSpec.Commands) {
        if (row.Kind == TCommandKind::ToolBar) {
            (row.Parent == "Top" ? top : row.Parent == "Left" ? FLeftPanels : bottom).push_back(BuildPanel(row));
        }
    }

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(6, 6, 6, 6);
    if (FSpec.SidePanel) {
        FSidePanel = new TListSidePanel(this);
        FSidePanel->setObjectName(QStringLiteral("SidePanelFrame"));
        FSidePanel->FilterPanel = top.empty() ? nullptr : top.front();
        FSidePanel->ResultFrame = &Frame();
        for (const TListFilter& filter : FSpec.Filters) {
            if (filter.Kind == TListFilterKind::Search) {
                FSidePanel->SearchPanel = Part(filter.Name);
            }
        }
        SidePanel = FSidePanel;
        window->addWidget(FSidePanel);
    }
    window->addLayout(layout, 1);
    for (QWidget* panel : top) {
        layout->addWidget(panel);
    }
    if (FLeftPanels.empty()) {
        layout->addWidget(&Frame(), 1);
    } else {
        auto* splitter = new QSplitter(Qt::Horizontal, this);
        splitter->setObjectName(QStringLiteral("Splitter"));
        splitter->setChildrenCollapsible(false);
        for (QWidget* panel : FLeftPanels) {
            splitter->addWidget(panel);
            // Shown by the advanced view only.
            panel->setVisible(false);
        }
        splitter->addWidget(&Frame());
        splitter->setStretchFactor(splitter->count() - 1, 1);
        layout->addWidget(splitter, 1);
    }
    for (QWidget* panel : bottom) {
        layout->addWidget(panel);
    }

    // The tab order of the rows: the top panels' parts, the list, the bottom panels' parts.
    std::vector<QWidget*> order;
    const auto addPanelParts = [this, &order](const std::vector<QWidget*>& panels) {
        for (const QWidget* panel : panels) {
            for (const TCommand& row : FSpec.Commands) {
                if (ListPartName(row.Parent) != panel->objectName()) {
                    continue;
                }
                const std::string_view part = row.Kind == TCommandKind::Place ? row.Target : row.Name;
                // A part without a focus of its own (a filter's frame) stands for its controls.
                if (QWidget* focus = Part(part); focus != nullptr) {
                    order.push_back(focus);
                }
            }
        }
    };
    addPanelParts(top);
    addPanelParts(FLeftPanels);
    order.push_back(&Frame().List());
    addPanelParts(bottom);
    ChainTabOrder(order);
    BindKeys();
    OnShellLoaded();
}

bool TDeclaredListWindow::Declares(std::string_view action) const
{
    return std::any_of(FSpec.Commands.begin(), FSpec.Commands.end(),
                       [action](const TCommand& row) { return row.Name == action || row.Target == action; });
}

void TDeclaredListWindow::BindKeys()
{
    QAction* add = Declares("AAdd") ? ActionAdd : Declares("AAddExternal") ? ActionAddExternal : nullptr;
    if (auto* menuButton = qobject_cast<QPushButton*>(Part(FSpec.InsertShows))) {
        add = new QAction(this);
        add->setObjectName(QStringLiteral("AInsertKey"));
        connect(add, &QAction::triggered, menuButton, [menuButton] {
            if (menuButton->isEnabled()) {
                menuButton->showMenu();
            }
        });
    }
    auto* keys = new TListWindowKeys(Frame(), add, Declares("ADelete") ? ActionDelete : nullptr, ActionClose,
                                     FSpec.Pick ? ActionPick : nullptr, this);
    // A dialog makes its first auto-default button the default one, so Enter in a filter would
    // open a menu; only a declared default button answers Enter away from the buttons.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (!button->isDefault()) {
            button->setAutoDefault(false);
        }
        keys->WatchButton(*button);
    }
    for (const auto& [name, filter] : FTextFilters) {
        keys->WatchFilter(*filter->ValueEdit());
    }
    if (FSpec.Pick) {
        for (QComboBox* combo : findChildren<QComboBox*>()) {
            keys->WatchCombo(*combo);
        }
    }
}

void TDeclaredListWindow::BuildMenu(const TCommand& menuRow)
{
    if (FMenus.contains(menuRow.Name)) {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(ListPartName(menuRow.Name));
    FMenus.emplace(std::string(menuRow.Name), menu);
    for (const TCommand& row : FSpec.Commands) {
        if (row.Parent != menuRow.Name) {
            continue;
        }
        const auto subMenu = std::find_if(FSpec.Commands.begin(), FSpec.Commands.end(), [&row](const TCommand& other) {
            return row.Kind == TCommandKind::Place && other.Kind == TCommandKind::Menu && other.Name == row.Target;
        });
        if (row.Kind == TCommandKind::Separator) {
            menu->addSeparator();
        } else if (subMenu != FSpec.Commands.end()) {
            BuildMenu(*subMenu);
            menu->addMenu(FMenus.at(std::string(subMenu->Name)));
            FSubMenus.emplace_back(subMenu->Name);
        } else if (QAction* action = ActionNamed(row.Kind == TCommandKind::Place ? row.Target : row.Name)) {
            menu->addAction(action);
        }
    }
}

void TDeclaredListWindow::AddReportMenu()
{
    if (FPopupMenu == nullptr) {
        BuildMenu(ListCommands::Menu("PopupMenu"));
        FPopupMenu = FMenus.at("PopupMenu");
        Frame().SetListPopupMenu(FPopupMenu);
    }
    ReportCommands().AddMenuTo(*FPopupMenu);
}

QWidget* TDeclaredListWindow::BuildPanel(const TCommand& panelRow)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(ListPartName(panelRow.Name));
    QBoxLayout* row = panelRow.Parent == "Left" ? static_cast<QBoxLayout*>(new QVBoxLayout(panel))
                                                : static_cast<QBoxLayout*>(new QHBoxLayout(panel));
    row->setContentsMargins(0, 0, 0, 0);
    for (const TCommand& item : FSpec.Commands) {
        if (item.Parent != panelRow.Name) {
            continue;
        }
        switch (item.Kind) {
        case TCommandKind::Separator:
            row->addStretch(1);
            break;
        case TCommandKind::Place:
            for (const TListFilter& filter : FSpec.Filters) {
                if (filter.Name == item.Target) {
                    row->addWidget(PlaceFilter(filter, *panel), filter.Stretch);
                }
            }
            break;
        case TCommandKind::ToolButton: {
            QPushButton* button = nullptr;
            if (!item.Popup.empty() && item.PopupMode == TButtonPopup::Instant) {
                button = new QPushButton(panel);
                button->setObjectName(ListPartName(item.Name));
                QMenu& menu = *FMenus.at(std::string(item.Popup));
                button->setMenu(&menu);
            } else if (!item.Popup.empty()) {
                button = new QPushButton(panel);
                button->setObjectName(ListPartName(item.Name));
                connect(button, &QPushButton::clicked, this, [this, button, menu = std::string(item.Popup)] {
                    TBaseForm::ShowButtonMenu(button, FMenus.at(menu));
                });
            } else if (item.OwnCaption) {
                button = new QPushButton(panel);
                button->setObjectName(ListPartName(item.Name));
                button->setAutoDefault(false);
                QAction* action = ActionNamed(item.Target);
                connect(button, &QPushButton::clicked, action, &QAction::trigger);
                connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
            } else {
                button = ActionButton(ActionNamed(item.Target), panel, std::string(item.Name).c_str());
            }
            button->setDefault(item.Default);
            FParts.emplace(std::string(item.Name), button);
            row->addWidget(button);
            break;
        }
        default:
            break;
        }
    }
    return panel;
}

QWidget* TDeclaredListWindow::PlaceFilter(const TListFilter& filter, QWidget& panel)
{
    QWidget* part = nullptr;
    switch (filter.Kind) {
    case TListFilterKind::Text: {
        auto* frame = new Listcontrols::TListAutoSearchFilterFrame(&panel);
        Listcontrols::TListAutoSearchFilterWnd* window = frame->GetFilterWnd();
        window->MatchMode = filter.MatchMode;
        FFilters->Filters().AddColumnFilter(filter.Column, Listcontrols::fvtText, *window, filter.Group);
        FTextFilters.emplace(std::string(filter.Name), window);
        part = frame;
        break;
    }
    case TListFilterKind::Search: {
        auto* search = new Listcontrols::TListSearchFrame(&panel);
        FFilters->SetSearchPanel(search, true);
        part = search;
        break;
    }
    case TListFilterKind::Value: {
        const TMakeValueFilter make =
            filter.MakeFrame != nullptr ? filter.MakeFrame : &MakeValueFilter<Listcontrols::TListFilterFrame>;
        const TValueFilterParts parts = make(panel);
        if (filter.TypedText) {
            parts.filter->SetTextEntry(true);
        }
        parts.filter->OnAdjustValue = ValueAdjust(filter.Keeps);
        FFilters->Filters().AddColumnFilter(filter.Column, Listcontrols::fvtText, *parts.filter, filter.Group);
        FValueFilters.emplace(std::string(filter.Name), parts.filter);
        part = parts.frame;
        break;
    }
    case TListFilterKind::Own:
        part = MakeOwnPart(filter.Name, panel);
        break;
    }
    part->setObjectName(ListPartName(filter.Name));
    FParts.emplace(std::string(filter.Name), part);
    return part;
}

void TDeclaredListWindow::UpdateCaption()
{
    if (!FSpec.CountedCaption) {
        SetWindowCaption(Text(FSpec.Name));
        return;
    }
    const TGTLArgs& counts = GTL_StrArgsA(std::to_string(Query.result.GetRecordCount()),
                                            std::to_string(Frame().GetRecordCount()));
    SetCaptionNamingFilters(ToQString(GTL_LngStr(FSpec.Section, "Caption", counts, 2)),
                            FFilters->Filters().NarrowingDescriptions());
}

void TDeclaredListWindow::ApplyXDIMode(int mode)
{
    TObjectListWindowEx::ApplyXDIMode(mode);
    for (QWidget* panel : FLeftPanels) {
        panel->setVisible(mode == 1);
    }
    if (FSidePanel != nullptr) {
        FSidePanel->UpdateBars();
    }
    if (FSpec.HeaderFilters) {
        FFilters->SetHeaderFiltersEnabled(HeaderFiltersEnabled());
    }
}

void TDeclaredListWindow::OnShellLoaded()
{
    TObjectListWindowEx::OnShellLoaded();
    UpdateCaption();
    for (const TCommand& row : FSpec.Commands) {
        QAction* action = row.Kind == TCommandKind::Action ? ActionNamed(row.Name) : nullptr;
        auto* menuButton = row.Kind == TCommandKind::ToolButton && (!row.Popup.empty() || row.OwnCaption)
                               ? static_cast<QPushButton*>(Part(row.Name))
                               : nullptr;
        if (action != nullptr) {
            action->setText(Text(row.Name));
        } else if (menuButton != nullptr) {
            menuButton->setText(Text(row.Name));
        }
    }
    for (const std::string& name : FSubMenus) {
        FMenus.at(name)->setTitle(Text(name));
    }
    for (const auto& [name, window] : FTextFilters) {
        window->SetDescription(Text(name));
    }
    for (const auto& [name, filter] : FValueFilters) {
        filter->SetDescription(Text(name));
    }
}

} // namespace Velmocommons
