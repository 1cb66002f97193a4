#pragma once

#include <cstdint>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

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
    // Edits the given object, made outside the list, as a new one; on OK id holds the id the save
    // gave it. The object stays the caller's.
    virtual bool AddExternalObject(QWidget& parent, Datacore::TBasicDataObject& object, std::int64_t& id) = 0;
};

} // namespace Velmocommons
