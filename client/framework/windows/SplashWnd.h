#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;

// The window shown while the client starts: the splash picture, the version line and one status
// line that the start-up updates after each step. GUI thread only.
namespace Velmocommons {

class TSplashWnd : public QWidget
{
    Q_OBJECT

public:
    explicit TSplashWnd(QWidget* parent = nullptr);

    // Shows the status text at once, although the start-up keeps the GUI thread busy.
    void SetLabel(const QString& text);
    QString GetLabel() const;

    QLabel* Label1;
    QLabel* Label2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FImage;
};

} // namespace Velmocommons
