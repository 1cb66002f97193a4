#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Gxdataspace {
class TKsefAdditionalDescriptionsList;
} // namespace Gxdataspace

// The editor of KSeF additional descriptions: an invoice's (the items grid) or the company's
// templates (the settings, templates mode), with the print switch. LoadToControls keeps a copy of
// the list, so Revert after Cancel undoes every change since, rows copied from the dictionary
// included. OK stays open while a row is refused (an empty key or value, or one that does not fit
// its 255 bytes, named in the message). In invoice mode the Dictionary button copies the ticked
// templates of the pick-up window that are not yet on the invoice. Made once and kept. Section
// [KSEFADDITIONALDESCRIPTIONSWND]. GUI thread only.
namespace Clientdocuments {

class TKsefAdditionalDescriptionsFrame;
class TKsefAdditionalDescriptionsPickupWnd;

class TKsefAdditionalDescriptionsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TKsefAdditionalDescriptionsWnd(QWidget* parent = nullptr);
    ~TKsefAdditionalDescriptionsWnd() override;

    // Not owned. In invoice mode the list's owner is the invoice.
    void SetList(Gxdataspace::TKsefAdditionalDescriptionsList* list) { FList = list; }
    void SetTemplatesMode(bool templates) { FTemplatesMode = templates; }
    void SetInvoiceTypeFilter(std::uint32_t filter) { FFilter = filter; }

    void MakeBackup();
    void FreeBackup();
    void RestoreBackup();
    bool StoreControls();
    void LoadToControls();
    bool Confirm() { return StoreControls(); }
    void Revert();

    // The close query: OK only closes when the rows are taken.
    void done(int result) override;

    TKsefAdditionalDescriptionsFrame* KsefAdditionalDescriptionsFrame;
    QLabel* LRestrictionsNotice;
    QLabel* LDefaultNotice;
    QCheckBox* CBRenderKsefAdditionalDescriptions;
    QPushButton* BOK;
    QPushButton* BCancel;
    TKsefAdditionalDescriptionsPickupWnd* PickupWnd;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CopyFromDictionary(TKsefAdditionalDescriptionsFrame& frame);

    Gxdataspace::TKsefAdditionalDescriptionsList* FList = nullptr;
    std::unique_ptr<Gxdataspace::TKsefAdditionalDescriptionsList> FBackup;
    bool FTemplatesMode = false;
    std::uint32_t FFilter = 0;
};

} // namespace Clientdocuments
