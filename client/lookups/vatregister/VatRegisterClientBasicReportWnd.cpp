#include "client/lookups/vatregister/VatRegisterClientBasicReportWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/reports/VatRegisterClientReportScript.h"
#include "client/lookups/reports/VatRegisterReportContent.h"
#include "client/lookups/vatregister/VatRegisterClientFullReportWnd.h"
#include "client/lookups/vatregister/VatRegisterReportMenu.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* BasicWindowSection = "VATREGISTERCLIENTBASICREPORTWND";

QString DateText(Velmocommons::TDateTime date)
{
    return date == 0 ? QString() : Velmocommons::ToQString(Velmocommons::DateToSqlText(date));
}

} // namespace

TVatRegisterClientBasicReportWnd::TVatRegisterClientBasicReportWnd(TVatRegisterClientFullReportWnd& fullReport,
                                                                   QWidget* parent)
    : TBaseForm(BasicWindowSection, parent), FFullReport(fullReport)
{
    setObjectName(QStringLiteral("VatRegisterClientBasicReportWnd"));
    FDynamicPopup = true;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    panel->setPalette(white);
    panel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* grid = new QGridLayout(panel);
    const auto row = [&](QLabel*& caption, const char* captionName, QWidget* field) {
        caption = new QLabel(panel);
        caption->setObjectName(QString::fromLatin1(captionName));
        AddReportRow(*grid, caption, field);
    };
    row(LName, "LName", EName = NewReportField(panel, "EName"));
    row(LNip, "LNip", ENip = NewReportField(panel, "ENip"));
    row(LRegon, "LRegon", ERegon = NewReportField(panel, "ERegon"));
    LStatusValue = new QLabel(panel);
    LStatusValue->setObjectName(QStringLiteral("LStatusValue"));
    row(LStatus, "LStatus", LStatusValue);
    QFont bold = LStatus->font();
    bold.setBold(true);
    LStatus->setFont(bold);
    LStatusValue->setFont(bold);
    row(LResidenceAddress, "LResidenceAddress", EResidenceAddress = NewReportField(panel, "EResidenceAddress"));
    row(LWorkingAddress, "LWorkingAddress", EWorkingAddress = NewReportField(panel, "EWorkingAddress"));
    row(LRequestId, "LRequestId", ERequestId = NewReportField(panel, "ERequestId"));
    row(LRequestDateTime, "LRequestDateTime", ERequestDateTime = NewReportField(panel, "ERequestDateTime"));
    row(LReportingDate, "LReportingDate", EReportingDate = NewReportField(panel, "EReportingDate"));
    grid->setColumnStretch(1, 1);

    Menu = new TVatRegisterReportMenu(
        *this, [this] { return BuildReport(); },
        [this] {
            const Vatentities::TVatRegisterEntity* entity = SelectedEntity(*Report);
            return ReportFileName(entity == nullptr ? std::string() : entity->Nip, "_VAT.pdf");
        });
    BFullReport = NewButton(this, "BFullReport", false);
    connect(BFullReport, &QPushButton::clicked, this,
            Velmocommons::Guarded(this, &TVatRegisterClientBasicReportWnd::ShowFullReport));
    BClose = NewButton(this, "BClose", true);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Menu->BMenu);
    buttons->addStretch(1);
    buttons->addWidget(BFullReport);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);
    setMinimumWidth(720);
    OnShellLoaded();
}

void TVatRegisterClientBasicReportWnd::ShowReport()
{
    const Vatentities::TVatRegisterEntity* entity = SelectedEntity(*Report);
    if (entity == nullptr) {
        return;
    }
    EName->setText(Velmocommons::ToQString(entity->Name));
    ENip->setText(Velmocommons::ToQString(entity->Nip));
    ERegon->setText(Velmocommons::ToQString(entity->Regon));
    // As of the day the search asked about, which the register answered for.
    LStatus->setText(LookupText(BasicWindowSection, "LStatus", Velmocommons::ToStdString(DateText(Report->ReportingDate))));
    LStatusValue->setText(Velmocommons::ToQString(VatStatusWord(entity->StatusVat)));
    QPalette palette = LStatusValue->palette();
    palette.setColor(QPalette::WindowText, IsVatStatusYes(entity->StatusVat) ? QColor(0, 128, 0) : QColor(255, 0, 0));
    LStatusValue->setPalette(palette);
    EResidenceAddress->setText(Velmocommons::ToQString(entity->ResidenceAddress));
    EWorkingAddress->setText(Velmocommons::ToQString(entity->WorkingAddress));
    ERequestId->setText(Velmocommons::ToQString(Report->RequestId));
    ERequestDateTime->setText(Report->RequestDateTime == 0
                                  ? QString()
                                  : Velmocommons::ToQString(Velmocommons::DateTimeToSqlText(Report->RequestDateTime)));
    EReportingDate->setText(DateText(Report->ReportingDate));
    for (QLineEdit* field : {EName, EResidenceAddress, EWorkingAddress}) {
        field->setCursorPosition(0);
    }
}

std::vector<std::string> TVatRegisterClientBasicReportWnd::BuildReport() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    TVatRegisterClientReportScript script(sheets);
    script.Report = Report;
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

void TVatRegisterClientBasicReportWnd::ShowFullReport()
{
    FFullReport.Report = Report;
    {
        const Velmocommons::TWaitCursor wait;
        FFullReport.ShowReport();
    }
    ShowModalOver(FFullReport, this);
}

void TVatRegisterClientBasicReportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    BClose->setFocus();
}

void TVatRegisterClientBasicReportWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(BasicWindowSection, "VatRegisterClientBasicReportWnd"));
    const std::pair<QLabel*, const char*> captions[] = {
        {LName, "LName"}, {LNip, "LNip"}, {LRegon, "LRegon"}, {LResidenceAddress, "LResidenceAddress"},
        {LWorkingAddress, "LWorkingAddress"}, {LRequestId, "LRequestId"}, {LRequestDateTime, "LRequestDateTime"},
        {LReportingDate, "LReportingDate"}};
    for (const auto& [label, key] : captions) {
        label->setText(LookupText(BasicWindowSection, key));
    }
    LStatus->setText(LookupText(BasicWindowSection, "LStatus",
                                Report == nullptr ? std::string() : Velmocommons::ToStdString(DateText(Report->ReportingDate))));
    BFullReport->setText(LookupText(BasicWindowSection, "BFullReport"));
    BClose->setText(LookupText(BasicWindowSection, "BClose"));
    Menu->SetTexts(BasicWindowSection);
}

} // namespace Clientlookups
