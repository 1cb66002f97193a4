/*
 * Edits one product in a tabbed window, together with the stock item of a stock-managed product.
 * ObjectToControls fills the fields through the bindings made in BindFields, and ApplyControls
 * checks the input and takes it back into the product that SaveObject stores. Prices and the VAT
 * rate take a shorter way: RecalculatePrices writes them to the product as soon as an edit is
 * finished, and ShowPrices shows the result. FStockItemId decides what the stock tab shows and
 * whether Save writes a second object. Switching stock management is stored at once, and FChanged
 * carries that fact to done().
 */
#include "client/dictionaries/products/ProductWnd.h"

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/requests/ServerChecks.h"
#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/dictionaries/products/ProductStockCommands.h"
#include "client/dictionaries/products/ProductToSupplierAssignmentsFrame.h"
#include "client/dictionaries/rules/ProductRules.h"
#include "client/dictionaries/translations/ProductTranslatedValuesWnd.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/Errors.h"
#include "ui_ProductWnd.h" // made by uic from ProductWnd.ui

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <array>
#include <optional>

namespace Clientdictionaries {

namespace {

constexpr const char* ProductSection = "PRODUCTWND";
constexpr std::uint32_t DictionaryParam = 1;
const QColor BasePriceTextColour(128, 0, 0);
const QColor FollowingPriceTextColour(0, 0, 128);

QString Text(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ProductSection, key));
}

// The stock item's quantities in the order of the stock tab's edits.
std::array<Gxdataspace::TProductQuantity*, 3> MinimumsOf(const Gxdataspace::TStockItem& item)
{
    // The pointers lead into the item, so it must outlive them. ShowStockItem and
    // UpdateWithStockItem pair them by index with EMinInventory, EMinTotal and EMinAvailable; a
    // new order here needs the same order in both of their arrays.
    return {item.GetMinInventory(), item.GetMinTotal(), item.GetMinAvailable()};
}

void SetTextColour(QLineEdit* edit, const QColor& colour)
{
    // Starting from the edit's own palette keeps its other colours; only the text colour is
    // replaced.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

} // namespace

TProductWnd::TProductWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("ProductWnd", connection, parent), FUi(std::make_unique<Ui::TProductWnd>()),
      FConnection(connection), FTranslatedValuesWnd(new TProductTranslatedValuesWnd(this))
{
    setObjectName(QStringLiteral("ProductWnd"));
    FObjectType = Gxdataspace::TProduct::TypeId;
    // Passed with the insert and with both forms of the product update, so that a second product
    // of the same name comes back as ERROR_DUPLICATED_OBJECT, which SaveObject turns into a
    // message.
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 1};
    FPages = new QTabWidget(this);
    // The form is set up on the tab widget, not on the window, so every access to FUi's widgets
    // must come after this line.
    FUi->setupUi(FPages);
    Body().addWidget(FPages);
    FPages->setCurrentWidget(FUi->TSProduct);
    // Free text: a typed unit or rate is taken as it is, not completed to an item.
    FUi->CBTaxRate->setCompleter(nullptr);
    FUi->CBUnitType->setCompleter(nullptr);
    // Sized by the font rather than in the form, so that they follow the screen's scaling.
    for (QLineEdit* edit :
         {FUi->ECurrentState, FUi->EPurchasePrice, FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable}) {
        // Room for twelve digits: with a font whose zero is 8 pixels wide the edit gets at least
        // 96 pixels.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    }
    setTabOrder(FUi->CBActive, BSave);
    setTabOrder(BSave, BCancel);
    connect(FUi->BStockSwitch, &QPushButton::clicked, this,
            Guarded(this, &TProductWnd::SwitchStockManagement));
    connect(FUi->BChangeState, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            const TProductStockCommands& commands = ProductStockCommands();
            // The stored stock shown again is no typed work.
            const bool typed = InputTyped();
            // The command comes last in the condition, so it runs only with a registered command
            // and a stock item. When it returns false the shown stock stays as it is.
            if (commands.ChangeStock && FStockItemId != 0 && commands.ChangeStock(*this, FStockItemId)) {
                ShowCurrentState();
                if (!typed) {
                    // Remembering the input makes what is shown the new unchanged state. With
                    // typed work pending this is left out, or that work would count as stored.
                    RememberShownInput();
                }
            }
        });
    });
    connect(FUi->BStockHistory, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            const TProductStockCommands& commands = ProductStockCommands();
            if (commands.ShowStockHistory && FStockItemId != 0) {
                commands.ShowStockHistory(*this, FStockItemId, Velmocommons::ToStdString(FUi->EName->text()));
            }
        });
    });

    for (QLineEdit* price : {FUi->ENetPrice, FUi->EGrossPrice}) {
        price->installEventFilter(this);
        connect(price, &QLineEdit::editingFinished, this, [this, price] {
            // setText clears the modified flag, so a price just reformatted by ShowPrices does not
            // recalculate again on leaving. Passing through an untouched price must not enter it
            // as a typed one.
            if (price->isModified()) {
                RecalculatePrices(price);
            }
        });
    }
    QComboBox* rate = FUi->CBTaxRate;
    rate->lineEdit()->installEventFilter(this);
    // activated comes from the user's choice alone, not from setCurrentIndex or setEditText, so
    // filling the box in code does not recalculate.
    connect(rate, &QComboBox::activated, this, [this, rate] { RecalculatePrices(rate); });
    connect(rate->lineEdit(), &QLineEdit::editingFinished, this, [this, rate] {
        // editingFinished can also come while the edit still has the focus. Only leaving counts
        // here; Enter is handled in eventFilter.
        if (!rate->lineEdit()->hasFocus()) {
            RecalculatePrices(rate);
        }
    });
    connect(FUi->CBFiscal, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(FUi->SBTranslatedValues, &QToolButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            FTranslatedValuesWnd->SetProduct(FProduct);
            FTranslatedValuesWnd->exec();
        });
    });
    // Needs the widgets made by setupUi above, because the bindings take their pointers.
    BindFields();
    setMinimumWidth(560);
    Velmocommons::GTL_UpdateMe(*this);
}

TProductWnd::~TProductWnd() = default;

void TProductWnd::BindFields()
{
    using Velmocommons::Prop;
    FBindings.Bind(FUi->EName, Prop<"name">);
    FBindings.Bind(FUi->ESymbol, Prop<"symbol">);
    // The prices travel together with their resolution; the gross price's decides it.
    FBindings.Bind(
        [this](const Gxdataspace::TProduct&) { ShowPrices(); },
        [this](Gxdataspace::TProduct& product) {
            const TPriceText net = ReadPriceText(Velmocommons::ToStdString(FUi->ENetPrice->text()));
            const TPriceText gross = ReadPriceText(Velmocommons::ToStdString(FUi->EGrossPrice->text()));
            // A typed minus sign is dropped: -12.50 is stored as 12.50, for the net and the gross
            // price alike.
            const auto absolute = [](Velmocommons::Currency value) {
                return value < Velmocommons::Currency() ? -value : value;
            };
            product.Prop<"net_price">().SetValue(absolute(net.value));
            product.Prop<"gross_price">().SetValue(absolute(gross.value));
            product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(gross.resolution));
        });
    FBindings.Bind(FUi->CBUnitType, Prop<"unit_type">);
    // The box holds text and the property a number, so this binding carries a converter for each
    // direction, as does the discount below.
    FBindings.Bind(
        FUi->CBTaxRate, Prop<"tax_rate">,
        [](double rate) { return Velmocommons::VatRateToText(rate, true, false); },
        [](const std::string& text) { return Velmocommons::VatRateFromText(text); });
    FBindings.Bind(
        FUi->EDiscount, Prop<"discount">,
        [](double fraction) { return Velmocommons::PercentToText(fraction, false); },
        [](const std::string& text) { return Velmocommons::PercentTextToFraction(text); });
    FBindings.Bind(FUi->EEan, Prop<"ean">);
    FBindings.Bind(FUi->EProducersCode, Prop<"producers_code">);
    FBindings.Bind(FUi->CBFiscal, Prop<"fiscal">);
    FBindings.Bind(FUi->EFiscalName, Prop<"fiscal_name">);
    FBindings.Bind(FUi->MRemarks, Prop<"remarks">);
    FBindings.Bind(FUi->CBActive, Prop<"active">);
    // Annex 15 goods make a sale above the threshold one of obligatory split payment.
    FBindings.Bind(FUi->CBAttachment15, Prop<"attachment_15">);
    FBindings.Bind(
        [this](const Gxdataspace::TProduct& product) {
            FUi->ProductGroupsDictionaryFrame->SetValue(product.Prop<"groups">().GetValue());
        },
        [this](Gxdataspace::TProduct& product) {
            product.Prop<"groups">().SetValue(
                static_cast<std::uint32_t>(FUi->ProductGroupsDictionaryFrame->GetValue()));
        });
}

void TProductWnd::OnShellLoaded()
{
    FCaption = Text("ProductWnd");
    FUi->SuppliersFrame->OnShellLoaded();
    UpdateControls();
    QComboBox* rates = FUi->CBTaxRate;
    // Refilling the box would lose the shown rate: clear() empties the edit, and the first item
    // added to an empty box becomes current. The text is therefore kept here and put back after
    // the index is reset.
    const QString rateText = rates->currentText();
    rates->clear();
    // The translated text is one string of rates parted by semicolons. Empty parts are skipped, so
    // "a;b;;c" gives three entries and a closing semicolon adds none.
    rates->addItems(Text("CBTaxRate").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    rates->setCurrentIndex(-1);
    rates->setEditText(rateText);
    TObjectBaseWndEx::OnShellLoaded();
}

void TProductWnd::ObjectToControls(bool firstTime)
{
    // The cast is done once per opening; later calls show the same product again. An object of
    // another type gives null, and the method then leaves the controls alone.
    if (firstTime) {
        FProduct = dynamic_cast<Gxdataspace::TProduct*>(FObject);
    }
    if (FProduct == nullptr) {
        return;
    }
    Gxdataspace::TProduct& product = *FProduct;
    // The company's defaults go only into a product without an id, and only at the first showing.
    // On a later call they would overwrite the unit and rate already entered.
    if (product.GetId() == 0 && firstTime) {
        product.Prop<"unit_type">().SetValue(Companysettings::Settings().ProductUnit);
        product.Prop<"tax_rate">().SetValue(Companysettings::Settings().TaxRate);
    }
    FBindings.Show(product);
    FUi->SuppliersFrame->SetObjectList(product.GetSuppliers());
    // The frame is refreshed after it got its list, on every call, because the window is used
    // again for other products.
    FUi->SuppliersFrame->RefreshItems();
    if (firstTime) {
        // The window outlives one opening, so what the previous product left in FChanged and
        // FStockItemId is reset before anything is asked for.
        FChanged = false;
        FStockItemId = 0;
        // A user without the right causes no request and keeps the id 0, so Save later writes the
        // product alone.
        if (MayChangeStock()) {
            // A stock item that cannot be asked for shows the product as not stock-managed.
            try {
                FStockItemId = Clientcommons::RequestStockItemId(FConnection, FObjectId);
            } catch (const std::exception&) {
                FStockItemId = 0;
            }
        }
        ShowStockItem();
    }
}

bool TProductWnd::MayChangeStock() const
{
    const auto user = FConnection.User();
    // Without a signed-in user the answer is false, which hides the stock and suppliers tabs.
    return user && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true);
}

void TProductWnd::ShowStockItem()
{
    // Cleared first, so that a product without a stock item does not show the values of the one
    // before it.
    for (QLineEdit* edit :
         {FUi->ECurrentState, FUi->EPurchasePrice, FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable}) {
        edit->clear();
    }
    if (FStockItemId != 0) {
        Gxdataspace::TStockItem item;
        item.SetId(FStockItemId);
        // Loaded for reading only, which takes no edit lock; UpdateWithStockItem loads the item
        // again for editing when the user saves.
        Store().Load(item, Clientcommons::TLoadMode::Read);
        FUi->ECurrentState->setText(
            Velmocommons::ToQString(item.GetQuantity()->FormatQuantityPropertyText()));
        FUi->EPurchasePrice->setText(Velmocommons::ToQString(PriceEditText(
            item.Prop<"purchase_price">().GetValue(), item.Prop<"purchase_price_resolution">().GetValue())));
        const auto minimums = MinimumsOf(item);
        QLineEdit* const edits[] = {FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable};
        for (std::size_t i = 0; i < minimums.size(); ++i) {
            edits[i]->setText(Velmocommons::ToQString(minimums[i]->FormatQuantityPropertyText()));
        }
    }
    // The labels, edits and the switch button's caption depend on FStockItemId, so callers set the
    // id first and then call this method.
    UpdateControls();
}

void TProductWnd::ShowCurrentState()
{
    // Expects a FStockItemId other than 0; the change button's handler checks it before calling.
    Gxdataspace::TStockItem item;
    item.SetId(FStockItemId);
    Store().Load(item, Clientcommons::TLoadMode::Read);
    FUi->ECurrentState->setText(Velmocommons::ToQString(item.GetQuantity()->FormatQuantityPropertyText()));
}

void TProductWnd::ShowPrices()
{
    // Both prices are shown with the one stored resolution. FProduct must not be null here: the
    // callers get this far only with a product.
    const unsigned resolution = FProduct->Prop<"price_resolution">().GetValue();
    FUi->ENetPrice->setText(
        Velmocommons::ToQString(PriceEditText(FProduct->Prop<"net_price">().GetValue(), resolution)));
    FUi->EGrossPrice->setText(
        Velmocommons::ToQString(PriceEditText(FProduct->Prop<"gross_price">().GetValue(), resolution)));
    UpdateControls();
}

void TProductWnd::UpdateControls()
{
    // Before the first product is set there is no base price, and both prices get the following
    // colour. The method can therefore run from OnShellLoaded and SetSuppliersPick at any time.
    const TBasePrice base =
        FProduct != nullptr ? BasePriceOf(FProduct->Prop<"calc_by">().GetValue()) : TBasePrice::None;
    SetTextColour(FUi->ENetPrice, base == TBasePrice::Net ? BasePriceTextColour : FollowingPriceTextColour);
    SetTextColour(FUi->EGrossPrice, base == TBasePrice::Gross ? BasePriceTextColour : FollowingPriceTextColour);
    FUi->LFiscalName->setEnabled(FUi->CBFiscal->isChecked());
    FUi->EFiscalName->setEnabled(FUi->CBFiscal->isChecked());
    FUi->BStockSwitch->setText(Text(FStockItemId != 0 ? "BRemoveProductFromStock" : "BAddProductToStock"));
    for (QWidget* widget : std::initializer_list<QWidget*>{
             FUi->LCurrentState, FUi->ECurrentState, FUi->LPurchasePrice, FUi->EPurchasePrice,
             FUi->LMinimumStocks, FUi->LMinInventory, FUi->EMinInventory, FUi->LMinTotal, FUi->EMinTotal,
             FUi->LMinAvailable, FUi->EMinAvailable}) {
        widget->setVisible(FStockItemId != 0);
    }
    // The button needs both a stock item and a registered command; a program part that registers
    // none leaves it hidden.
    FUi->BChangeState->setVisible(FStockItemId != 0 && ProductStockCommands().ChangeStock != nullptr);
    FUi->BStockHistory->setVisible(FStockItemId != 0 && ProductStockCommands().ShowStockHistory != nullptr);
    FPages->setTabVisible(FPages->indexOf(FUi->TSStock), MayChangeStock());
    FPages->setTabVisible(FPages->indexOf(FUi->TSSuppliers),
                          MayChangeStock() && static_cast<bool>(FUi->SuppliersFrame->Pick));
}

void TProductWnd::SetSuppliersPick(std::function<TCustomersPickWnd&()> pick)
{
    FUi->SuppliersFrame->Pick = std::move(pick);
    // The suppliers tab's visibility depends on Pick, so it is worked out again as soon as Pick
    // changes.
    UpdateControls();
}

void TProductWnd::RecalculatePrices(QWidget* sender)
{
    if (FProduct == nullptr) {
        return;
    }
    Gxdataspace::TProduct& product = *FProduct;
    // The starting values come from the product, not from the edits, and only the sender's text is
    // read. A half-typed value in another field therefore has no say in the result.
    TProductPrices prices{.net = product.Prop<"net_price">().GetValue(),
                          .gross = product.Prop<"gross_price">().GetValue(),
                          .rate = product.Prop<"tax_rate">().GetValue(),
                          .calcBy = product.Prop<"calc_by">().GetValue(),
                          .resolution = product.Prop<"price_resolution">().GetValue()};
    if (sender == FUi->ENetPrice) {
        EnterPrice(prices, TPriceField::Net, Velmocommons::ToStdString(FUi->ENetPrice->text()));
    } else if (sender == FUi->EGrossPrice) {
        EnterPrice(prices, TPriceField::Gross, Velmocommons::ToStdString(FUi->EGrossPrice->text()));
    } else if (sender == FUi->CBTaxRate) {
        const std::string rate = Velmocommons::ToStdString(FUi->CBTaxRate->currentText());
        // The edit gets the normal form of the rate here because ShowPrices, which closes this
        // method, shows only the two prices.
        FUi->CBTaxRate->setEditText(Velmocommons::ToQString(NormalRateText(rate)));
        EnterPrice(prices, TPriceField::TaxRate, rate);
    }
    // All five values are written back together, since one entry can change the other price, the
    // base and the resolution as well.
    product.Prop<"net_price">().SetValue(prices.net);
    product.Prop<"gross_price">().SetValue(prices.gross);
    product.Prop<"tax_rate">().SetValue(prices.rate);
    product.Prop<"calc_by">().SetValue(prices.calcBy);
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(prices.resolution));
    ShowPrices();
}

bool TProductWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key arrives at the combo box's inner line edit, while RecalculatePrices knows
            // the rate by the box itself, so the sender is exchanged. A price edit is passed on as
            // it is.
            RecalculatePrices(watched == FUi->CBTaxRate->lineEdit() ? FUi->CBTaxRate
                                                                    : qobject_cast<QWidget*>(watched));
            // Returning true ends the key press here. Otherwise the dialog would go on to handle
            // Enter, which in a Qt dialog can press its default button.
            return true;
        }
    }
    return TObjectBaseWndEx::eventFilter(watched, event);
}

void TProductWnd::ShowFault(const char* messageKey, QWidget* field)
{
    // The page comes to the front before the message, so that the user sees the field it is about.
    // This works only while the field's direct parent is the tab page.
    FPages->setCurrentWidget(field->parentWidget());
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductSection, messageKey));
    field->setFocus();
}

bool TProductWnd::ApplyControls(bool validate)
{
    if (FProduct == nullptr) {
        return false;
    }
    // A Save by shortcut must not skip the price the user is still typing.
    QWidget* focused = focusWidget();
    if ((focused == FUi->ENetPrice || focused == FUi->EGrossPrice) &&
        static_cast<QLineEdit*>(focused)->isModified()) {
        RecalculatePrices(focused);
    } else if (focused == FUi->CBTaxRate || focused == FUi->CBTaxRate->lineEdit()) {
        RecalculatePrices(FUi->CBTaxRate);
    }
    if (validate) {
        // The input is read from the controls because the product has not taken them yet. A
        // refusal below thus leaves name, unit and fiscal name in the product unchanged.
        const TProductInput input{.name = Velmocommons::ToStdString(FUi->EName->text()),
                                  .unitType = Velmocommons::ToStdString(FUi->CBUnitType->currentText()),
                                  .fiscal = FUi->CBFiscal->isChecked(),
                                  .fiscalName = Velmocommons::ToStdString(FUi->EFiscalName->text()),
                                  .stockManaged = FStockItemId != 0,
                                  .minInventory = Velmocommons::ToStdString(FUi->EMinInventory->text()),
                                  .minTotal = Velmocommons::ToStdString(FUi->EMinTotal->text()),
                                  .minAvailable = Velmocommons::ToStdString(FUi->EMinAvailable->text())};
        const TProductFault fault = FirstProductFault(input);
        // Indexed by the value of TProductFault, so the order must follow that enumeration: 0 is
        // no fault, 1 the name, 2 the unit, 3 the fiscal name and 4 the minimums, which all lead
        // to the first minimum's edit.
        QWidget* const fields[] = {nullptr, FUi->EName, FUi->CBUnitType, FUi->EFiscalName,
                                   FUi->EMinInventory};
        if (fault != TProductFault::None) {
            ShowFault(FaultMessageKey(fault), fields[static_cast<int>(fault)]);
            return false;
        }
    }
    // Taken before the fiscal name check, which reads the name from the product. After a refusal
    // there the product already holds the input, while the return value still stops the save.
    FBindings.Take(*FProduct);
    if (validate && FUi->CBFiscal->isChecked() &&
        Clientcommons::CheckFiscalName(FConnection, FProduct->Prop<"fiscal_name">().GetValue(), FObjectId)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductSection, "ErrorFiscalNameAlreadyInUse"));
        FUi->EFiscalName->setFocus();
        return false;
    }
    return true;
}

bool TProductWnd::SaveObject(bool closing)
{
    try {
        if (!ValidateInput(true)) {
            return false;
        }
        // With None nothing is sent, yet the hook and the remembering of the input below still run
        // and the save counts as done.
        switch (Velmocommons::SaveRequestOf(FEditMode, FObjectId)) {
        case Velmocommons::TSaveRequest::None:
            break;
        case Velmocommons::TSaveRequest::Insert:
            // A new product joins the dictionary: the lists and the duplicate check see only those.
            FObjectId =
                Store().Insert(*FObject, {.duplication = FDuplication, .dictionaryParam = DictionaryParam});
            break;
        case Velmocommons::TSaveRequest::Update:
            if (!UpdateWithStockItem()) {
                return false;
            }
            break;
        }
        Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
        // A window that stays open starts over from the stored state, so that the saved input is
        // not taken for unsaved work.
        if (!closing) {
            RememberShownInput();
        }
        return true;
    } catch (const Datacore::EDatabaseError& error) {
        // Only the duplicate is answered here, with the name to correct. Every other error goes on
        // to the caller.
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT) {
            throw;
        }
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductSection, "ErrorDuplicate"));
        FUi->EName->setFocus();
        return false;
    }
}

bool TProductWnd::UpdateWithStockItem()
{
    if (FStockItemId == 0) {
        // With no stock item to follow, dismiss gives up the edit lock together with the update.
        Store().Update(*FObject, {.duplication = FDuplication, .dismiss = true});
        return true;
    }
    // Taken for editing before anything is written, so that a refusal leaves both as they were.
    Gxdataspace::TStockItem item;
    item.SetId(FStockItemId);
    try {
        Store().Load(item, Clientcommons::TLoadMode::Edit);
    } catch (const Datacore::EDatabaseError& error) {
        FPages->setCurrentWidget(FUi->TSStock);
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductSection, "ErrorStockItemNotLoaded") + "\n\n" +
                               error.what());
        return false;
    }
    try {
        // Sent without dismiss, so the product stays locked until the batch below frees it. If the
        // stock item then fails, the next Save can still update the product.
        Store().Update(*FObject, {.duplication = FDuplication});
    } catch (const Datacore::EDatabaseError&) {
        // A refused product (a duplicate name) must not leave its stock item locked for the retry.
        Store().Unlock(item);
        throw;
    }
    // Read only now that the product is stored; these values go into the item loaded above and
    // reach the server with the batch.
    const TPriceText purchasePrice = ReadPriceText(Velmocommons::ToStdString(FUi->EPurchasePrice->text()));
    item.Prop<"purchase_price">().SetValue(purchasePrice.value);
    item.Prop<"purchase_price_resolution">().SetValue(static_cast<std::uint8_t>(purchasePrice.resolution));
    const auto minimums = MinimumsOf(item);
    QLineEdit* const edits[] = {FUi->EMinInventory, FUi->EMinTotal, FUi->EMinAvailable};
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        minimums[i]->SetFromText(Velmocommons::ToStdString(edits[i]->text()), true);
    }
    // The save's follow-ups in one post: the stock item stored and freed, then the product freed.
    // The item's reply is not needed: the window loads the item afresh to show it.
    const Datacore::TRequest followUps[] = {
        Datacore::ObjectUpdateRequest(item, true, std::nullopt),
        Datacore::ObjectIdRequest(Protocol::ActionUnlockObjects, *FObject)};
    try {
        Store().SendBatch(followUps);
    } catch (const Datacore::EDatabaseError& error) {
        // Each request of a post is its own transaction: the product stays stored and kept for
        // editing, the stock item as it was, freed for the retry.
        Store().Unlock(item);
        FPages->setCurrentWidget(FUi->TSStock);
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(ProductSection, "ErrorStockItemNotStored") + "\n\n" +
                               error.what());
        return false;
    }
    return true;
}

void TProductWnd::SwitchStockManagement()
{
    using namespace Velmocommons;
    // The switch is stored at once: the stock fields it shows again are no typed work.
    bool typed = InputTyped();
    const auto showStored = [this, &typed] {
        ShowStockItem();
        if (!typed) {
            RememberShownInput();
        }
    };
    if (FStockItemId != 0) {
        if (MsgBox(GTL_LngStr(ProductSection, "RemoveFromStockPrompt"), MB_YESNO | MB_ICONWARNING) != IDYES) {
            return;
        }
        Gxdataspace::TStockItem item;
        item.SetId(FStockItemId);
        Store().Delete(item);
        // Set to 0 only after the delete has gone through: an error leaves the window showing the
        // product as stock-managed.
        FStockItemId = 0;
        // Set before the fields are shown again, so an error while showing does not lose the need
        // for a refresh.
        FChanged = true;
        showStored();
        NotifyMsg(GTL_LngStr(ProductSection, "RemoveFromStockNotify"));
        return;
    }
    // The stock item refers to the product by its id, which a new product gets only from being
    // saved. Refusing the prompt or a failed save ends the switch.
    if (FObjectId == 0) {
        if (MsgBox(GTL_LngStr(ProductSection, "ProductNotSavedPrompt"), MB_YESNO | MB_ICONQUESTION) != IDYES ||
            !SaveObject(false)) {
            return;
        }
        // The save has stored everything typed, so the stock fields shown next may become part of
        // the remembered state.
        typed = false;
        // The product now exists even if the next prompt is answered with no, so the caller must
        // refresh in that case too.
        FChanged = true;
    }
    if (MsgBox(GTL_LngStr(ProductSection, "AddToStockPrompt"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    Gxdataspace::TStockItem item;
    item.Prop<"product_id">().SetValue(FObjectId);
    FStockItemId = Store().Insert(item);
    FChanged = true;
    showStored();
    NotifyMsg(GTL_LngStr(ProductSection, "AddToStockNotify"));
}

void TProductWnd::done(int result)
{
    TObjectBaseWndEx::done(result);
    // A stock switch is written at once: the caller must refresh even after Cancel.
    if (FChanged && !isVisible()) {
        setResult(QDialog::Accepted);
    }
}

void TProductWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    // A window shown again would otherwise open on the page it was last left on, such as the stock
    // tab after a stock item's error.
    FPages->setCurrentWidget(FUi->TSProduct);
    FUi->EName->setFocus();
}

} // namespace Clientdictionaries
