#pragma once

#include "client/objectwindows/objectsframe/ObjectsFrame.h"

#include <cstdint>
#include <memory>

namespace Ui {
class TCustomFieldsFrame;
} // namespace Ui

// The custom fields of one category of a shared list (1 registers, 2 contact, 3 banking, 4 other):
// a grid of name, value, document kind, document language and position (before or after) with a
// check column, buttons that add a row, delete the checked rows and move them up and down, and a
// search in the names or the values that checks the row found. The frame shows only the fields of
// FCategory, and a row added here gets it. Names and values keep their spaces as typed. The owner
// sets FCategory and the list, then RefreshItems; ValidateItems writes the rows back. Texts from
// section CUSTOMFIELDSFRAME and DBALIASES. The buttons beside Add (CustomFieldsFrame.ui) and the
// search panel between them are its own; tests find them by name (BDelete, SBUp, SBDown,
// SearchPanel). GUI thread only.

namespace Clientdictionaries {

class TCustomFieldsFrame : public Velmocommons::TObjectsFrame
{
    Q_OBJECT

public:
    explicit TCustomFieldsFrame(QWidget* parent = nullptr);
    ~TCustomFieldsFrame() override;

    std::uint32_t FCategory = 0;

    void ObjectToItem(TItem& item) override;
    bool ItemToObject(TItem& item, bool validate) override;
    void SetupColumns() override;
    bool IncludeObject(TObject& object) override;

protected:
    void DoObjectCreated(TObject& object, bool& allow) override;

private:
    std::unique_ptr<Ui::TCustomFieldsFrame> FUi;
};

} // namespace Clientdictionaries
