#pragma once

// A frame inside an edit window whose list keeps its columns as shares of its width; the window
// asks it to lay them out again after the screen's scale changed. GUI thread only.
namespace Velmocommons {

class TColumnLayoutOwner
{
public:
    virtual ~TColumnLayoutOwner() = default;
    virtual void ReapplyColumnLayout() = 0;
};

} // namespace Velmocommons
