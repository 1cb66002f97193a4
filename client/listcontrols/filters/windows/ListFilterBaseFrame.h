#pragma once

#include "client/listcontrols/filters/rules/ListFilterBase.h"

#include <QWidget>

#include <initializer_list>

class QLabel;
class QToolButton;

// The widget side of every column filter window: a borderless QWidget that is also the filter of
// ListFilterBase.h. The windows decide nothing beyond binding their controls to their rule
// classes. GUI thread only.
namespace Listcontrols {

class TListFilterBaseFrame : public QWidget, public TListFilterBase
{
    Q_OBJECT

public:
    explicit TListFilterBaseFrame(QWidget* parent = nullptr);

protected:
    // Enter in edit applies the filter (ApplyTyped) and goes no further, so that it never presses a
    // dialog's default button and loses what was typed.
    void ApplyOnEnter(QWidget& edit);
    // What Enter applies: the filter as it stands, again.
    virtual void ApplyTyped() { NotifyChange(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The on/off toggle every panel filter carries (down: the filter is on). It stands raised while
    // it has the focus: flat, a Tab stop on it showed nothing.
    QToolButton* MakeCheckButton(QWidget* parent);
    // The label that shows the column's title, "Opis filtra:" until the host sets it.
    static QLabel* MakeDescriptionLabel(QWidget* parent);
    // The chosen value's text in navy, as every filter shows it.
    static void UseNavyText(QWidget* control);
    // Locked disables the controls; unlocked enables them again.
    void LockControls(std::initializer_list<QWidget*> controls, bool locked);
};

} // namespace Listcontrols
