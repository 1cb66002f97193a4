/*
 * Opens the window registered for a document's type over the widget that asked for the document.
 * Make stores that widget in FCaller and gives the factory a context holding FEditor; the wrapper
 * that Register put there reads FCaller when a window is to open. Registration therefore has to
 * come before the Make that needs the type.
 */
#include "client/objectwindows/lists/DocumentWindows.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/objectwindows/lists/ObjectListWindow.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/foundation/application/Exceptions.h"

namespace Velmocommons {

TDocumentWindows::TDocumentWindows(Clientcommons::TServerConnection& connection,
                                   Companysettings::TMySettings& settings)
    : FConnection(connection), FSettings(settings)
{
}

void TDocumentWindows::Register(std::uint16_t typeId, TEdit edit)
{
    // The wrapper captures this, which is sound because FEditor is a member and the class can't be
    // copied.
    FEditor.RegisterWindow(typeId, [this, edit = std::move(edit)](Datacore::TBasicDataObject& object,
                                                                  Clientcommons::TEditMode mode) {
        // Outside a running Make there is no caller to dereference.
        if (FCaller == nullptr) {
            throw Exception("A document window opens only for the window that asked.");
        }
        return edit(object, mode, *FCaller);
    });
}

void TDocumentWindows::SetCorrectedTypeQuestion(TCorrectedTypeQuestion question)
{
    FEditor.SetCorrectedTypeQuestion(std::move(question));
}

bool TDocumentWindows::Has(std::uint16_t typeId) const
{
    return FEditor.HasWindow(typeId);
}

std::uint32_t TDocumentWindows::Make(QWidget& caller, const TFactory& factory)
{
    QWidget* const previous = FCaller;
    FCaller = &caller;
    // Restores the former caller even when the factory throws. If a window opened over A calls
    // Make for B, FCaller returns to A afterwards, not to null.
    struct TCallerReset
    {
        QWidget*& caller;
        QWidget* previous;
        ~TCallerReset() { caller = previous; }
    } const reset{FCaller, previous};
    const std::optional<Clientcommons::TSessionUser> user = FConnection.User();
    const Clientcommons::TFactoryContext context{FSettings,
                                                 FEditor,
                                                 FStore,
                                                 Clientcommons::CompanyCountryRule(),
                                                 &Gxdataspace::Currencies(),
                                                 user ? static_cast<std::uint32_t>(user->CustomerAssistant)
                                                      : 0u};
    return factory(context);
}

void TDocumentWindows::ShowSaved(std::string_view listWindow, TObjectListWindow& starter) const
{
    if (listWindow.empty()) {
        return;
    }
    // An unset MultiWindowView counts as single-window. In the multi-window view a list that isn't
    // shown is skipped, and the starter isn't refreshed in its place.
    if (!MultiWindowView || !MultiWindowView()) {
        starter.RefreshList();
    } else if (TObjectListWindow* list = ShownList ? ShownList(listWindow) : nullptr) {
        list->RefreshList();
    }
}

} // namespace Velmocommons
