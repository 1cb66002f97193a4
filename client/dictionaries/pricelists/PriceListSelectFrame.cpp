#include "client/dictionaries/pricelists/PriceListSelectFrame.h"

#include "client/dictionaries/pricelists/PriceListsPickWnd.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/frames/dictionary/DictionaryComboFrame.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/products/PriceList.h"
#include "shared/fieldnames/FieldIds.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace Clientdictionaries {

namespace {

constexpr std::int32_t PriceListIdColumn = Fieldnames::ColumnId<Gxdataspace::TPriceList, "id">();
constexpr std::int32_t PriceListNameColumn = Fieldnames::ColumnId<Gxdataspace::TPriceList, "name">();

} // namespace

TPriceListSelectFrame::TPriceListSelectFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PriceListSelectFrame"));
    DictionaryFrame = new Velmocommons::TDictionaryComboFrm(this);
    DictionaryFrame->setObjectName(QStringLiteral("DictionaryFrame"));
    DictionaryFrame->Rows().IdColumn = PriceListIdColumn;
    DictionaryFrame->Rows().TextColumn = PriceListNameColumn;
    DictionaryFrame->Rows().ShowEmpty = true;
    DictionaryFrame->SetEditable(false);
    SBPick = new QToolButton(this);
    SBPick->setObjectName(QStringLiteral("SBPick"));
    SBPick->setText(QStringLiteral("..."));
    SBPick->hide();
    SBClear = new QToolButton(this);
    SBClear->setObjectName(QStringLiteral("SBClear"));
    SBClear->setText(QStringLiteral("X"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DictionaryFrame, 1);
    layout->addWidget(SBPick);
    layout->addWidget(SBClear);
    setFocusProxy(&DictionaryFrame->CBDictionary());
    connect(SBClear, &QToolButton::clicked, this, [this] { SelectById(0); });
    connect(SBPick, &QToolButton::clicked, this, Velmocommons::Guarded(this, &TPriceListSelectFrame::ShowDictionary));
}

void TPriceListSelectFrame::SetDictionary()
{
    const std::uint32_t chosen = GetSelectedId();
    DictionaryFrame->AssignDictionary(*Gxdataspace::PriceListsDictionary());
    SelectById(chosen);
}

void TPriceListSelectFrame::SelectById(std::uint32_t id)
{
    DictionaryFrame->SelectById(id);
}

std::uint32_t TPriceListSelectFrame::GetSelectedId() const
{
    return DictionaryFrame->GetSelectedId();
}

void TPriceListSelectFrame::SetPickWindow(TPriceListsPickWnd* window)
{
    FPickWnd = window;
    SBPick->setVisible(window != nullptr);
}

void TPriceListSelectFrame::ShowDictionary()
{
    if (FPickWnd == nullptr)
        return;
    FPickWnd->FTypeFilter = FTypeFilter;
    const std::optional<std::uint32_t> picked = FPickWnd->PickOne(*this);
    if (!picked)
        return;
    SetDictionary();
    SelectById(*picked);
}

} // namespace Clientdictionaries
