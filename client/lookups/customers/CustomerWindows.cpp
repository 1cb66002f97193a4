/*
 * The editor and the list share one set of look-ups: the editor's factory creates it as a child of
 * the editor, and the list's factory finds it there by object name. The list asks the registry for
 * the kept editor first, so the look-ups exist by the time it searches for them.
 */
#include "client/lookups/customers/CustomerWindows.h"

#include "client/dictionaries/customers/CustomerWnd.h"
#include "client/dictionaries/customers/CustomersListViewWnd.h"
#include "client/dictionaries/customers/CustomersListWnd.h"
#include "client/objectwindows/lists/WindowRegistry.h"
#include "client/lookups/customers/CustomerLookups.h"


namespace Clientlookups {

namespace {

using Velmocommons::TWindowLifetime;
using TContext = Velmocommons::TWindowRegistry::TContext;

// The customer editor's look-ups, kept as long as the editor whose frame they serve.
class TEditorLookups : public QObject
{
public:
    TEditorLookups(Clientcommons::TServerConnection& connection, Clientdictionaries::TCustomerWnd& editor)
        : QObject(&editor), Lookups(connection, &editor)
    {
        // The list's factory searches for this very name, so both strings must change together.
        setObjectName(QStringLiteral("CustomerLookups"));
    }

    TCustomerLookups Lookups;
};

} // namespace

void RegisterCustomerWindows(Velmocommons::TWindowRegistry& windows)
{
    windows.Register("CustomerWnd", TWindowLifetime::Kept, [](TContext& c) {
        auto* editor = new Clientdictionaries::TCustomerWnd(c.Connection, &c.Owner);
        (new TEditorLookups(c.Connection, *editor))->Lookups.Bind(*editor->CustomerFrame);
        return editor;
    });
    windows.Register("CustomersListWnd", TWindowLifetime::Child, [](TContext& c) {
        auto& editor = c.Windows.Kept<Clientdictionaries::TCustomerWnd>("CustomerWnd");
        auto* list = new Clientdictionaries::TCustomersListWnd(
            c.Connection, editor, c.Windows.Kept<Clientdictionaries::TCustomersListViewWnd>("CustomersListViewWnd"));
        // TEditorLookups declares no Q_OBJECT, so the child is searched for as a plain QObject and
        // dynamic_cast then gives the real type.
        auto* lookups = dynamic_cast<TEditorLookups*>(editor.findChild<QObject*>(QStringLiteral("CustomerLookups")));
        list->SetRegonSource(lookups->Lookups.NewCustomerSource());
        list->Documents = &c.Windows.Documents();
        return list;
    });
}

} // namespace Clientlookups
