#include "client/lookups/vatregister/VatRegisterClientFullReportWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/lookups/regon/LookupWindows.h"
#include "client/lookups/reports/VatRegisterClientHtmlReportScript.h"
#include "client/lookups/reports/VatRegisterClientReportScript.h"
#include "client/lookups/reports/VatRegisterReportContent.h"
#include "client/lookups/vatregister/OfflineTextBrowser.h"
#include "client/lookups/vatregister/VatRegisterReportMenu.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/foundation/application/Exceptions.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientlookups {

namespace {

constexpr const char* FullWindowSection = "VATREGISTERCLIENTFULLREPORTWND";

} // namespace

TVatRegisterClientFullReportWnd::TVatRegisterClientFullReportWnd(QWidget* parent)
    : TBaseForm(FullWindowSection, parent)
{
    setObjectName(QStringLiteral("VatRegisterClientFullReportWnd"));
    FDynamicPopup = true;
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    HtmlFrame = new TOfflineTextBrowser(this);
    HtmlFrame->setObjectName(QStringLiteral("HtmlFrame"));
    Menu = new TVatRegisterReportMenu(
        *this, [this] { return BuildReport(); },
        [this] {
            const Vatentities::TVatRegisterEntity* entity = SelectedEntity(*Report);
            return ReportFileName(entity == nullptr ? std::string() : entity->Nip, "_VAT.pdf");
        });
    BClose = NewButton(this, "BClose", true);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HtmlFrame, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Menu->BMenu);
    buttons->addStretch(1);
    buttons->addWidget(BClose);
    layout->addLayout(buttons);
    setMinimumSize(200, 200);
    resize(720, 640);
    OnShellLoaded();
}

TVatRegisterClientFullReportWnd::~TVatRegisterClientFullReportWnd() = default;

void TVatRegisterClientFullReportWnd::ShowReport()
{
    TVatRegisterClientHtmlReportScript script;
    script.FullReport = true;
    script.Report = Report;
    std::vector<std::string> lines;
    script.Make(lines);
    std::string page;
    for (const std::string& line : lines) {
        page += line + "\r\n";
    }
    FHtmlFile.reset();
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/XXXXXX.html"));
    if (!file->open() || file->write(page.data(), static_cast<qint64>(page.size())) < 0 || !file->flush()) {
        throw Velmocommons::Exception(Velmocommons::ToStdString(file->errorString()));
    }
    file->seek(0);
    HtmlFrame->setHtml(QString::fromUtf8(file->readAll()));
    FHtmlFile = std::move(file);
}

QString TVatRegisterClientFullReportWnd::HtmlFileName() const
{
    return FHtmlFile == nullptr ? QString() : FHtmlFile->fileName();
}

std::vector<std::string> TVatRegisterClientFullReportWnd::BuildReport() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    TVatRegisterClientReportScript script(sheets);
    script.FullReport = true;
    script.Report = Report;
    std::vector<std::string> markup;
    script.Make(markup);
    return markup;
}

void TVatRegisterClientFullReportWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    raise();
    activateWindow();
    BClose->setFocus();
}

void TVatRegisterClientFullReportWnd::done(int result)
{
    FHtmlFile.reset();
    TBaseForm::done(result);
}

void TVatRegisterClientFullReportWnd::OnShellLoaded()
{
    TBaseForm::OnShellLoaded();
    setWindowTitle(LookupText(FullWindowSection, "VatRegisterClientFullReportWnd"));
    BClose->setText(LookupText(FullWindowSection, "BClose"));
    Menu->SetTexts(FullWindowSection);
}

} // namespace Clientlookups
