#pragma once

#include "client/framework/forms/BaseForm.h"

#include <QUrl>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// A local HTML page with a box that turns the page off: the dialog's result is Accepted unless
// "Nie pokazuj więcej tej porady" is ticked, however it is closed. Links within the page load in the
// window; any other link goes to the desktop (web and e-mail only). Section [HTMLTIPWND]. GUI
// thread only.
namespace Velmocommons {

class THTMLTipWnd : public TBaseForm
{
    Q_OBJECT

public:
    explicit THTMLTipWnd(QWidget* parent = nullptr);

    virtual void SetURL(const QUrl& url);
    virtual QUrl GetURL() const;
    // A page of the program's own, set straight into the browser: links within it stay in the
    // window, any other goes to the desktop.
    void SetHtml(const QString& html);
    // Whether a link leaving the page may be opened outside; derived windows decide.
    virtual bool DoBeforeNavigate(const QUrl& url);
    // Sees every link that leaves the page.
    virtual void DoProcessClickedURL(const QUrl& url);

    void done(int result) override;

    QWidget* BottomPanel;
    QPushButton* BClose;
    QCheckBox* CBDontShow;
    QTextBrowser* Browser;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnAnchorClicked(const QUrl& url);

    QUrl FURL;
};

} // namespace Velmocommons
