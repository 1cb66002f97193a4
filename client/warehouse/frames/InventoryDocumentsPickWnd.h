#pragma once

#include "client/objectwindows/lists/PeriodListWindow.h"

#include <cstdint>
#include <optional>

// The window from which a correction's window picks the saved note it corrects: the notes of one
// kind issued in a period, with a number filter; the accepted column shows check pictures. One
// instance serves both note windows: the period stays between uses, the kind is set and the query
// runs anew on each. Server errors propagate to the caller. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentsPickWnd : public Velmocommons::TPeriodListWindow
{
    Q_OBJECT

public:
    explicit TInventoryDocumentsPickWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);

    // Shows the notes of the kind (18-21) in a dialog over caller; the chosen note's id, none when
    // cancelled.
    std::optional<std::uint32_t> PickNote(QWidget& caller, std::uint32_t kind);

protected:
    void PrepareView() override;

private:
    std::uint32_t FKind = 0;
};

} // namespace Clientwarehouse
