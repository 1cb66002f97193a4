#pragma once

#include <QFrame>
#include <QVBoxLayout>

// The frame through which a list window places one filter window on its form: it creates the
// window, fills its whole area with it and hands it out. Entering the frame moves the focus on into
// the window. The window lives and dies with the frame. GUI thread only.
namespace Listcontrols {

template <class TWindow>
class TFilterFrame : public QFrame
{
public:
    explicit TFilterFrame(QWidget* parent = nullptr) : QFrame(parent), m_window(new TWindow(this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_window);
        setFocusProxy(m_window);
        m_window->show();
    }

    TWindow* GetFilterWnd() const { return m_window; }

private:
    TWindow* m_window;
};

} // namespace Listcontrols
