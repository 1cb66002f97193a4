#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TKsefAdditionalDescriptionsFrame;
} // namespace Ui

namespace Velmocommons {
class TObjectsCheckSearchPanel;
}

namespace Gxdataspace {
class TKsefAdditionalDescriptionsList;
} // namespace Gxdataspace

// The key and value pairs of KSeF additional descriptions as rows: an invoice's (mode 0: key and
// value edited, the Dictionary button copies templates in), the company's templates (mode 1: the
// default flag and the invoice type edited too) or the templates offered for picking (mode 2: only
// ticking, rows of the filter's invoice type and of type 0). Taking a row tidies its key and value
// the XSD way and writes them back into the cells; with the check, an empty key or value, or one
// longer than the 255 bytes its column keeps, shows the row and a message naming the field and
// fails, so nothing is cut silently. Its buttons and the search in the key or in the value are laid
// out by KsefAdditionalDescriptionsFrame.ui under the list and stay its own; tests find them by
// name. Section KSEFADDITIONALDESCRIPTIONSFRAME. GUI thread only.
namespace Clientdocuments {

enum class TKsefDescriptionsMode { Invoice = 0, Templates = 1, Pickup = 2 };

class TKsefAdditionalDescriptionsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    static constexpr int KeyColumn = 1;
    static constexpr int ValueColumn = 2;
    static constexpr int DefaultColumn = 3;
    static constexpr int TypeColumn = 4;

    explicit TKsefAdditionalDescriptionsFrame(QWidget* parent = nullptr);
    ~TKsefAdditionalDescriptionsFrame() override;

    void SetMode(TKsefDescriptionsMode mode);
    TKsefDescriptionsMode Mode() const { return FMode; }
    void SetInvoiceTypeFilter(std::uint32_t filter) { FFilter = filter; }
    std::uint32_t InvoiceTypeFilter() const { return FFilter; }
    Gxdataspace::TKsefAdditionalDescriptionsList* Descriptions() const;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    // Only a list of KSeF descriptions is taken; another list leaves the frame without one.
    void SetObjectList(Datacore::TBasicObjectList* list) override;
    bool IncludeObject(TObject& object) override;
    void UpdateButtons();
    void ApplyTexts();

    // Mode 0: opens the template pick-up and copies the ticked templates in; set by the window.
    std::function<void(TKsefAdditionalDescriptionsFrame& sender)> OnDictionary;
    // A search checked its rows.
    std::function<void(TKsefAdditionalDescriptionsFrame& sender)> OnSearchChecks;

private:
    std::unique_ptr<Ui::TKsefAdditionalDescriptionsFrame> FUi;
    Velmocommons::TObjectsCheckSearchPanel* FSearchPanel = nullptr;
    TKsefDescriptionsMode FMode = TKsefDescriptionsMode::Invoice;
    std::uint32_t FFilter = 0;
};

} // namespace Clientdocuments
