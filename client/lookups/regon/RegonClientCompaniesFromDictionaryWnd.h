#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

#include <string>
#include <vector>

class QLabel;
class QPushButton;

// The customers of the dictionary whose NIP is the one about to be searched in REGON (query 23):
// Pick closes with OK on the selected customer, Continue with ContinueResult (the search goes on),
// Cancel with Cancel: each closes the dialog that hosts the window. Built once and kept; GUI thread
// only; server errors propagate.
namespace Clientlookups {

class TRegonClientCompaniesFromDictionaryWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    static constexpr int ContinueResult = 5;

    // editor: the customer window, to open a listed customer; may be null.
    explicit TRegonClientCompaniesFromDictionaryWnd(Clientcommons::TServerConnection& connection,
                                                    Velmocommons::TObjectEditor* editor = nullptr,
                                                    QWidget* parent = nullptr);

    // Set before the query runs.
    std::string Nip;

    void PrepareQuery() override;
    void OnShellLoaded() override;

protected:
    void showEvent(QShowEvent* event) override;
    QWidget* MakeOwnPart(std::string_view name, QWidget& panel) override;

private:
    void CloseHost(int result);

    QLabel* FNotice = nullptr;

    std::vector<std::string> FParameters;
};

} // namespace Clientlookups
