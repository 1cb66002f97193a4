#pragma once

#include "client/listcontrols/filters/ListFilterBase.h"

#include <QWidget>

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
    // The on/off toggle every panel filter carries (down: the filter is on).
    static QToolButton* MakeCheckButton(QWidget* parent);
};

} // namespace Listcontrols
