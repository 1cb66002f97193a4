#pragma once

#include "client/framework/forms/BaseForm.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"

#include <memory>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Velmocommons {
class TTDateFrame;
} // namespace Velmocommons

// Marks the product copy of a document item as a new means of transport of an intra-Community
// supply and edits the first record of its list that is not deleted: kind, date of admission,
// common data and per kind the land vehicle's mileage and identifier or the hours of use and the
// aircraft's or vessel's number. Ticking the box adds a record; OK refuses, while the box is
// ticked, a kind without its required field (mileage, or hours of use). LoadFromProduct keeps a
// copy of the list, so Revert after Cancel undoes everything. The caller sets the list (not
// owned), loads, shows, then stores or reverts. Made once and kept. Section
// [NEWMEANSOFTRANSPORTWND]. GUI thread only.
namespace Clientdocuments {

class TNewMeansOfTransportLandIdentifierTypeFrame;
class TNewMeansOfTransportTypeFrame;

class TNewMeansOfTransportWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    explicit TNewMeansOfTransportWnd(QWidget* parent = nullptr);
    ~TNewMeansOfTransportWnd() override;

    void SetList(Gxdataspace::TNewMeansOfTransportList* list) { FList = list; }
    void MakeBackup();
    void FreeBackup();
    void RestoreBackup();
    void UpdateControls();
    Gxdataspace::TNewMeansOfTransport* GetMeansOfTransport() const;
    void ShowLandIdentifier(std::uint32_t identifierType);
    void StoreLandIdentifier(std::uint32_t identifierType);
    void LoadFromProduct();
    void StoreToProduct();
    void Revert() { RestoreBackup(); }

    // The close query: OK is refused while the kind's required field is empty.
    void done(int result) override;

    QCheckBox* CBNmt;
    QLabel* LType;
    TNewMeansOfTransportTypeFrame* TypeFrame;
    QLabel* LCommissionDate;
    Velmocommons::TTDateFrame* CommissionDateFrame;
    QLabel* LBrand;
    QLineEdit* EBrand;
    QLabel* LModel;
    QLineEdit* EModel;
    QLabel* LColor;
    QLineEdit* EColor;
    QLabel* LRegistrationNumber;
    QLineEdit* ERegistrationNumber;
    QLabel* LProductionYear;
    QLineEdit* EProductionYear;
    QLabel* LLandMileage;
    QLineEdit* ELandMileage;
    QLabel* LLandIdentifierType;
    TNewMeansOfTransportLandIdentifierTypeFrame* LandIdentifierTypeFrame;
    QLabel* LLandIdentifier;
    QLineEdit* ELandIdentifier;
    QLabel* LLandType;
    QLineEdit* ELandType;
    QLabel* LUseHours;
    QLineEdit* EUseHours;
    QLabel* LAirManufactureNumber;
    QLineEdit* EAirManufactureNumber;
    QLabel* LVesselHullNumber;
    QLineEdit* EVesselHullNumber;
    QPushButton* BOK;
    QPushButton* BCancel;

private:
    void NmtToggled(bool ticked);
    bool RequiredFieldGiven();

    Gxdataspace::TNewMeansOfTransportList* FList = nullptr;
    std::unique_ptr<Gxdataspace::TNewMeansOfTransportList> FBackup;
    bool FLoading = false;
};

} // namespace Clientdocuments
