#include "client/lookups/regon/RegonClientCompanyInfoWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* InfoSection = "REGONCLIENTCOMPANYINFOWND";

std::string TrimmedText(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

} // namespace

TRegonClientCompanyInfoWnd::TRegonClientCompanyInfoWnd(QWidget* parent) : TBaseForm(InfoSection, parent)
{
    setObjectName(QStringLiteral("RegonClientCompanyInfoWnd"));
    FDynamicPopup = true;
    LNotice = new QLabel(this);
    LNotice->setObjectName(QStringLiteral("LNotice"));
    LNotice->setWordWrap(true);
    LName = NewLabel(this, "LName");
    EName = NewEdit(this, "EName");
    LAddress = NewLabel(this, "LAddress");
    MAddress = new QPlainTextEdit(this);
    MAddress->setObjectName(QStringLiteral("MAddress"));
    MAddress->setTabChangesFocus(true);
    MAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MAddress->setFixedHeight(MAddress->fontMetrics().lineSpacing() * 4 + 12);
    LNip = NewLabel(this, "LNip");
    ENip = NewEdit(this, "ENip");
    LRegon = NewLabel(this, "LRegon");
    ERegon = NewEdit(this, "ERegon");
    LKrs = NewLabel(this, "LKrs");
    EKrs = NewEdit(this, "EKrs");
    for (QLineEdit* found : {ERegon, EKrs}) {
        found->setReadOnly(true);
        found->setEnabled(false);
    }
    LName->setBuddy(EName);
    LAddress->setBuddy(MAddress);
    LNip->setBuddy(ENip);
    auto* grid = new QGridLayout;
    AddReportRow(*grid, LName, EName);
    AddReportRow(*grid, LAddress, MAddress);
    AddReportRow(*grid, LNip, ENip);
    AddReportRow(*grid, LRegon, ERegon);
    AddReportRow(*grid, LKrs, EKrs);
    grid->setAlignment(LAddress, Qt::AlignTop);
    QFrame* bevel = NewBevel(this, "Bevel1");
    BSelect = NewButton(this, "BSelect", true);
    BCancel = NewButton(this, "BCancel", false);
    connect(BSelect, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNotice);
    layout->addLayout(grid);
    layout->addWidget(bevel);
    layout->addLayout(NewButtonRow({BSelect, BCancel}));
    setTabOrder(EName, MAddress);
    setTabOrder(MAddress, ENip);
    setTabOrder(ENip, BSelect);
    setTabOrder(BSelect, BCancel);
    setMinimumWidth(480);
    OnShellLoaded();
}

void TRegonClientCompanyInfoWnd::InfoToControls(const TCompanyInfo& info)
{
    EName->setText(Velmocommons::ToQString(info.name));
    QString address = Velmocommons::ToQString(info.address);
    address.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    MAddress->setPlainText(address);
    ENip->setText(Velmocommons::ToQString(info.nip));
    EKrs->setText(Velmocommons::ToQString(info.krs));
    ERegon->setText(Velmocommons::ToQString(info.regon));
    EName->setFocus();
}

void TRegonClientCompanyInfoWnd::ControlsToInfo(TCompanyInfo& info) const
{
    info.name = TrimmedText(EName->text());
    QString address = MAddress->toPlainText();
    address.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    info.address = TrimmedText(address);
    info.nip = TrimmedText(ENip->text());
}

void TRegonClientCompanyInfoWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(InfoSection, "RegonClientCompanyInfoWnd"));
    LNotice->setText(LookupText(InfoSection, "LNotice"));
    LName->setText(LookupText(InfoSection, "LName"));
    LAddress->setText(LookupText(InfoSection, "LAddress"));
    LNip->setText(LookupText(InfoSection, "LNip"));
    LRegon->setText(LookupText(InfoSection, "LRegon"));
    LKrs->setText(LookupText(InfoSection, "LKrs"));
    BSelect->setText(LookupText(InfoSection, "BSelect"));
    BCancel->setText(LookupText(InfoSection, "BCancel"));
}

} // namespace Clientlookups
