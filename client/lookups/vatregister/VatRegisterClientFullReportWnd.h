#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/vatentities/VatRegisterReport.h"

#include <QTemporaryFile>

#include <memory>

class QPushButton;
class QTextBrowser;

// The full report of the selected VAT payer register entity as an HTML page in a text browser that
// follows no links and loads nothing from outside, with the report to PDF and printed. The page
// is written to a temporary ".html" file removed when the window closes or the next report
// replaces it. Built once and kept; GUI thread only.
namespace Clientlookups {

class TVatRegisterReportMenu;

class TVatRegisterClientFullReportWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TVatRegisterClientFullReportWnd(QWidget* parent = nullptr);
    ~TVatRegisterClientFullReportWnd() override;

    // Not owned; set before ShowReport and kept while the window shows it.
    const Vatentities::TVatRegisterReport* Report = nullptr;

    // Writes the page and shows it. A file that cannot be written raises Velmocommons::Exception.
    void ShowReport();
    std::vector<std::string> BuildReport() const;
    // The page's file while it is shown; empty otherwise.
    QString HtmlFileName() const;

    QTextBrowser* HtmlFrame = nullptr;
    QPushButton* BClose = nullptr;
    TVatRegisterReportMenu* Menu = nullptr;

    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::unique_ptr<QTemporaryFile> FHtmlFile;
};

} // namespace Clientlookups
