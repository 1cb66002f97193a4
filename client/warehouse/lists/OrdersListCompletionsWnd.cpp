/*
 * Edits two values of the shared settings object, the highlight switch and the day count, through
 * a check box and a spin box. The constructor builds the widgets once, while showEvent loads them
 * anew at each showing, so edits dropped by Cancel do not reappear. UpdateControls keeps the day
 * count usable only while the box is ticked.
 */
#include "client/warehouse/lists/OrdersListCompletionsWnd.h"

#include "client/framework/forms/QtText.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Clientwarehouse {

namespace {

constexpr const char* CompletionsSection = "ORDERSLISTCOMPLETIONSWND";
// Bounds both the spin box and the value loaded in showEvent.
constexpr int MaxOverdueDays = 10000;

QString CompletionsText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(CompletionsSection, key));
}

} // namespace

TOrdersListCompletionsWnd::TOrdersListCompletionsWnd(Companysettings::TMySettings& settings, QWidget* parent)
    : QDialog(parent), FSettings(settings)
{
    setObjectName(QStringLiteral("OrdersListCompletionsWnd"));
    setWindowFlag(Qt::Tool);
    CBHighlightOverdue = new QCheckBox(this);
    CBHighlightOverdue->setObjectName(QStringLiteral("CBHighlightOverdue"));
    EOverdue = new QSpinBox(this);
    EOverdue->setObjectName(QStringLiteral("EOverdue"));
    EOverdue->setRange(0, MaxOverdueDays);
    EOverdue->setAlignment(Qt::AlignCenter);
    // The count changes by the arrows (and the arrow keys) only.
    EOverdue->findChild<QLineEdit*>()->setReadOnly(true);
    LOverdue = new QLabel(this);
    LOverdue->setObjectName(QStringLiteral("LOverdue"));

    auto* buttons = new QDialogButtonBox(this);
    // The buttons start without text; ApplyTexts finds them by their object names and fills them
    // in, so the names must match there.
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Both settings are written before accept(), so the caller of exec() already finds the new
        // values when it returns. The count is stored even while the box is unticked.
        FSettings.HilightOverdueCompletions = CBHighlightOverdue->isChecked();
        FSettings.CompletionOverdue = static_cast<std::uint32_t>(EOverdue->value());
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CBHighlightOverdue, &QCheckBox::toggled, this, [this] { UpdateControls(); });

    auto* row = new QHBoxLayout;
    row->addWidget(CBHighlightOverdue);
    row->addWidget(EOverdue);
    row->addWidget(LOverdue);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    ApplyTexts();
}

void TOrdersListCompletionsWnd::ApplyTexts()
{
    setWindowTitle(CompletionsText("OrdersListCompletionsWnd"));
    CBHighlightOverdue->setText(CompletionsText("CBHighlightOverdue"));
    LOverdue->setText(CompletionsText("LOverdue"));
    findChild<QPushButton*>(QStringLiteral("BOK"))->setText(CompletionsText("BOK"));
    findChild<QPushButton*>(QStringLiteral("BCancel"))->setText(CompletionsText("BCancel"));
}

void TOrdersListCompletionsWnd::showEvent(QShowEvent* event)
{
    CBHighlightOverdue->setChecked(FSettings.HilightOverdueCompletions);
    // The limit is applied while the value is still unsigned, so a huge one cannot turn negative
    // in the cast. A stored 25000 shows as 10000, and OK then stores 10000.
    EOverdue->setValue(static_cast<int>(std::min<std::uint32_t>(FSettings.CompletionOverdue, MaxOverdueDays)));
    // Needed beside the toggled connection: setChecked signals only a change, so a box that
    // already has the stored state would leave the other controls as they were.
    UpdateControls();
    QDialog::showEvent(event);
}

void TOrdersListCompletionsWnd::UpdateControls()
{
    const bool on = CBHighlightOverdue->isChecked();
    EOverdue->setEnabled(on);
    LOverdue->setEnabled(on);
}

void TOrdersListCompletionsWnd::PlaceAt(const QWidget& button)
{
    // The size must be settled before width() is used below. With the button's right edge at x
    // 1200 and a dialog 300 wide, the left edge goes to 900.
    adjustSize();
    const QPoint topRight = button.mapToGlobal(QPoint(button.width(), 0));
    // Wayland places windows itself and ignores this.
    move(topRight.x() - width(), topRight.y());
}

} // namespace Clientwarehouse
