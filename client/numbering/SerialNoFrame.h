#pragma once

#include "client/commons/connection/ServerConnection.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Companysettings {
class TMySettings;
}
namespace Gxdataspace {
class TBasicDocument;
}
namespace Ui {
class TSerialNoFrame;
}

// The document number field of the document windows (SerialNoFrame.ui). For each document shown it fills
// itself after the numbering mode (SerialNoSource): the document's own number, nothing, the kind's latest
// number in grey, or the server's next number of the kind's template; a new document in automatic numbering
// cannot be typed over. A typed number turns navy as a proposed one; F1 in it offers the automatic-numbering
// hint (on purpose only: offered at the first typed key, the hint took the keys typed after it). The search
// button, shown on request, hands the kinds to look among to the owning window's search handler. The
// numbering requests' failures pass to the caller of SetDocument. Tests find the widgets by name
// (ESerialNo, SBSearch). GUI thread only.
namespace Clientnumbering {

class TSerialNoFrame : public QWidget
{
    Q_OBJECT

public:
    // The connection and the settings stay the caller's and outlive the frame.
    TSerialNoFrame(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                   QWidget* parent = nullptr);
    ~TSerialNoFrame() override;

    // The typed number without surrounding blanks.
    std::string GetSerialNo() const;
    bool ShowSearch() const { return FShowSearch; }
    void SetShowSearch(bool show);
    // document: not owned, kept until the next call; expectedType: the kind the window edits (0 the
    // document's own).
    void SetDocument(Gxdataspace::TBasicDocument* document, std::uint32_t expectedType);
    // The kinds (one bit per kind) the search offers: the document's own.
    std::uint32_t KindFilter() const { return FKindFilter; }
    // The number field: a label's buddy and a step of the owner's tab order.
    QWidget& Field() const;

    // Set by the owning window: runs when the search button is pressed.
    std::function<void(TSerialNoFrame& sender, std::uint32_t kindFilter)> OnSearch;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateControls();
    void ShowNumber(const std::string& number, bool grey);

    std::unique_ptr<Ui::TSerialNoFrame> FUi;
    Clientcommons::TServerConnection& FConnection;
    Companysettings::TMySettings& FSettings;
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    std::uint32_t FKindFilter = 0;
    bool FShowSearch = false;
    bool FUpdating = false;
};

} // namespace Clientnumbering
