#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/datamodel/parties/CustomField.h"

#include <array>

class QPushButton;
class QTabWidget;

// The seller's custom data fields in four categories (registers, contact, banking, other), one grid
// each over the same list; a row added on a tab gets its category. The caller hands a copy of its
// list, LoadCustomFields, shows it, and after OK ApplyCustomFields and takes the copy back. Built
// once and kept; GUI thread only.
namespace Clientdictionaries {

class TCustomFieldsFrame;

class TSellerCustomFieldsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TSellerCustomFieldsWnd(QWidget* parent = nullptr);

    QTabWidget* PageControl = nullptr;
    // Categories 1 to 4, in tab order.
    std::array<TCustomFieldsFrame*, 4> Frames{};
    QPushButton* BOK = nullptr;
    QPushButton* BCancel = nullptr;

    // Not owned; set before LoadCustomFields.
    Gxdataspace::TCustomFieldsList* FCustomFields = nullptr;

    void LoadCustomFields();
    void ApplyCustomFields();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Clientdictionaries
