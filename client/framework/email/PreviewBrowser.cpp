#include "client/framework/email/PreviewBrowser.h"

namespace Velmocommons {

QVariant TPreviewBrowser::loadResource(int /*type*/, const QUrl& /*name*/)
{
    return {};
}

} // namespace Velmocommons
