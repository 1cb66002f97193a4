/*
 * Lets the user type an exchange rate or download one from NBP, and hands the result over only on
 * OK. The caller presets the values through the setters, showEvent puts the rate, date and
 * currency on the screen, Download overwrites the edits, and Confirm checks them and stores them
 * in the fields. Until Confirm succeeds, the fields keep the preset values, so a cancelled window
 * changes nothing.
 */
#include "client/lookups/nbp/CurrExchangeRateWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/dictionaries/currencies/CurrencyRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/lookups/nbp/ExchangeRateRules.h"
#include "client/lookups/regon/LookupActionReply.h"
#include "client/lookups/regon/LookupRequests.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/datacore/requests/InvalidResponse.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* RateSection = "CURREXCHANGERATEWND2";

// Returns null for id 0 without asking the cache, and for an id the cache does not know. The
// window keeps the id and looks the currency up at each use, so it holds no pointer into the cache
// between calls.
const Gxdataspace::TCurrency* CurrencyOf(std::uint32_t id)
{
    return id == 0 ? nullptr : Gxdataspace::Currencies().FindById(id);
}

// Writes the rate with the user's own decimal separator, for a preset and a downloaded rate alike.
QString EditableRate(double rate)
{
    return Velmocommons::ToQString(
        Clientdictionaries::RateToEditText(rate, Velmocommons::UserFormatSettings().decimalSeparator));
}

} // namespace

TCurrExchangeRateWnd::TCurrExchangeRateWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm(RateSection, parent), FConnection(connection)
{
    setObjectName(QStringLiteral("CurrExchangeRateWnd"));
    FDynamicPopup = true;
    LRate = new QLabel(this);
    LRate->setObjectName(QStringLiteral("LRate"));
    ERate = new QLineEdit(this);
    ERate->setObjectName(QStringLiteral("ERate"));
    LRate->setBuddy(ERate);
    LNBP = new QLabel(this);
    LNBP->setObjectName(QStringLiteral("LNBP"));
    DateFrame = new Velmocommons::TTDateFrame(this);
    DateFrame->setObjectName(QStringLiteral("DateFrame"));
    DateFrame->SetEditable(true);
    BDownload = NewButton(this, "BDownload", false);
    // Download throws when NBP gives no rate, so the click goes through Guarded. No exception may
    // leave a Qt slot unhandled.
    connect(BDownload, &QPushButton::clicked, this,
            Velmocommons::Guarded(this, &TCurrExchangeRateWnd::Download));
    LNBP2 = new QLabel(this);
    LNBP2->setObjectName(QStringLiteral("LNBP2"));
    LNBP2->setWordWrap(true);
    LTable = new QLabel(this);
    LTable->setObjectName(QStringLiteral("LTable"));
    ETableNo = new QLineEdit(this);
    ETableNo->setObjectName(QStringLiteral("ETableNo"));
    LTable->setBuddy(ETableNo);
    SBClearTable = new QToolButton(this);
    SBClearTable->setObjectName(QStringLiteral("SBClearTable"));
    SBClearTable->setText(QStringLiteral("X"));
    connect(SBClearTable, &QToolButton::clicked, ETableNo, &QLineEdit::clear);
    BOK = NewButton(this, "BOK", true);
    connect(BOK, &QPushButton::clicked, this, &TCurrExchangeRateWnd::Confirm);
    BCancel = NewButton(this, "BCancel", false);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(LRate, 0, 0);
    grid->addWidget(ERate, 0, 1, 1, 2);
    grid->addWidget(LTable, 1, 0);
    grid->addWidget(ETableNo, 1, 1);
    grid->addWidget(SBClearTable, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* download = new QGridLayout;
    download->addWidget(LNBP, 0, 0);
    download->addWidget(DateFrame, 0, 1);
    download->addWidget(BDownload, 0, 2);
    download->addWidget(LNBP2, 1, 0, 1, 3);
    download->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(NewBevel(this, "Bevel2"));
    layout->addLayout(download);
    layout->addStretch(1);
    layout->addWidget(NewBevel(this, "Bevel1"));
    layout->addLayout(NewButtonRow({BOK, BCancel}));
    // setTabOrder links two widgets at a time, so the pairs form a chain in which each call starts
    // from the widget that ended the one before.
    setTabOrder(ERate, ETableNo);
    setTabOrder(ETableNo, SBClearTable);
    setTabOrder(SBClearTable, &DateFrame->Field());
    setTabOrder(&DateFrame->Field(), BDownload);
    setTabOrder(BDownload, BOK);
    setTabOrder(BOK, BCancel);
    setMinimumWidth(440);
    // Comes last because it writes the texts into the labels and buttons created above.
    OnShellLoaded();
}

// A date that IsPresetRateDate refuses is ignored, and the earlier one stays. Like the rate and
// the currency, it reaches the screen in showEvent, so it has to be set before the window is
// shown.
void TCurrExchangeRateWnd::SetRateDate(Velmocommons::TDateTime date)
{
    if (IsPresetRateDate(date)) {
        FRateDate = date;
    }
}

// An unknown id is ignored, so a currency set earlier is not lost.
void TCurrExchangeRateWnd::SetCurrencyId(std::uint32_t id)
{
    if (CurrencyOf(id) != nullptr) {
        FCurrencyId = id;
    }
}

// Zero, negative values and NaN all fail the comparison and leave the earlier rate in place.
void TCurrExchangeRateWnd::SetRate(double rate)
{
    if (rate > 0) {
        FRate = rate;
    }
}

// Goes straight into the edit, unlike the other presets, and showEvent does not touch it. FTableNo
// changes only in Confirm.
void TCurrExchangeRateWnd::SetTableNo(const std::string& tableNo)
{
    ETableNo->setText(Velmocommons::ToQString(tableNo));
}

// The number of currency units the rate is given for, or 0 when no currency is set.
unsigned TCurrExchangeRateWnd::Denominator() const
{
    const Gxdataspace::TCurrency* currency = CurrencyOf(FCurrencyId);
    return currency == nullptr ? 0 : currency->Prop<"denominator">().GetValue();
}

// Refills the rate and date from the fields, so a reopened window drops what was typed and not
// confirmed. For a currency HUF with a denominator of 100 the label reads "PLN : 100 HUF".
void TCurrExchangeRateWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    const Gxdataspace::TCurrency* currency = CurrencyOf(FCurrencyId);
    ERate->setText(EditableRate(FRate));
    DateFrame->SetDate(FRateDate);
    // It names the rate field: its letter reaches it.
    Velmocommons::SetLabelText(
        *LRate, QStringLiteral("PLN : %1 %2")
                    .arg(Denominator())
                    .arg(currency == nullptr ? QString()
                                             : Velmocommons::ToQString(currency->Prop<"iso">().GetValue())));
    ERate->setFocus();
    ERate->selectAll();
}

// Changes only the rate and table number edits, and only after the whole reply has been read, so a
// failed download leaves both as they were. The user still has to confirm the result.
void TCurrExchangeRateWnd::Download()
{
    const Gxdataspace::TCurrency* currency = CurrencyOf(FCurrencyId);
    if (currency == nullptr) {
        return;
    }
    // A date of 0 stands for an empty date field, and no request is sent without a date.
    if (DateFrame->GetDate() == 0) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(RateSection, "ErrorNoDate"));
        return;
    }
    TLookupActionReply reply;
    {
        // The wait cursor lives only in this block, so it is gone before an error is reported. The
        // reply is declared outside because it is needed afterwards.
        const Velmocommons::TWaitCursor wait;
        reply = ReadLookupActionReply(JoinedReply(FConnection.Execute(NbpRateRequest(
                                          DateFrame->GetDate(), currency->Prop<"iso">().GetValue(),
                                          currency->Prop<"nbp_table">().GetValue()))),
                                      NbpReplyRoot);
    }
    if (reply.Code != 0) {
        // Said in the user's language; the server's own (often English) words follow only as a detail.
        std::string text =
            Velmocommons::GTL_LngStr(RateSection, "ErrorCurrencyNotFound",
                                     Velmocommons::GTL_LngStr(RateSection, NbpFailureKey(reply.Code)));
        if (!reply.Message.empty())
            text += "\n\n" + Velmocommons::GTL_LngStr(RateSection, "NbpFailureDetail", reply.Message);
        throw Velmocommons::Exception(text);
    }
    // The rate is read with the currency's denominator, the same one that the label shows and
    // Confirm checks against.
    const std::optional<TDownloadedRate> rate = ReadNbpRateContent(reply.Content, Denominator());
    if (!rate.has_value()) {
        // Has to leave the method by an exception, since rate is dereferenced right below.
        Datacore::RaiseInvalidResponse("the NBP rate has not five lines");
    }
    ERate->setText(EditableRate(rate->rate));
    ETableNo->setText(Velmocommons::ToQString(rate->tableNo));
}

// The rate is checked before a field is written, so an unusable one leaves the window open with
// the fields unchanged and the focus back on the edit. The date is taken as it stands, and an
// empty one is stored as 0.
void TCurrExchangeRateWnd::Confirm()
{
    const TConfirmedRate confirmed =
        CheckConfirmedRate(Velmocommons::ToStdString(ERate->text()), Denominator());
    if (confirmed.check != TRateCheck::Usable) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(RateSection, "ErrorInvalidRate"));
        ERate->setFocus();
        return;
    }
    FRate = confirmed.rate;
    FRateDate = DateFrame->GetDate();
    FTableNo = Velmocommons::AnsiTrimText(Velmocommons::ToStdString(ETableNo->text()));
    accept();
}

// LRate is left out because its text depends on the currency and is set in showEvent, and
// SBClearTable keeps its fixed "X".
void TCurrExchangeRateWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(RateSection, "CurrExchangeRateWnd"));
    LTable->setText(LookupText(RateSection, "LTable"));
    LNBP->setText(LookupText(RateSection, "LNBP"));
    LNBP2->setText(LookupText(RateSection, "LNBP2"));
    BDownload->setText(LookupText(RateSection, "BDownload"));
    BOK->setText(LookupText(RateSection, "BOK"));
    BCancel->setText(LookupText(RateSection, "BCancel"));
}

} // namespace Clientlookups
