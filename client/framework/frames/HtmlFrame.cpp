#include "client/framework/frames/HtmlFrame.h"
#include "client/framework/forms/ExternalLinks.h"

#include <QFileInfo>
#include <QFont>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace Velmocommons {

THtmlFrame::THtmlFrame(QWidget* parent) : QWidget(parent), FZoom(96), FBrowser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HtmlFrame"));
    FZoom = THtmlZoom(logicalDpiX());
    FBaseFont = FBrowser->font();
    FBrowser->setObjectName(QStringLiteral("WebBrowser"));
    // A page never leads the browser elsewhere (a local file, another page): a clicked link goes
    // to the desktop, and only when it is a web or e-mail address.
    FBrowser->setOpenLinks(false);
    connect(FBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { OpenExternalLink(url); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FBrowser);
    setFocusProxy(FBrowser);
    resize(320, 240);
}

bool THtmlFrame::LoadFile()
{
    const QFileInfo file(FileName);
    if (FileName.isEmpty() || !file.exists())
        return false;
    FBrowser->setSource(QUrl::fromLocalFile(file.canonicalFilePath()));
    return true;
}

void THtmlFrame::Stop()
{
    // The browser reads local files synchronously: nothing is ever in flight.
}

bool THtmlFrame::SetZoom(int percent)
{
    const int zoom = FZoom.Set(percent);
    QFont scaled = FBaseFont;
    if (FBaseFont.pointSizeF() > 0)
        scaled.setPointSizeF(FBaseFont.pointSizeF() * zoom / 100.0);
    else
        scaled.setPixelSize(std::max(1, FBaseFont.pixelSize() * zoom / 100));
    FBrowser->setFont(scaled);
    FApplied = zoom;
    return true;
}

} // namespace Velmocommons
