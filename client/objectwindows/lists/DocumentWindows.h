#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "client/commons/factories/RegisteredDocumentEditor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Velmocommons {

class TObjectListWindow;

// The application's editor of the documents the factories make for windows that are not the
// documents' own (the dictionaries' lists): each domain registers the window that edits its data
// object types as it registers its windows, so a command whose type has no window yet stays off.
// A made document opens modally over the window that asked. Velmocommons::Exception for a type
// without a window; the windows' failures pass through. GUI thread only.
class TDocumentWindows
{
public:
    // Shows the window modally over caller for the object; true when it was closed with OK.
    using TEdit = std::function<bool(Datacore::TBasicDataObject& object, Clientcommons::TEditMode mode,
                                     QWidget& caller)>;
    using TCorrectedTypeQuestion = Clientcommons::TRegisteredDocumentEditor::TCorrectedTypeQuestion;
    using TFactory = std::function<std::uint32_t(const Clientcommons::TFactoryContext& context)>;

    // Both are the application's and outlive this object.
    TDocumentWindows(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings);
    TDocumentWindows(const TDocumentWindows&) = delete;
    TDocumentWindows& operator=(const TDocumentWindows&) = delete;

    // Replaces the window an earlier registration gave the type.
    void Register(std::uint16_t typeId, TEdit edit);
    void SetCorrectedTypeQuestion(TCorrectedTypeQuestion question);
    bool Has(std::uint16_t typeId) const;

    // Runs the factory with the company's settings, this editor, the company's country rule, the
    // currencies and the user's customer assistant; its windows open over caller. The factory's id.
    std::uint32_t Make(QWidget& caller, const TFactory& factory);

    // What shows a saved document: the multi-window view refreshes the named list window when it
    // shows it; the single-window view refreshes the starter, whose list may have changed. An empty
    // name refreshes nothing.
    void ShowSaved(std::string_view listWindow, TObjectListWindow& starter) const;
    // Set by the window registry: whether the view is multi-window, and the list window of a name
    // that the view shows now (null for none).
    std::function<bool()> MultiWindowView;
    std::function<TObjectListWindow*(std::string_view name)> ShownList;

private:
    Clientcommons::TServerConnection& FConnection;
    Clientcommons::TObjectStore FStore{FConnection};
    Companysettings::TMySettings& FSettings;
    Clientcommons::TRegisteredDocumentEditor FEditor;
    // The window of the running Make.
    QWidget* FCaller = nullptr;
};

} // namespace Velmocommons
