#pragma once

class QUrl;

// Opening addresses outside the program: only web pages (http, https) and e-mail (mailto) go to
// the desktop's default handler, so a page or label can never make it run a local file or any
// other scheme. GUI thread only.
namespace Velmocommons {

bool IsExternalLinkAllowed(const QUrl& url);
// True when the address was allowed and handed to the desktop.
bool OpenExternalLink(const QUrl& url);

} // namespace Velmocommons
