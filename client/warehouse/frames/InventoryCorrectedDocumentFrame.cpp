/*
 * Joins an edit for a note's number with a button that picks the note. A click runs Search, which
 * asks the pick window for an id and hands it to OnPicked; the edit itself stays untouched, so the
 * owner must call SetText to show the chosen number.
 */
#include "client/warehouse/frames/InventoryCorrectedDocumentFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Clientwarehouse {

TInventoryCorrectedDocumentFrame::TInventoryCorrectedDocumentFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CorrectedDocumentFrame"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("ECorrectedDocument"));
    FSearch = new QToolButton(this);
    FSearch->setObjectName(QStringLiteral("SBSearch"));
    FSearch->setText(QStringLiteral("..."));
    FSearch->setVisible(false);
    row->addWidget(FEdit, 1);
    row->addWidget(FSearch);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(FEdit);
    connect(FSearch, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { Search(); }); });
}

QString TInventoryCorrectedDocumentFrame::GetText() const
{
    return FEdit->text().trimmed();
}

void TInventoryCorrectedDocumentFrame::SetText(const QString& text)
{
    FEdit->setText(text);
}

void TInventoryCorrectedDocumentFrame::SetSearchEnabled(bool enabled)
{
    FSearch->setEnabled(enabled);
}

// The pick window is only borrowed and must outlive its use here. Passing null takes the search
// away again.
void TInventoryCorrectedDocumentFrame::SetPick(TInventoryDocumentsPickWnd* pick, std::uint32_t kind)
{
    FPick = pick;
    FKind = kind;
    FSearch->setVisible(pick != nullptr);
}

void TInventoryCorrectedDocumentFrame::Search()
{
    if (FPick == nullptr)
        return;
    // window() gives the top-level window as the dialog's caller. The id is tested for presence,
    // not for zero, and without an OnPicked handler the pick is dropped.
    if (const std::optional<std::uint32_t> id = FPick->PickNote(*window(), FKind); id && OnPicked)
        OnPicked(*id);
}

} // namespace Clientwarehouse
