#pragma once

#include <QTextBrowser>

// A text browser for pages this program writes itself: links are not followed and no image, style
// sheet or other resource is loaded, from the disk or the network. GUI thread only.
namespace Clientlookups {

class TOfflineTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TOfflineTextBrowser(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace Clientlookups
