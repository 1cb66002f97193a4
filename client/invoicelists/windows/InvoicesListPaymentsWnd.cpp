/*
 * Builds the dialog's controls in code, fills them from the settings and gathers them back into
 * one set of choices. Showing runs LoadOptions and then UpdateControls; a toggle of one of three
 * check boxes runs UpdateControls again; OK runs StoreOptions. Loading, enabling and storing all
 * pass Allowed on, so it must not change while the dialog is open.
 */
#include "client/invoicelists/windows/InvoicesListPaymentsWnd.h"

#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Clientinvoicelists {

namespace {

constexpr const char* PaymentsSection = "INVOICESLISTPAYMENTSWND";

QString PaymentsText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(PaymentsSection, key));
}

// The one name is both the caption's key in the section and the object name, so renaming a box
// means renaming its translation key too.
QCheckBox* CheckBox(const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(PaymentsText(name), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

TInvoicesListPaymentsWnd::TInvoicesListPaymentsWnd(Companysettings::TMySettings& settings, QWidget* parent)
    : QDialog(parent), FSettings(settings)
{
    setObjectName(QStringLiteral("InvoicesListPaymentsWnd"));
    setWindowTitle(PaymentsText("InvoicesListPaymentsWnd"));

    CBShowPaymentTerms = CheckBox("CBShowPaymentTerms", this);
    CBHighlightOverdue = CheckBox("CBHighlightOverdue", this);
    EOverdue = new QSpinBox(this);
    EOverdue->setObjectName(QStringLiteral("EOverdue"));
    // QSpinBox::setValue clamps to this range, so a larger count given by LoadOptions would show
    // as MaxOverdueDays.
    EOverdue->setRange(0, static_cast<int>(MaxOverdueDays));
    EOverdue->setAlignment(Qt::AlignCenter);
    // The count changes by the arrows (and the arrow keys) only.
    EOverdue->findChild<QLineEdit*>()->setReadOnly(true);
    LOverdue = new QLabel(PaymentsText("LOverdue"), this);
    LOverdue->setObjectName(QStringLiteral("LOverdue"));
    auto* note = new QLabel(PaymentsText("LPaymentInformation"), this);
    note->setObjectName(QStringLiteral("LPaymentInformation"));
    note->setWordWrap(true);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    CBShowOrderTerms = CheckBox("CBShowOrderTerms", this);
    CBShowAccountingInformation = CheckBox("CBShowAccountingInformation", this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(PaymentsText("BOK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(PaymentsText("BCancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BCancel"));
    // The choices are stored before accept() ends exec(), so a caller that sees Accepted already
    // finds the new values in the settings.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        StoreOptions();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The setChecked calls in LoadOptions fire these handlers too, while some controls still hold
    // old values; the UpdateControls call that follows loading in showEvent settles the final
    // state.
    for (QCheckBox* box : {CBShowPaymentTerms, CBHighlightOverdue, CBShowOrderTerms}) {
        connect(box, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    }

    auto* overdueRow = new QHBoxLayout;
    overdueRow->addWidget(CBHighlightOverdue);
    overdueRow->addWidget(EOverdue);
    overdueRow->addWidget(LOverdue);
    overdueRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBShowPaymentTerms);
    layout->addLayout(overdueRow);
    layout->addWidget(note);
    layout->addWidget(bevel);
    layout->addWidget(CBShowOrderTerms);
    layout->addWidget(CBShowAccountingInformation);
    layout->addWidget(buttons);
}

// Loading comes first because UpdateControls reads its choices from the controls, not from the
// settings.
void TInvoicesListPaymentsWnd::showEvent(QShowEvent* event)
{
    LoadOptions();
    UpdateControls();
    Velmocommons::GiveMnemonics(*this);
    QDialog::showEvent(event);
}

void TInvoicesListPaymentsWnd::LoadOptions()
{
    const TPaymentViewChoices choices = LoadPaymentViewChoices(FSettings, Allowed);
    CBShowPaymentTerms->setChecked(choices.showPaymentTerms);
    CBHighlightOverdue->setChecked(choices.highlightOverdue);
    EOverdue->setValue(static_cast<int>(choices.overdueDays));
    CBShowOrderTerms->setChecked(choices.showOrderTerms);
    CBShowAccountingInformation->setChecked(choices.showAccountingInformation);
}

// The values are matched to the fields by position, and four of the five are Booleans, so a
// changed order here or in TPaymentViewChoices could compile and still swap two options.
TPaymentViewChoices TInvoicesListPaymentsWnd::Choices() const
{
    return {CBShowPaymentTerms->isChecked(), CBHighlightOverdue->isChecked(), static_cast<std::uint32_t>(EOverdue->value()),
            CBShowOrderTerms->isChecked(), CBShowAccountingInformation->isChecked()};
}

// Disabling a control leaves its value alone: a checked box that gets disabled still counts as
// checked in Choices(), and so in what StoreOptions passes on.
void TInvoicesListPaymentsWnd::UpdateControls()
{
    const TPaymentViewEnabling enabling = PaymentViewEnabling(Choices(), Allowed);
    for (QWidget* control : std::initializer_list<QWidget*>{CBHighlightOverdue, EOverdue, LOverdue}) {
        control->setEnabled(enabling.overdueControls);
    }
    CBShowOrderTerms->setEnabled(enabling.orderTerms);
    CBShowAccountingInformation->setEnabled(enabling.accountingInformation);
}

void TInvoicesListPaymentsWnd::StoreOptions()
{
    StorePaymentViewChoices(Choices(), Allowed, FSettings);
}

void TInvoicesListPaymentsWnd::PlaceAt(const QWidget& button)
{
    // The size must be settled first, as the left edge is counted back from width(): with the
    // button's right end at x = 900 and a width of 300, the dialog starts at x = 600.
    adjustSize();
    const QPoint topRight = button.mapToGlobal(QPoint(button.width(), 0));
    // Wayland places windows itself and ignores this.
    move(topRight.x() - width(), topRight.y());
}

} // namespace Clientinvoicelists
