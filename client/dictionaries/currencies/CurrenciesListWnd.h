#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

// The currencies dictionary: a fixed table whose rows are only opened in the currency editor,
// updated from NBP by the server for a chosen date, or restored to their delivered state. Every
// change reloads the client's cached currencies. Server errors propagate to the action's handler; a
// refused update shows the server's message and leaves the list as it was. GUI thread only.
namespace Clientdictionaries {

class TUpdateCurrencyRatesWnd;

class TCurrenciesListWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    // editor and prompt: kept by the caller for the program's run.
    TCurrenciesListWnd(Clientcommons::TServerConnection& connection, Velmocommons::TObjectEditor& editor,
                       TUpdateCurrencyRatesWnd& prompt, QWidget* parent = nullptr);

    void OpenSelected() override;
    void UpdateActions() override;

private:
    void UpdateRates();
    void Restore();
    // The list again, and every cache of the currencies.
    void AfterCurrenciesChanged();

    TUpdateCurrencyRatesWnd& FPrompt;
};

} // namespace Clientdictionaries
