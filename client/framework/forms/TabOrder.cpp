#include "client/framework/forms/TabOrder.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace Velmocommons {

namespace {

// Follows the candidates' explicit showing and hiding.
class TShownProxyFilter : public QObject
{
public:
    TShownProxyFilter(QWidget& frame, std::vector<QWidget*> candidates)
        : QObject(&frame), FFrame(frame), FCandidates(std::move(candidates))
    {
        for (QWidget* candidate : FCandidates) {
            candidate->installEventFilter(this);
        }
        FocusFirstShown();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            FocusFirstShown();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void FocusFirstShown()
    {
        const auto shown = std::find_if(FCandidates.begin(), FCandidates.end() - 1,
                                        [](const QWidget* candidate) { return !candidate->isHidden(); });
        if (FFrame.focusProxy() != *shown) {
            FFrame.setFocusProxy(*shown);
        }
    }

    QWidget& FFrame;
    const std::vector<QWidget*> FCandidates;
};

QWidget* DeepestProxy(const QWidget& widget)
{
    QWidget* proxy = widget.focusProxy();
    while (proxy != nullptr && proxy->focusProxy() != nullptr) {
        proxy = proxy->focusProxy();
    }
    return proxy;
}

// A frame that hands its focus to a widget inside it: Qt's Tab expects it in front of its children.
bool IsCompound(const QWidget& widget)
{
    const QWidget* proxy = DeepestProxy(widget);
    return proxy != nullptr && widget.isAncestorOf(proxy);
}

// What moves in the tab order for widget: the outermost frame around it that hands its focus to it
// and holds no other widget of the order. Moved alone, widget left such a frame behind, and Tab onto
// the frame gave the focus back to widget.
QWidget* TabStopOf(QWidget* widget, const std::vector<QWidget*>& order)
{
    QWidget* stop = widget;
    for (QWidget* frame = widget->parentWidget(); frame != nullptr && !frame->isWindow();
         frame = frame->parentWidget()) {
        const bool holdsAnother = std::any_of(order.begin(), order.end(), [&](const QWidget* other) {
            return other != widget && frame->isAncestorOf(other);
        });
        if (DeepestProxy(*frame) != widget || holdsAnother) {
            break;
        }
        stop = frame;
    }
    return stop;
}

// The widgets inside frame that take the focus, in the order of the focus chain.
std::vector<QWidget*> FocusTakersIn(QWidget& frame)
{
    std::vector<QWidget*> widgets;
    for (QWidget* next = frame.nextInFocusChain(); frame.isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            widgets.push_back(next);
    }
    return widgets;
}

// Qt moves a compound frame together with its children, but refuses a widget without a focus
// policy: such frames take one while they move. A frame's policy goes down its proxies too, so
// theirs come back as they were.
class TMovableFrames
{
public:
    explicit TMovableFrames(const std::vector<QWidget*>& stops)
    {
        for (QWidget* stop : stops) {
            if (stop->focusPolicy() != Qt::NoFocus || !IsCompound(*stop)) {
                continue;
            }
            for (QWidget* widget = stop; widget != nullptr; widget = widget->focusProxy()) {
                FPolicies.emplace_back(widget, widget->focusPolicy());
            }
            stop->setFocusPolicy(Qt::TabFocus);
        }
    }
    ~TMovableFrames()
    {
        // Each frame first, then its proxies down, so each keeps its own.
        for (const auto& [widget, policy] : FPolicies) {
            widget->setFocusPolicy(policy);
        }
    }
    TMovableFrames(const TMovableFrames&) = delete;
    TMovableFrames& operator=(const TMovableFrames&) = delete;

private:
    std::vector<std::pair<QWidget*, Qt::FocusPolicy>> FPolicies;
};

void ChainInOrder(const std::vector<QWidget*>& order)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget : order) {
        stops.push_back(TabStopOf(widget, order));
    }
    const TMovableFrames movable(stops);
    for (std::size_t next = 1; next < stops.size(); ++next) {
        QWidget::setTabOrder(stops[next - 1], stops[next]);
    }
}

// A frame without a focus policy of its own that is no compound stands for its widgets.
void AppendTabStops(std::vector<QWidget*>& order, QWidget* widget)
{
    if (widget->focusPolicy() != Qt::NoFocus || IsCompound(*widget)) {
        order.push_back(widget);
        return;
    }
    for (QWidget* inside : FocusTakersIn(*widget)) {
        order.push_back(inside);
    }
}

} // namespace

void FollowInTabOrder(QWidget* previous, QWidget* frame)
{
    std::vector<QWidget*> order{previous};
    AppendTabStops(order, frame);
    ChainInOrder(order);
}

void ChainTabOrder(std::initializer_list<QWidget*> widgets)
{
    ChainTabOrder(std::vector<QWidget*>(widgets));
}

void ChainTabOrder(const std::vector<QWidget*>& widgets)
{
    std::vector<QWidget*> order;
    for (QWidget* widget : widgets) {
        AppendTabStops(order, widget);
    }
    ChainInOrder(order);
}

void FocusShownProxy(QWidget& frame, QWidget& preferred, QWidget& fallback)
{
    FocusFirstShown(frame, {&preferred, &fallback});
}

void FocusFirstShown(QWidget& frame, std::initializer_list<QWidget*> candidates)
{
    new TShownProxyFilter(frame, std::vector<QWidget*>(candidates));
}

} // namespace Velmocommons
