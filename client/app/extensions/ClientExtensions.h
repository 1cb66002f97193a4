#pragma once

#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/lists/ListDeleteHooks.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QWidget;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

// The client's plug-in point: extensions that the edit and list windows consult at fixed moments
// (after filling an edit window, validating, saving, building a printout, around deleting objects
// from a list). They live in one process-wide list, consulted in registration order. This client
// registers none, so every question lets the windows take their standard paths. GUI thread only.
namespace Velmocommons {

class TVelmoClientExtension
{
public:
    virtual ~TVelmoClientExtension() = default;

    virtual void AfterObjectToControls(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                       bool firstTime) = 0;
    virtual void AfterEditModeSet(QWidget& editWindow, Datacore::TBasicDataObject& object) = 0;
    // False vetoes.
    virtual bool ValidateObject(QWidget& editWindow, Datacore::TBasicDataObject& object, bool flag) = 0;
    virtual void AfterObjectSaved(QWidget& editWindow, Datacore::TBasicDataObject& object) = 0;
    virtual void WindowCreated(QWidget& window) = 0;
    virtual void NotifyValue(std::int64_t value) = 0;
    // True: the lines are the printout.
    virtual bool ProvidePrintout(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                 std::vector<std::string>& lines) = 0;
    // False vetoes; handled set: no standard confirmation.
    virtual bool CanDeleteObjects(QWidget& listWindow, bool& handled) = 0;
    // True: the extension deleted them.
    virtual bool DeleteObjects(QWidget& listWindow, std::uint32_t typeId,
                               std::span<const std::uint32_t> ids) = 0;
    virtual void AfterObjectsDeleted(QWidget& listWindow, std::uint32_t typeId,
                                     std::span<const std::uint32_t> ids) = 0;
};

class TVelmoClientExtensionsList : public TListDeleteHooks, public TEditWindowHooks
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    // Null out of range.
    TVelmoClientExtension* Item(int index) const;
    // The list takes the extension.
    void Add(std::unique_ptr<TVelmoClientExtension> extension);
    // Drops every extension (tests register their own).
    void Clear() { m_items.clear(); }

    // Notifications reach every extension and answer how many there are.
    int AfterObjectToControls(QWidget& editWindow, Datacore::TBasicDataObject& object,
                              bool firstTime) override;
    int AfterEditModeSet(QWidget& editWindow, Datacore::TBasicDataObject& object) override;
    int AfterObjectSaved(QWidget& editWindow, Datacore::TBasicDataObject& object) override;
    int WindowCreated(QWidget& window) override;
    int NotifyValue(std::int64_t value);
    // All must agree.
    bool ValidateObject(QWidget& editWindow, Datacore::TBasicDataObject& object, bool flag) override;
    // The first answer wins.
    bool ProvidePrintout(QWidget& editWindow, Datacore::TBasicDataObject& object,
                         std::vector<std::string>& lines) override;

    // All must agree, and one that answers true with handled set approves at once.
    bool CanDeleteObjects(QWidget& listWindow, bool& handled) override;
    // The first answer wins.
    bool DeleteObjects(QWidget& listWindow, std::uint32_t typeId,
                       std::span<const std::uint32_t> ids) override;
    void AfterObjectsDeleted(QWidget& listWindow, std::uint32_t typeId,
                             std::span<const std::uint32_t> ids) override;

private:
    template <typename TCall> int NotifyAll(TCall call);

    std::vector<std::unique_ptr<TVelmoClientExtension>> m_items;
};

// The process-wide list, made on first use and registered as the list windows' delete hooks and
// the edit windows' hooks.
TVelmoClientExtensionsList& ClientExtensions();

} // namespace Velmocommons
