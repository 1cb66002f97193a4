#include "client/listcontrols/filters/windows/ListMultifilterPickerWnd.h"

#include "client/listcontrols/filters/rules/FilterTexts.h"
#include "client/listcontrols/filters/rules/MultifilterDict.h"
#include "client/listcontrols/filters/rules/PickerPlacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Listcontrols {

namespace {

constexpr std::string_view PickerSection = "LISTMULTIFILTERPICKERWND";

} // namespace

TListMultifilterPickerWnd::TListMultifilterPickerWnd(QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)),
      m_all(new QPushButton(FilterText(PickerSection, "BAll", "Wszystkie"), this)),
      m_none(new QPushButton(FilterText(PickerSection, "BNone", "Żaden"), this)),
      m_ok(new QPushButton(FilterText(PickerSection, "BOK", "OK"), this)),
      m_cancel(new QPushButton(FilterText(PickerSection, "BCancel", "Anuluj"), this))
{
    setObjectName(QStringLiteral("ListMultifilterPickerWnd"));
    setWindowTitle(FilterText(PickerSection, "ListMultifilterPickerWnd", "Filtr"));
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    setWindowFlags(wayland ? Qt::Popup : (Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
    setMinimumSize(264, 200);
    m_list->setObjectName(QStringLiteral("List"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ok->setDefault(true);

    auto* buttons = new QHBoxLayout;
    for (auto* button : {m_all, m_none})
        buttons->addWidget(button);
    buttons->addStretch();
    for (auto* button : {m_ok, m_cancel})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_all, &QPushButton::clicked, this, [this] { CheckAll(true); });
    connect(m_none, &QPushButton::clicked, this, [this] { CheckAll(false); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TListMultifilterPickerWnd& TListMultifilterPickerWnd::Shared()
{
    static auto* picker = new TListMultifilterPickerWnd;
    return *picker;
}

void TListMultifilterPickerWnd::Fill(const TMultifilterDict& dict)
{
    m_list->clear();
    for (int i = 0; i < dict.Count(); ++i) {
        auto* row = new QListWidgetItem(dict.Item(i).Caption, m_list);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(dict.Item(i).Ticked ? Qt::Checked : Qt::Unchecked);
    }
}

void TListMultifilterPickerWnd::CheckAll(bool checked)
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TListMultifilterPickerWnd::Run(TMultifilterDict& dict, QWidget& button)
{
    Fill(dict);
    adjustSize();
    const QPoint below = button.mapToGlobal(QPoint(0, button.height()));
    const QScreen* screen = button.screen() ? button.screen() : QGuiApplication::primaryScreen();
    move(PlacePicker(below, button.size(), size(), screen->availableGeometry()));
    m_list->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    for (int i = 0; i < m_list->count() && i < dict.Count(); ++i)
        dict.Item(i).Ticked = m_list->item(i)->checkState() == Qt::Checked;
    return true;
}

} // namespace Listcontrols
