#include "client/app/KV220ORV26.h"

#include "shared/foundation/application/MyApplication.h"
#include "client/gui/forms/QtText.h"

#include <QFontMetrics>

namespace Velmocommons {

TKV220ORV26::TKV220ORV26(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("KV220ORV26"));
    setCentralWidget(new QWidget(this));
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 140, metrics.lineSpacing() * 40);
    OnShellLoaded();
}

void TKV220ORV26::OnShellLoaded()
{
    setWindowTitle(ToQString(MyApp().Title()));
}

} // namespace Velmocommons
