/*
 * Draws the splash picture with two centred text lines near its bottom edge, in a frameless window
 * that the constructor sizes to the picture and centres on the screen. SetLabel changes the upper
 * line and forces the drawing itself.
 */
#include "client/framework/windows/SplashWnd.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/application/MyApplication.h"
#include "client/framework/forms/QtText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace Velmocommons {

TSplashWnd::TSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , Label1(new QLabel(this))
    , Label2(new QLabel(this))
    , FImage(QStringLiteral(":/framework/splash.png"))
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    const TMyApplication& app = MyApp();
    Label2->setText(ToQString(
        GTL_LngStr("SPLASHWND", "VersionInfo", GTL_StrArgsA(app.Copyright(), app.FileVersion()), 2)));
    for (QLabel* label : {Label1, Label2}) {
        label->setAlignment(Qt::AlignHCenter);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    // In device-independent units: a picture of 1200 x 800 pixels with ratio 2 gives a window of
    // 600 x 400.
    setMinimumSize(FImage.deviceIndependentSize().toSize());
    setCursor(Qt::WaitCursor);
    // Qt then no longer clears the background, so paintEvent has to cover the whole window; its
    // white fill does so even where the picture is transparent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* display = screen()) {
        QRect frame({}, minimumSize());
        frame.moveCenter(display->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TSplashWnd::SetLabel(const QString& text)
{
    Label1->setText(text);
    // Before the window is shown the text is only stored. processEvents also runs other pending
    // events, so handlers may run inside this call.
    if (isVisible()) {
        repaint();
        QCoreApplication::processEvents();
    }
}

QString TSplashWnd::GetLabel() const
{
    return Label1->text();
}

void TSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(rect(), FImage);
}

} // namespace Velmocommons
