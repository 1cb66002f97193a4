/*
 * Asks for a date and whether to include table numbers; it fetches and stores no rates itself. The
 * constructor builds the widgets, lays them out and loads their texts. The date starts at
 * yesterday's midnight: floor drops the time of day, so 45000.6 becomes 44999. A caller can preset
 * another date with SetDate and, once the dialog is accepted, read both answers, which come
 * straight from the widgets.
 */
#include "client/dictionaries/currencies/UpdateCurrencyRatesWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Clientdictionaries {

namespace {

constexpr const char* PromptSection = "UPDATECURRENCYRATESWND";

QString PromptText(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(PromptSection, key));
}

} // namespace

TUpdateCurrencyRatesWnd::TUpdateCurrencyRatesWnd(QWidget* parent) : TBaseForm(PromptSection, parent)
{
    setObjectName(QStringLiteral("UpdateCurrencyRatesWnd"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateFrame = new Velmocommons::TTDateFrame(this);
    DateFrame->setObjectName(QStringLiteral("DateFrame"));
    DateFrame->SetEditable(true);
    // Yesterday's tables are the newest ones sure to be published.
    DateFrame->SetDate(std::floor(Velmocommons::Now()) - 1);
    CBIncludeTableNos = new QCheckBox(this);
    CBIncludeTableNos->setObjectName(QStringLiteral("CBIncludeTableNos"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel2"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    BProceed = new QPushButton(this);
    BProceed->setObjectName(QStringLiteral("BProceed"));
    // As the default button it is the one Enter presses, so Enter accepts the dialog.
    BProceed->setDefault(true);
    BCancel = new QPushButton(this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Without this a focused Cancel would take over as the default button, as push buttons in a
    // QDialog do.
    BCancel->setAutoDefault(false);
    connect(BProceed, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // Created without a parent; addLayout hands it to the main layout, which then owns it. The
    // button row below works the same way.
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(DateFrame, 1);
    layout->addLayout(dateRow);
    layout->addWidget(CBIncludeTableNos);
    layout->addWidget(Label2);
    // Takes up spare height, so the line and the buttons stay at the bottom when the dialog grows.
    layout->addStretch(1);
    layout->addWidget(bevel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BProceed);
    buttons->addWidget(BCancel);
    layout->addLayout(buttons);
    // The order starts at the date frame's inner field, and each call continues from the widget
    // the previous one placed, so the calls must stay in this sequence.
    setTabOrder(&DateFrame->Field(), CBIncludeTableNos);
    setTabOrder(CBIncludeTableNos, BProceed);
    setTabOrder(BProceed, BCancel);
    setMinimumWidth(420);
    // Has to come last, because it writes to labels and buttons created above. Called from a
    // constructor, it runs this class's version even if a derived class overrides it.
    OnShellLoaded();
}

Velmocommons::TDateTime TUpdateCurrencyRatesWnd::GetDate() const
{
    return DateFrame->GetDate();
}

void TUpdateCurrencyRatesWnd::SetDate(Velmocommons::TDateTime date)
{
    DateFrame->SetDate(date);
}

bool TUpdateCurrencyRatesWnd::GetIncludeTableNumbers() const
{
    return CBIncludeTableNos->isChecked();
}

void TUpdateCurrencyRatesWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    // Set after the base call, so this title is the one that stays.
    setWindowTitle(PromptText("UpdateCurrencyRatesWnd"));
    Label1->setText(PromptText("Label1"));
    CBIncludeTableNos->setText(PromptText("CBIncludeTableNos"));
    Label2->setText(PromptText("Label2"));
    BProceed->setText(PromptText("BProceed"));
    BCancel->setText(PromptText("BCancel"));
}

} // namespace Clientdictionaries
