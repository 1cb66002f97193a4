#include "client/lookups/vatregister/VatRegisterClientRequestWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/DateFrame.h"
#include "client/lookups/regon/LookupWindows.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace Clientlookups {

namespace {

constexpr const char* RegisterSection = "VATREGISTERCLIENTREQUESTWND";

struct TTypeKeys
{
    const char* untidy;
    const char* missing;
};
constexpr TTypeKeys TypeKeys[] = {{"ErrorUntidyNip", "ErrorNoNip"},
                                  {"ErrorUntidyRegon", "ErrorNoRegon"},
                                  {"ErrorUntidyBankAccount", "ErrorNoBankAccount"}};

std::string Digits(const QLineEdit* edit)
{
    return VatRegisterDigits(Velmocommons::ToStdString(edit->text()));
}

} // namespace

TVatRegisterClientRequestWnd::TVatRegisterClientRequestWnd(QWidget* parent)
    : TBaseForm(RegisterSection, parent)
{
    setObjectName(QStringLiteral("VatRegisterClientRequestWnd"));
    FDynamicPopup = true;
    auto* group = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    const auto row = [&](QRadioButton*& radio, QLineEdit*& edit, const char* radioName, const char* editName) {
        radio = new QRadioButton(this);
        radio->setObjectName(QString::fromLatin1(radioName));
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editName));
        group->addButton(radio);
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                UpdateControls();
                FocusChosenEdit();
            }
        });
        connect(edit, &QLineEdit::textChanged, this, &TVatRegisterClientRequestWnd::UpdateControls);
        const int line = grid->rowCount();
        grid->addWidget(radio, line, 0);
        grid->addWidget(edit, line, 1);
    };
    row(RBNip, ENip, "RBNip", "ENip");
    row(RBRegon, ERegon, "RBRegon", "ERegon");
    row(RBBankAccount, EBankAccount, "RBBankAccount", "EBankAccount");
    LReportingDate = new QLabel(this);
    LReportingDate->setObjectName(QStringLiteral("LReportingDate"));
    ReportingDateFrame = new Velmocommons::TTDateFrame(this);
    ReportingDateFrame->setObjectName(QStringLiteral("ReportingDateFrame"));
    ReportingDateFrame->SetEditable(true);
    ReportingDateFrame->SetDate(std::floor(Velmocommons::Now()));
    LReportingDate->setBuddy(&ReportingDateFrame->Field());
    AddReportRow(*grid, LReportingDate, ReportingDateFrame);
    grid->setColumnStretch(1, 1);
    QFrame* bevel = NewBevel(this, "Bevel1");
    BCheck = NewButton(this, "BCheck", true);
    BCancel = NewButton(this, "BCancel", false);
    connect(BCheck, &QPushButton::clicked, this, &TVatRegisterClientRequestWnd::Check);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    RBNip->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(bevel);
    layout->addLayout(NewButtonRow({BCheck, BCancel}));
    setTabOrder(RBNip, ENip);
    setTabOrder(ENip, RBRegon);
    setTabOrder(RBRegon, ERegon);
    setTabOrder(ERegon, RBBankAccount);
    setTabOrder(RBBankAccount, EBankAccount);
    setTabOrder(EBankAccount, &ReportingDateFrame->Field());
    setTabOrder(&ReportingDateFrame->Field(), BCheck);
    setTabOrder(BCheck, BCancel);
    setMinimumWidth(460);
    OnShellLoaded();
    UpdateControls();
}

std::int32_t TVatRegisterClientRequestWnd::SearchType() const
{
    return RBNip->isChecked() ? vstNip : RBRegon->isChecked() ? vstRegon : vstBankAccount;
}

QLineEdit* TVatRegisterClientRequestWnd::ChosenEdit() const
{
    return SearchType() == vstNip ? ENip : SearchType() == vstRegon ? ERegon : EBankAccount;
}

void TVatRegisterClientRequestWnd::FocusChosenEdit()
{
    if (ChosenEdit()->isEnabled()) {
        ChosenEdit()->setFocus();
    }
}

TVatRegisterRequestInput TVatRegisterClientRequestWnd::GetInput() const
{
    return {SearchType(), Digits(ENip), Digits(ERegon), Digits(EBankAccount), ReportingDateFrame->GetDate()};
}

void TVatRegisterClientRequestWnd::SetInput(std::int32_t searchType, std::string_view nip, std::string_view regon,
                                            std::string_view bankAccount)
{
    ENip->setText(Velmocommons::ToQString(VatRegisterDigits(nip)));
    ERegon->setText(Velmocommons::ToQString(VatRegisterDigits(regon)));
    EBankAccount->setText(Velmocommons::ToQString(VatRegisterDigits(bankAccount)));
    QRadioButton* const radios[] = {RBNip, RBRegon, RBBankAccount};
    if (searchType >= vstNip && searchType <= vstBankAccount) {
        radios[searchType - 1]->setChecked(true);
    }
    UpdateControls();
}

void TVatRegisterClientRequestWnd::UpdateControls()
{
    ENip->setEnabled(RBNip->isChecked());
    ERegon->setEnabled(RBRegon->isChecked());
    EBankAccount->setEnabled(RBBankAccount->isChecked());
    BCheck->setEnabled(!Velmocommons::AnsiTrimText(Velmocommons::ToStdString(ChosenEdit()->text())).empty());
}

void TVatRegisterClientRequestWnd::Check()
{
    QLineEdit* edit = ChosenEdit();
    const std::string text = Velmocommons::ToStdString(edit->text());
    if (!IsTidyVatRegisterValue(text)) {
        const TTypeKeys& keys = TypeKeys[SearchType() - 1];
        if (!Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(RegisterSection, keys.untidy))) {
            edit->setFocus();
            return;
        }
        edit->setText(Velmocommons::ToQString(VatRegisterDigits(text)));
        if (edit->text().isEmpty()) {
            Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(RegisterSection, keys.missing));
            edit->setFocus();
            return;
        }
    }
    accept();
}

void TVatRegisterClientRequestWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    UpdateControls();
    FocusChosenEdit();
}

void TVatRegisterClientRequestWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(RegisterSection, "VatRegisterClientRequestWnd"));
    RBNip->setText(LookupText(RegisterSection, "RBNip"));
    RBRegon->setText(LookupText(RegisterSection, "RBRegon"));
    RBBankAccount->setText(LookupText(RegisterSection, "RBBankAccount"));
    LReportingDate->setText(LookupText(RegisterSection, "LReportingDate"));
    BCheck->setText(LookupText(RegisterSection, "BCheck"));
    BCancel->setText(LookupText(RegisterSection, "BCancel"));
}

} // namespace Clientlookups
