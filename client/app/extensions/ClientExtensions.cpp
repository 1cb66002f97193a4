/*
 * Passes each event of the edit and list windows on to the registered extensions, in order of
 * registration. Notifications go through NotifyAll and reach them all, while questions stop at the
 * first answer that settles them: a veto, or an extension that takes the job. With an empty list
 * the loops do nothing, and the value after each loop is the neutral answer.
 */
#include "client/app/extensions/ClientExtensions.h"

namespace Velmocommons {

TVelmoClientExtension* TVelmoClientExtensionsList::Item(int index) const
{
    return index >= 0 && index < Count() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

void TVelmoClientExtensionsList::Add(std::unique_ptr<TVelmoClientExtension> extension)
{
    // A null is dropped here, which lets the loops below dereference the items without a test.
    if (extension != nullptr) {
        m_items.push_back(std::move(extension));
    }
}

template <typename TCall> int TVelmoClientExtensionsList::NotifyAll(TCall call)
{
    // The count is read again at each step: an extension may register another.
    for (int i = 0; i < Count(); ++i) {
        // If the call registers another extension, the vector may move its pointers, but the
        // extension being called stays where it is on the heap.
        call(*m_items[static_cast<std::size_t>(i)]);
    }
    // Includes extensions registered during the round, as the loop has reached them too.
    return Count();
}

int TVelmoClientExtensionsList::AfterObjectToControls(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                                      bool firstTime)
{
    return NotifyAll(
        [&](TVelmoClientExtension& e) { e.AfterObjectToControls(editWindow, object, firstTime); });
}

int TVelmoClientExtensionsList::AfterEditModeSet(QWidget& editWindow, Datacore::TBasicDataObject& object)
{
    return NotifyAll([&](TVelmoClientExtension& e) { e.AfterEditModeSet(editWindow, object); });
}

int TVelmoClientExtensionsList::AfterObjectSaved(QWidget& editWindow, Datacore::TBasicDataObject& object)
{
    return NotifyAll([&](TVelmoClientExtension& e) { e.AfterObjectSaved(editWindow, object); });
}

int TVelmoClientExtensionsList::WindowCreated(QWidget& window)
{
    return NotifyAll([&](TVelmoClientExtension& e) { e.WindowCreated(window); });
}

int TVelmoClientExtensionsList::NotifyValue(std::int64_t value)
{
    return NotifyAll([&](TVelmoClientExtension& e) { e.NotifyValue(value); });
}

bool TVelmoClientExtensionsList::ValidateObject(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                                bool flag)
{
    for (int i = 0; i < Count(); ++i) {
        // The first refusal ends the round, so later extensions are not asked and must not count
        // on seeing each validation.
        if (!m_items[static_cast<std::size_t>(i)]->ValidateObject(editWindow, object, flag)) {
            return false;
        }
    }
    return true;
}

bool TVelmoClientExtensionsList::ProvidePrintout(QWidget& editWindow, Datacore::TBasicDataObject& object,
                                                 std::vector<std::string>& lines)
{
    for (int i = 0; i < Count(); ++i) {
        // Extensions that decline before this one share the same lines vector, so whatever they
        // add stays in it.
        if (m_items[static_cast<std::size_t>(i)]->ProvidePrintout(editWindow, object, lines)) {
            return true;
        }
    }
    return false;
}

bool TVelmoClientExtensionsList::CanDeleteObjects(QWidget& listWindow, bool& handled)
{
    // Cleared first, so that a value left by the caller cannot pass for an extension's answer when
    // the list is empty.
    handled = false;
    for (int i = 0; i < Count(); ++i) {
        // The refusal is tested before handled: an extension that sets handled and answers false
        // still vetoes.
        if (!m_items[static_cast<std::size_t>(i)]->CanDeleteObjects(listWindow, handled)) {
            return false;
        }
        if (handled) {
            return true;
        }
    }
    return true;
}

bool TVelmoClientExtensionsList::DeleteObjects(QWidget& listWindow, std::uint32_t typeId,
                                               std::span<const std::uint32_t> ids)
{
    for (int i = 0; i < Count(); ++i) {
        if (m_items[static_cast<std::size_t>(i)]->DeleteObjects(listWindow, typeId, ids)) {
            return true;
        }
    }
    return false;
}

void TVelmoClientExtensionsList::AfterObjectsDeleted(QWidget& listWindow, std::uint32_t typeId,
                                                     std::span<const std::uint32_t> ids)
{
    NotifyAll([&](TVelmoClientExtension& e) { e.AfterObjectsDeleted(listWindow, typeId, ids); });
}

TVelmoClientExtensionsList& ClientExtensions()
{
    static TVelmoClientExtensionsList list;
    // A static's initializer runs once, so the hooks are set on the first call only. The list is
    // declared before it and lives until the program ends, which keeps the registered pointers
    // valid.
    static const bool registered = [] {
        SetListDeleteHooks(&list);
        SetEditWindowHooks(&list);
        return true;
    }();
    (void)registered;
    return list;
}

} // namespace Velmocommons
