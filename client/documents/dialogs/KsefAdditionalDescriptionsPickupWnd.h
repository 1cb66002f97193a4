#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>

class QPushButton;

namespace Gxdataspace {
class TKsefAdditionalDescriptionsList;
} // namespace Gxdataspace

// The company's saved KSeF descriptions to tick and copy into an invoice: the templates of the
// settings as descriptions of its own (key and value tidied), only those of the invoice's type and
// of type 0. Pick is enabled while a row is ticked. Section
// [KSEFADDITIONALDESCRIPTIONSPICKUPWND]. GUI thread only.
namespace Clientdocuments {

class TKsefAdditionalDescriptionsFrame;

class TKsefAdditionalDescriptionsPickupWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefAdditionalDescriptionsPickupWnd(QWidget* parent = nullptr);
    ~TKsefAdditionalDescriptionsPickupWnd() override;

    void SetInvoiceTypeFilter(std::uint32_t filter) { FFilter = filter; }
    void LoadTemplates();
    void UpdatePickButton();

    TKsefAdditionalDescriptionsFrame* KsefAdditionalDescriptionsFrame;
    QPushButton* BPick;
    QPushButton* BCancel;

private:
    std::unique_ptr<Gxdataspace::TKsefAdditionalDescriptionsList> FTemplates;
    std::uint32_t FFilter = 0;
};

} // namespace Clientdocuments
