#include "client/lookups/vatregister/OfflineTextBrowser.h"

namespace Clientlookups {

TOfflineTextBrowser::TOfflineTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant TOfflineTextBrowser::loadResource(int, const QUrl&)
{
    return {};
}

} // namespace Clientlookups
