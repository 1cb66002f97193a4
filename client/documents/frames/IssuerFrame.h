#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TIssuerFrame;
}

namespace Gxdataspace {
class TBasicDocument;
class TCustomer;
} // namespace Gxdataspace

// The issuer party of a document (IssuerFrame.ui: the seller, a VAT RR invoice's purchaser or supplier, a
// note's issuer) as read-only lines, with Default, which restores it from the company settings, and Edit,
// which opens the seller dialog under the caption of the document's kind. The owner sets the document (not
// owned) and the seller dialog, calls ReloadIssuer after setting the document and CommitIssuer when it takes
// its controls into the document; the changed flag says whether either button changed the issuer since.
// Section ISSUERFRAME; tests find the widgets by name (MIssuer, BDefault, BEdit). GUI thread only.
namespace Clientdocuments {

class TIssuerSellerDialog;

class TIssuerFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TIssuerFrame(QWidget* parent = nullptr);
    ~TIssuerFrame() override;

    void SetDocument(Gxdataspace::TBasicDocument* document) { FDocument = document; }
    void SetSellerDialog(TIssuerSellerDialog* dialog) { FSellerDialog = dialog; }
    // Null without a document.
    Gxdataspace::TCustomer* GetIssuer() const;
    void ReloadIssuer();
    void CommitIssuer();
    void UpdateIssuerText();
    bool Changed() const { return FChanged; }
    void ApplyTexts();
    // Owners without a seller to restore or edit hide either button.
    void SetDefaultShown(bool shown);
    void SetEditShown(bool shown);
    // The issuer's lines as the frame shows them.
    QString ShownText() const;
    // Edit's work, for an owner whose own button edits the issuer.
    void EditIssuer();

private:
    void RestoreDefault();

    std::unique_ptr<Ui::TIssuerFrame> FUi;
    Gxdataspace::TBasicDocument* FDocument = nullptr;
    TIssuerSellerDialog* FSellerDialog = nullptr;
    bool FChanged = false;
};

} // namespace Clientdocuments
