#pragma once

#include "client/objectwindows/lists/DeclaredListWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The pick of one price list (query 107), optionally of one type only: FTypeFilter 0 lists every
// price list, 1 the general ones, 2 those for selected purchasers; any other value asks the server
// for type 0. Enter, a double click or "Wybierz" chooses the selected row. GUI thread only.
namespace Clientdictionaries {

class TPriceListsPickWnd : public Velmocommons::TDeclaredListWindow
{
    Q_OBJECT

public:
    explicit TPriceListsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    std::uint32_t FTypeFilter = 0;

    // Shown modally over caller; the chosen price list, none when cancelled.
    std::optional<std::uint32_t> PickOne(QWidget& caller);

private:
    void PrepareQueryParameters();

    std::vector<std::string> FParameters;
};

} // namespace Clientdictionaries
