#pragma once

#include "client/framework/forms/BaseForm.h"

#include <cstdint>
#include <memory>

class QAbstractButton;

namespace Clientcommons {
class TServerConnection;
} // namespace Clientcommons

namespace Clientdictionaries {
class TProductsPickWnd;
} // namespace Clientdictionaries

namespace Companysettings {
class TMySettings;
} // namespace Companysettings

namespace Gxdataspace {
class TBasicInvoice;
class TInvoiceChainItemsList;
class TOrderSpecificationItemsList;
} // namespace Gxdataspace

namespace Ui {
class TOrderMetricsWnd;
} // namespace Ui

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

// The order data of a down-payment or final invoice, edited in the invoice's own lists: the
// ordered goods (the order specification) and the earlier down-payment invoices (the chain), each
// generated, typed by hand or off, and printed or not. LoadFromDocument keeps a copy of both lists,
// their modes and print flags; OK writes the modes and stays open on the tab at fault while a
// manual list is incomplete; CancelChanges puts everything back, also after a refused OK. The
// form is OrderMetricsWnd.ui; section ORDERMETRICSWND. Made once and kept; GUI thread only.
namespace Clientsales {

class TInvoiceChainFrame;
class TInvoiceChainPickWnd;

class TOrderMetricsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    // All three kept by the caller for the window's life.
    TOrderMetricsWnd(Clientcommons::TServerConnection& connection, Clientdictionaries::TProductsPickWnd& productsPick,
                     Companysettings::TMySettings& settings, QWidget* parent = nullptr);
    ~TOrderMetricsWnd() override;

    // Not owned.
    void SetDocument(Gxdataspace::TBasicInvoice* document) { FDocument = document; }
    void LoadFromDocument();
    // The rows and modes into the invoice; false, on the tab at fault, when verify refuses them.
    bool ApplyToDocument(bool verify);
    void CancelChanges();
    // The caller's whole protocol over host: true when OK applied the data, else all is back.
    bool Edit(Gxdataspace::TBasicInvoice& document, QWidget& host);

    Clientdocuments::TProductsGridFrame& SpecificationFrame() const { return *FSpecificationFrame; }
    TInvoiceChainFrame& ChainFrame() const;
    TInvoiceChainPickWnd& ChainPick() const { return *FChainPick; }
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct TBackup;
    void UpdateEnabledStates();
    void ModeClicked(QAbstractButton& printBox, QAbstractButton& off);
    void BackupLists();
    void FreeBackups();
    void RestoreBackups();

    std::unique_ptr<Ui::TOrderMetricsWnd> FUi;
    Clientdocuments::TProductsGridFrame* FSpecificationFrame = nullptr;
    std::unique_ptr<TInvoiceChainPickWnd> FChainPick;
    Gxdataspace::TBasicInvoice* FDocument = nullptr;
    std::unique_ptr<TBackup> FBackup;
    bool FLoading = false;
};

} // namespace Clientsales
