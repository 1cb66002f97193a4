#pragma once

#include "client/dictionaries/customers/CustomerChoices.h"
#include "client/objectwindows/editwindows/ObjectBaseWndEx.h"

#include <array>
#include <memory>

class QCheckBox;
class QTabWidget;

namespace Gxdataspace {
class TCustomer;
} // namespace Gxdataspace

namespace Ui {
class TCustomerWnd;
} // namespace Ui

// The editor of one customer of the dictionary: the party frame (name, address, country, tax
// number and kind, PESEL, identity document, bank account, discount), its relation, price list,
// active flag and bank accounts on the first page; third parties, contact data, other data and
// custom fields (one tab per category) on the others. A new customer starts with the country and
// tax-number kind the default-country rule gives. Save checks the party frame, then the contact
// page (each shows its page and focuses the field at fault), writes every page back and inserts the
// customer into the dictionary or updates it, releasing the edit lock; a customer the server finds
// a duplicate of another (error 23) is refused with the window kept open and the input kept.
// Cancel gives the third parties back as they were. The register look-ups stay hidden here. Texts
// from section CUSTOMERWND. The form is CustomerWnd.ui; the custom fields' four frames are made
// into its pages' layouts. The lookups bind to the party frame. One instance serves the program; GUI thread only.
namespace Clientdictionaries {

class TBankAccountSelectFrame;
class TCustomFieldsFrame;
class TCustomerContactFrame;
class TCustomerDetailsFrame;
class TCustomerFrame;
class TPriceListSelectFrame;
class TPriceListsPickWnd;
class TThirdPartiesFrame;

class TCustomerWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TCustomerWnd(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TCustomerWnd() override;

    QTabWidget* PGC = nullptr;
    QWidget* TSBasic = nullptr;
    QWidget* TSActualRecipients = nullptr;
    QWidget* TSContact = nullptr;
    QWidget* TSDetails = nullptr;
    QWidget* TSCustomFields = nullptr;
    TCustomerFrame* CustomerFrame = nullptr;
    TCustomerRelationFrame* CustomerRelationFrame = nullptr;
    TPriceListSelectFrame* PriceListFrame = nullptr;
    QCheckBox* CBActive = nullptr;
    TBankAccountSelectFrame* BankAccountsFrame = nullptr;
    TThirdPartiesFrame* ThirdPartiesFrame = nullptr;
    TCustomerContactFrame* CustomerContactFrame = nullptr;
    TCustomerDetailsFrame* CustomerDetailsFrame = nullptr;
    QTabWidget* PGCCustomFields = nullptr;
    // Categories 1 registers, 2 contact, 3 banking, 4 other.
    std::array<TCustomFieldsFrame*, 4> CustomFieldsFrames{};

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;
    void done(int result) override;

    void ShowBasicPage();
    void ShowContactPage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TCustomerWnd> FUi;
    // No child of the window, whose default button its own would take.
    std::unique_ptr<TPriceListsPickWnd> FPriceListsPick;
    Gxdataspace::TCustomer* FCustomer = nullptr;
};

} // namespace Clientdictionaries
