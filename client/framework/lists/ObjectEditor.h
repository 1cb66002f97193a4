#pragma once

#include <cstdint>

class QWidget;

// How a list window opens the edit window of its objects: the edit window base implements it.
// Each call shows the window modally over parent and answers whether the user confirmed it.
// GUI thread only; server errors of the load or save propagate.
namespace Velmocommons {

class TObjectEditor
{
public:
    virtual ~TObjectEditor() = default;

    // Loads the object by id and edits it.
    virtual bool EditObject(QWidget& parent, std::int64_t id) = 0;
    // Edits a new object; on OK id holds the id the save gave it.
    virtual bool AddObject(QWidget& parent, std::int64_t& id) = 0;
};

} // namespace Velmocommons
