/*
 * Shows a page in a text browser and turns the tick box into the dialog's result. SetURL or
 * SetHtml loads the page before the window is shown, because showEvent takes the caption from the
 * loaded document. Clicked links come to OnAnchorClicked, which compares them with FURL to tell
 * links within the page from those leaving it.
 */
#include "client/framework/windows/HTMLTipWnd.h"

#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/ExternalLinks.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Velmocommons {

THTMLTipWnd::THTMLTipWnd(QWidget* parent)
    : TBaseForm("HTMLTipWnd", parent)
    , BottomPanel(new QWidget(this))
    , BClose(new QPushButton(QStringLiteral("OK"), BottomPanel))
    , CBDontShow(new QCheckBox(QString::fromUtf8("Nie pokazuj więcej tej porady"), BottomPanel))
    , Browser(new QTextBrowser(this))
{
    BottomPanel->setObjectName(QStringLiteral("BottomPanel"));
    BClose->setObjectName(QStringLiteral("BClose"));
    CBDontShow->setObjectName(QStringLiteral("CBDontShow"));
    Browser->setObjectName(QStringLiteral("Browser"));
    // The browser must not follow links itself; it still emits anchorClicked, and OnAnchorClicked
    // decides.
    Browser->setOpenLinks(false);
    const QFontMetrics metrics = Browser->fontMetrics();
    Browser->setMinimumSize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 24);

    auto* bottom = new QHBoxLayout(BottomPanel);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(CBDontShow);
    bottom->addStretch();
    bottom->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Browser, 1);
    layout->addWidget(BottomPanel);
    setSizeGripEnabled(true);

    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(Browser, &QTextBrowser::anchorClicked, this, Guarded(this, &THTMLTipWnd::OnAnchorClicked));
}

void THTMLTipWnd::SetURL(const QUrl& url)
{
    FURL = url;
    Browser->setSource(url);
}

void THTMLTipWnd::SetHtml(const QString& html)
{
    // With FURL empty, a fragment link such as "#more" still counts as lying within the page.
    FURL = QUrl();
    Browser->setHtml(html);
}

QUrl THTMLTipWnd::GetURL() const
{
    // Can differ from FURL: following a link within the page adds its fragment to the browser's
    // source.
    return Browser->source();
}

bool THTMLTipWnd::DoBeforeNavigate(const QUrl&)
{
    return true;
}

void THTMLTipWnd::DoProcessClickedURL(const QUrl&) {}

void THTMLTipWnd::done(int)
{
    // The result passed in is ignored, so OK and Esc give the same answer and the box alone
    // decides.
    TBaseForm::done(CBDontShow->isChecked() ? Rejected : Accepted);
}

void THTMLTipWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The page's own title names what the window holds; the program's name only for a page
    // without one.
    const QString page = Browser->documentTitle();
    setWindowTitle(page.isEmpty() ? ToQString(MyApp().GetShortName()) : page);
    BClose->setFocus();
    raise();
    activateWindow();
}

void THTMLTipWnd::OnAnchorClicked(const QUrl& url)
{
    const QUrl target = FURL.resolved(url);
    // Compared without fragments: on tip.html the link "#more" resolves to tip.html#more and
    // matches, while "other.html" does not.
    if (target.adjusted(QUrl::RemoveFragment) == FURL.adjusted(QUrl::RemoveFragment)) {
        Browser->setSource(target);
        return;
    }
    // Called before the question below, so a derived window sees even the links it then refuses to
    // open.
    DoProcessClickedURL(target);
    if (DoBeforeNavigate(target)) {
        OpenExternalLink(target);
    }
}

} // namespace Velmocommons
