/*
 * Checks an address against a short list of schemes before the desktop gets it.
 */
#include "client/framework/forms/ExternalLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace Velmocommons {

bool IsExternalLinkAllowed(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

bool OpenExternalLink(const QUrl& url)
{
    // A refused address stops here; false can also mean the desktop failed.
    return IsExternalLinkAllowed(url) && QDesktopServices::openUrl(url);
}

} // namespace Velmocommons
