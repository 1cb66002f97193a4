#pragma once

#include <QTextBrowser>

// A text browser that loads no resource at all: a message's pictures and style sheets are never
// fetched, neither from the network nor from the disk.
namespace Velmocommons {

class TPreviewBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace Velmocommons
