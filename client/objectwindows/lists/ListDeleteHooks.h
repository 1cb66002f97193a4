#pragma once

#include <cstdint>
#include <span>

class QWidget;

// What a list window asks around deleting objects, so that a client build with extensions can
// veto a deletion, take it over or hear of it. The client registers its extension list here at
// start-up; until then nothing vetoes and nothing is taken over. GUI thread only.
namespace Velmocommons {

class TListDeleteHooks
{
public:
    virtual ~TListDeleteHooks() = default;

    // False vetoes; handled set: delete without the standard confirmation.
    virtual bool CanDeleteObjects(QWidget& listWindow, bool& handled) = 0;
    // True when an extension deleted the objects itself.
    virtual bool DeleteObjects(QWidget& listWindow, std::uint32_t typeId,
                               std::span<const std::uint32_t> ids) = 0;
    virtual void AfterObjectsDeleted(QWidget& listWindow, std::uint32_t typeId,
                                     std::span<const std::uint32_t> ids) = 0;
};

// The hooks in force: those registered, else ones that allow everything and handle nothing.
TListDeleteHooks& ListDeleteHooks();
// Not owned; nullptr goes back to the default. Answers the hooks replaced.
TListDeleteHooks* SetListDeleteHooks(TListDeleteHooks* hooks);

} // namespace Velmocommons
