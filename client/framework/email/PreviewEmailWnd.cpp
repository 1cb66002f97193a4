/*
 * Shows a message's HTML modally and passes clicked links to a replaceable opener once a rule has
 * accepted them. Show prepares the popup, fills the browser and blocks until the window closes.
 * Whether the notice was closed is kept at file level, so it is shared by all windows of this
 * class.
 */
#include "client/framework/email/PreviewEmailWnd.h"

#include "client/commons/email/BodyMarkup.h"
#include "client/framework/email/PreviewBrowser.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "ui_PreviewEmailWnd.h" // made by uic from PreviewEmailWnd.ui

#include <QDesktopServices>
#include <QUrl>

namespace Velmocommons {

namespace {

// Closing the notice lasts for the rest of the run.
bool NoticeClosed = false;

} // namespace

TPreviewEmailWnd::TPreviewEmailWnd(QWidget* parent)
    : TBaseForm("PreviewEmailWnd", parent)
    , OpenLink([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , FUi(std::make_unique<Ui::TPreviewEmailWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->Browser, &QTextBrowser::anchorClicked, this, &TPreviewEmailWnd::LinkClicked);
    connect(FUi->SpeedButton1, &QToolButton::clicked, this, [this] {
        NoticeClosed = true;
        FUi->TopPanel->hide();
    });
    connect(FUi->BClose, &QPushButton::clicked, this, &QDialog::accept);
    GTL_UpdateMe(*this);
}

TPreviewEmailWnd::~TPreviewEmailWnd() = default;

void TPreviewEmailWnd::Show(QWidget* parent, const std::string& html)
{
    struct TPopupScope
    {
        TPreviewEmailWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // Decided at every showing, since the notice may have been closed in an earlier one or in
    // another window.
    FUi->TopPanel->setVisible(!NoticeClosed);
    FUi->Browser->setHtml(ToQString(html));
    FUi->BClose->setFocus();
    exec();
}

void TPreviewEmailWnd::LinkClicked(const QUrl& url)
{
    // The rule sees the address as text, the opener gets the QUrl itself; a refused link does
    // nothing.
    if (Clientcommons::OpensFromPreview(ToStdString(url.toString()))) {
        OpenLink(url);
    }
}

} // namespace Velmocommons
