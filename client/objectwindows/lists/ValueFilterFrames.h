#pragma once

#include "client/listcontrols/filters/windows/ListFilterWnd.h"
#include "client/objectwindows/lists/ListWindowSpec.h"

// The frames a value filter of a list's declaration stands in (TListFilter::MakeFrame): the frame
// of TFilterFrame<TWindow> over a value filter window. GUI thread only.
namespace Velmocommons {

template <class TFrame>
TValueFilterParts MakeValueFilter(QWidget& panel)
{
    auto* frame = new TFrame(&panel);
    return {frame, frame->GetFilterWnd()};
}

} // namespace Velmocommons
