#include "client/dictionaries/products/ProductWnd.h"

#include "client/dictionaries/products/ProductGroupsDictionaryFrame.h"
#include "client/dictionaries/products/ProductRules.h"
#include "client/commons/connection/ServerConnection.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/editwindows/EditWindowHooks.h"
#include "client/framework/editwindows/EditWindowRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/Actions.h"
#include "shared/protocol/BusinessFields.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/ExtendedActions.h"
#include "shared/protocol/RequestFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace Clientdictionaries {

namespace {

constexpr const char* EditorSection = "PRODUCTWND";
constexpr std::uint32_t DictionaryParam = 1;
const QColor BasePriceColour(128, 0, 0);
const QColor FollowingPriceColour(0, 0, 128);

QString Text(const char* key)
{
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(EditorSection, key));
}

std::string Trimmed(const QString& text)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(text));
}

template <typename TWidget> TWidget* Named(TWidget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QComboBox* FreeTextCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    return combo;
}

// Whether a dictionary product other than productId already has the fiscal name.
bool FiscalNameInUse(const std::string& fiscalName, std::uint32_t productId)
{
    Datacore::TRequest request;
    request.AddValue(Protocol::RequestFields::Action, std::to_string(Protocol::ActionExtended));
    request.AddValue(Protocol::RequestFields::ExtendedAction,
                     std::to_string(Protocol::Number(Protocol::TExtendedAction::CheckFiscalName)));
    request.AddValue(Protocol::BusinessFields::ReferentialProductId, std::to_string(productId));
    request.AddValue(Protocol::BusinessFields::FiscalName, fiscalName);
    std::string reply;
    Datacore::DbClient().Execute(reply, &request);
    return Velmocommons::AnsiTrimText(reply) == "YES";
}

// The stock item's quantities in the order of the stock tab's edits.
std::array<Gxdataspace::TProductQuantity*, 3> MinimumsOf(const Gxdataspace::TStockItem& item)
{
    return {item.GetMinInventory(), item.GetMinTotal(), item.GetMinAvailable()};
}

void SetTextColour(QLineEdit* edit, const QColor& colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

} // namespace

TProductWnd::TProductWnd(Clientcommons::TServerConnection& connection, QWidget* parent)
    : TObjectBaseWndEx("ProductWnd", parent), FConnection(connection)
{
    setObjectName(QStringLiteral("ProductWnd"));
    FObjectType = Gxdataspace::TProduct::TypeId;
    FDuplication = Datacore::TDuplicationParams{.duplicates = 1, .param = 1};

    PGC = Named(new QTabWidget(this), "PGC");
    TSProduct = Named(new QWidget(PGC), "TSProduct");
    PGC->addTab(TSProduct, QString());

    EName = Named(new QLineEdit(TSProduct), "EName");
    ESymbol = Named(new QLineEdit(TSProduct), "ESymbol");
    CBTaxRate = FreeTextCombo(TSProduct, "CBTaxRate", {});
    ENetPrice = Named(new QLineEdit(TSProduct), "ENetPrice");
    EGrossPrice = Named(new QLineEdit(TSProduct), "EGrossPrice");
    CBUnitType = FreeTextCombo(TSProduct, "CBUnitType",
                               {QStringLiteral("szt."), QStringLiteral("kg"), QStringLiteral("t"),
                                QStringLiteral("cm"), QStringLiteral("m"), QStringLiteral("mb"),
                                QStringLiteral("dm3"), QStringLiteral("usł.")});
    EDiscount = Named(new QLineEdit(TSProduct), "EDiscount");
    EEan = Named(new QLineEdit(TSProduct), "EEan");
    EEan->setMaxLength(16);
    EProducersCode = Named(new QLineEdit(TSProduct), "EProducersCode");
    CBFiscal = Named(new QCheckBox(TSProduct), "CBFiscal");
    LFiscalName = Named(new QLabel(TSProduct), "LFiscalName");
    EFiscalName = Named(new QLineEdit(TSProduct), "EFiscalName");
    MRemarks = Named(new QPlainTextEdit(TSProduct), "MRemarks");
    MRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MRemarks->setTabChangesFocus(true);
    CBActive = Named(new QCheckBox(TSProduct), "CBActive");
    LNotice = Named(new QLabel(TSProduct), "LNotice");
    LNotice->setWordWrap(true);
    ENetPrice->setAlignment(Qt::AlignRight);
    EGrossPrice->setAlignment(Qt::AlignRight);
    EDiscount->setAlignment(Qt::AlignCenter);
    LFiscalName->setBuddy(EFiscalName);

    auto* grid = new QGridLayout(TSProduct);
    const auto addRow = [&](int row, const char* label, QWidget* field, int column = 0, int span = 3) {
        auto* caption = Named(new QLabel(TSProduct), label);
        caption->setBuddy(field);
        FLabels.append(caption);
        grid->addWidget(caption, row, column);
        grid->addWidget(field, row, column + 1, 1, span);
    };
    addRow(0, "LName", EName);
    addRow(1, "LSymbol", ESymbol);
    addRow(2, "LNetPrice", ENetPrice, 0, 1);
    addRow(2, "LGrossPrice", EGrossPrice, 2, 1);
    addRow(3, "LTaxRate", CBTaxRate, 0, 1);
    addRow(3, "LUnitType", CBUnitType, 2, 1);
    addRow(4, "LDiscount", EDiscount, 0, 1);
    addRow(4, "LEan", EEan, 2, 1);
    addRow(5, "LProducersCode", EProducersCode);
    grid->addWidget(CBFiscal, 6, 1, 1, 3);
    grid->addWidget(LFiscalName, 7, 0);
    grid->addWidget(EFiscalName, 7, 1, 1, 3);
    addRow(8, "LRemarks", MRemarks);
    grid->itemAtPosition(8, 0)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(CBActive, 9, 1, 1, 3);
    grid->addWidget(LNotice, 10, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    TSProductGroups = Named(new QWidget(PGC), "TSProductGroups");
    ProductGroupsDictionaryFrame =
        Named(new TProductGroupsDictionaryFrame(TSProductGroups), "ProductGroupsDictionaryFrame");
    (new QVBoxLayout(TSProductGroups))->addWidget(ProductGroupsDictionaryFrame);
    PGC->addTab(TSProductGroups, QString());

    TSStock = Named(new QWidget(PGC), "TSStock");
    ECurrentState = Named(new QLineEdit(TSStock), "ECurrentState");
    ECurrentState->setEnabled(false);
    ECurrentState->setAlignment(Qt::AlignCenter);
    BStockSwitch = Named(new QPushButton(TSStock), "BStockSwitch");
    BStockSwitch->setAutoDefault(false);
    EPurchasePrice = Named(new QLineEdit(TSStock), "EPurchasePrice");
    EPurchasePrice->setAlignment(Qt::AlignRight);
    auto* minimumsCaption = Named(new QLabel(TSStock), "LMinimumStocks");
    QFont captionFont = minimumsCaption->font();
    captionFont.setBold(true);
    minimumsCaption->setFont(captionFont);
    FLabels.append(minimumsCaption);
    auto* stockGrid = new QGridLayout(TSStock);
    const auto addStockRow = [&](int row, const char* label, QWidget* field) {
        auto* caption = Named(new QLabel(TSStock), label);
        caption->setBuddy(field);
        FLabels.append(caption);
        FStockWidgets.append({caption, field});
        stockGrid->addWidget(caption, row, 0);
        stockGrid->addWidget(field, row, 1);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
    };
    stockGrid->addWidget(BStockSwitch, 0, 0, Qt::AlignLeft);
    addStockRow(1, "LCurrentState", ECurrentState);
    addStockRow(2, "LPurchasePrice", EPurchasePrice);
    stockGrid->addWidget(minimumsCaption, 3, 0, 1, 2);
    FStockWidgets.append(minimumsCaption);
    int row = 4;
    for (auto [edit, name, label] : {std::tuple{&EMinInventory, "EMinInventory", "LMinInventory"},
                                     std::tuple{&EMinTotal, "EMinTotal", "LMinTotal"},
                                     std::tuple{&EMinAvailable, "EMinAvailable", "LMinAvailable"}}) {
        *edit = Named(new QLineEdit(TSStock), name);
        (*edit)->setAlignment(Qt::AlignCenter);
        addStockRow(row++, label, *edit);
    }
    stockGrid->setColumnStretch(2, 1);
    stockGrid->setRowStretch(row, 1);
    PGC->insertTab(PGC->indexOf(TSProductGroups), TSStock, QString());
    connect(BStockSwitch, &QPushButton::clicked, this, Guarded(this, &TProductWnd::SwitchStockManagement));
    Body().addWidget(PGC);

    QWidget* order[] = {EName,       ESymbol,   ENetPrice, EGrossPrice,    CBTaxRate,
                        CBUnitType,  EDiscount, EEan,      EProducersCode, CBFiscal,
                        EFiscalName, MRemarks,  CBActive,  BSave,          BCancel};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    for (QLineEdit* price : {ENetPrice, EGrossPrice}) {
        price->installEventFilter(this);
        connect(price, &QLineEdit::editingFinished, this, [this, price] {
            if (price->isModified()) {
                RecalculatePrices(price);
            }
        });
    }
    CBTaxRate->lineEdit()->installEventFilter(this);
    connect(CBTaxRate, &QComboBox::activated, this, [this] { RecalculatePrices(CBTaxRate); });
    connect(CBTaxRate->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        if (!CBTaxRate->lineEdit()->hasFocus()) {
            RecalculatePrices(CBTaxRate);
        }
    });
    connect(CBFiscal, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    setMinimumWidth(560);
    OnShellLoaded();
}

void TProductWnd::OnShellLoaded()
{
    FCaption = Text("ProductWnd");
    PGC->setTabText(PGC->indexOf(TSProduct), Text("TSProduct"));
    PGC->setTabText(PGC->indexOf(TSProductGroups), Text("TSProductGroups"));
    PGC->setTabText(PGC->indexOf(TSStock), Text("TSStock"));
    for (QLabel* label : FLabels) {
        label->setText(Text(label->objectName().toLatin1().constData()));
    }
    CBFiscal->setText(Text("CBFiscal"));
    LFiscalName->setText(Text("LFiscalName"));
    CBActive->setText(Text("CBActive"));
    LNotice->setText(Text("LNotice"));
    UpdateControls();
    const QString rateText = CBTaxRate->currentText();
    CBTaxRate->clear();
    CBTaxRate->addItems(Text("CBTaxRate").split(QLatin1Char(';'), Qt::SkipEmptyParts));
    CBTaxRate->setCurrentIndex(-1);
    CBTaxRate->setEditText(rateText);
    TObjectBaseWndEx::OnShellLoaded();
}

void TProductWnd::ObjectToControls(bool firstTime)
{
    if (firstTime) {
        FProduct = dynamic_cast<Gxdataspace::TProduct*>(FObject);
    }
    if (FProduct == nullptr) {
        return;
    }
    Gxdataspace::TProduct& product = *FProduct;
    if (product.GetId() == 0 && firstTime) {
        product.Prop<"unit_type">().SetValue(Clientsettings::Settings().ProductUnit);
        product.Prop<"tax_rate">().SetValue(Clientsettings::Settings().TaxRate);
    }
    EName->setText(Velmocommons::ToQString(product.Prop<"name">().GetValue()));
    ESymbol->setText(Velmocommons::ToQString(product.Prop<"symbol">().GetValue()));
    CBTaxRate->setCurrentIndex(-1);
    CBTaxRate->setEditText(Velmocommons::ToQString(
        Velmocommons::VatRateToText(product.Prop<"tax_rate">().GetValue(), true, false)));
    CBUnitType->setCurrentIndex(-1);
    CBUnitType->setEditText(Velmocommons::ToQString(product.Prop<"unit_type">().GetValue()));
    EDiscount->setText(
        Velmocommons::ToQString(Velmocommons::PercentToText(product.Prop<"discount">().GetValue(), false)));
    EEan->setText(Velmocommons::ToQString(product.Prop<"ean">().GetValue()));
    EProducersCode->setText(Velmocommons::ToQString(product.Prop<"producers_code">().GetValue()));
    CBFiscal->setChecked(product.Prop<"fiscal">().GetValue());
    EFiscalName->setText(Velmocommons::ToQString(product.Prop<"fiscal_name">().GetValue()));
    MRemarks->setPlainText(Velmocommons::ToQString(product.Prop<"remarks">().GetValue()));
    CBActive->setChecked(product.Prop<"active">().GetValue());
    ProductGroupsDictionaryFrame->SetValue(product.Prop<"groups">().GetValue());
    if (firstTime) {
        FChanged = false;
        FStockItemId = 0;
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
    ShowPrices();
}

bool TProductWnd::MayChangeStock() const
{
    const auto user = FConnection.User();
    return user && user->HasDepartmentAccess(Clientcommons::TDepartment::Inventory, true);
}

void TProductWnd::ShowStockItem()
{
    for (QLineEdit* edit : {ECurrentState, EPurchasePrice, EMinInventory, EMinTotal, EMinAvailable}) {
        edit->clear();
    }
    if (FStockItemId != 0) {
        Gxdataspace::TStockItem item;
        item.SetId(FStockItemId);
        item.LoadFromServer(0);
        ECurrentState->setText(Velmocommons::ToQString(item.GetQuantity()->FormatQuantityPropertyText()));
        EPurchasePrice->setText(Velmocommons::ToQString(PriceEditText(
            item.Prop<"purchase_price">().GetValue(), item.Prop<"purchase_price_resolution">().GetValue())));
        const auto minimums = MinimumsOf(item);
        QLineEdit* const edits[] = {EMinInventory, EMinTotal, EMinAvailable};
        for (std::size_t i = 0; i < minimums.size(); ++i) {
            edits[i]->setText(Velmocommons::ToQString(minimums[i]->FormatQuantityPropertyText()));
        }
    }
    UpdateControls();
}

void TProductWnd::ShowPrices()
{
    const unsigned resolution = FProduct->Prop<"price_resolution">().GetValue();
    ENetPrice->setText(
        Velmocommons::ToQString(PriceEditText(FProduct->Prop<"net_price">().GetValue(), resolution)));
    EGrossPrice->setText(
        Velmocommons::ToQString(PriceEditText(FProduct->Prop<"gross_price">().GetValue(), resolution)));
    UpdateControls();
}

void TProductWnd::UpdateControls()
{
    const TBasePrice base =
        FProduct != nullptr ? BasePriceOf(FProduct->Prop<"calc_by">().GetValue()) : TBasePrice::None;
    SetTextColour(ENetPrice, base == TBasePrice::Net ? BasePriceColour : FollowingPriceColour);
    SetTextColour(EGrossPrice, base == TBasePrice::Gross ? BasePriceColour : FollowingPriceColour);
    LFiscalName->setEnabled(CBFiscal->isChecked());
    EFiscalName->setEnabled(CBFiscal->isChecked());
    BStockSwitch->setText(Text(FStockItemId != 0 ? "BRemoveProductFromStock" : "BAddProductToStock"));
    for (QWidget* widget : FStockWidgets) {
        widget->setVisible(FStockItemId != 0);
    }
    PGC->setTabVisible(PGC->indexOf(TSStock), MayChangeStock());
}

void TProductWnd::RecalculatePrices(QWidget* sender)
{
    if (FProduct == nullptr) {
        return;
    }
    Gxdataspace::TProduct& product = *FProduct;
    TProductPrices prices{.net = product.Prop<"net_price">().GetValue(),
                          .gross = product.Prop<"gross_price">().GetValue(),
                          .rate = product.Prop<"tax_rate">().GetValue(),
                          .calcBy = product.Prop<"calc_by">().GetValue(),
                          .resolution = product.Prop<"price_resolution">().GetValue()};
    if (sender == ENetPrice) {
        EnterPrice(prices, TPriceField::Net, Velmocommons::ToStdString(ENetPrice->text()));
    } else if (sender == EGrossPrice) {
        EnterPrice(prices, TPriceField::Gross, Velmocommons::ToStdString(EGrossPrice->text()));
    } else if (sender == CBTaxRate) {
        const std::string rate = Velmocommons::ToStdString(CBTaxRate->currentText());
        CBTaxRate->setEditText(Velmocommons::ToQString(NormalRateText(rate)));
        EnterPrice(prices, TPriceField::TaxRate, rate);
    }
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
            RecalculatePrices(watched == CBTaxRate->lineEdit() ? CBTaxRate : qobject_cast<QWidget*>(watched));
            return true;
        }
    }
    return TObjectBaseWndEx::eventFilter(watched, event);
}

void TProductWnd::ShowFault(const char* messageKey, QWidget* field)
{
    PGC->setCurrentWidget(field->parentWidget());
    Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, messageKey));
    field->setFocus();
}

bool TProductWnd::ApplyControls(bool validate)
{
    if (FProduct == nullptr) {
        return false;
    }
    // A Save by shortcut must not skip the price the user is still typing.
    QWidget* focused = focusWidget();
    if ((focused == ENetPrice || focused == EGrossPrice) && static_cast<QLineEdit*>(focused)->isModified()) {
        RecalculatePrices(focused);
    } else if (focused == CBTaxRate || focused == CBTaxRate->lineEdit()) {
        RecalculatePrices(CBTaxRate);
    }
    if (validate) {
        const TProductInput input{.name = Velmocommons::ToStdString(EName->text()),
                                  .unitType = Velmocommons::ToStdString(CBUnitType->currentText()),
                                  .fiscal = CBFiscal->isChecked(),
                                  .fiscalName = Velmocommons::ToStdString(EFiscalName->text()),
                                  .stockManaged = FStockItemId != 0,
                                  .minInventory = Velmocommons::ToStdString(EMinInventory->text()),
                                  .minTotal = Velmocommons::ToStdString(EMinTotal->text()),
                                  .minAvailable = Velmocommons::ToStdString(EMinAvailable->text())};
        const TProductFault fault = FirstProductFault(input);
        QWidget* const fields[] = {nullptr, EName, CBUnitType, EFiscalName, EMinInventory};
        if (fault != TProductFault::None) {
            ShowFault(FaultMessageKey(fault), fields[static_cast<int>(fault)]);
            return false;
        }
    }
    Gxdataspace::TProduct& product = *FProduct;
    const TPriceText net = ReadPriceText(Velmocommons::ToStdString(ENetPrice->text()));
    const TPriceText gross = ReadPriceText(Velmocommons::ToStdString(EGrossPrice->text()));
    const auto absolute = [](Velmocommons::Currency value) {
        return value < Velmocommons::Currency() ? -value : value;
    };
    product.Prop<"name">().SetValue(Trimmed(EName->text()));
    product.Prop<"symbol">().SetValue(Trimmed(ESymbol->text()));
    product.Prop<"net_price">().SetValue(absolute(net.value));
    product.Prop<"gross_price">().SetValue(absolute(gross.value));
    product.Prop<"price_resolution">().SetValue(static_cast<std::uint8_t>(gross.resolution));
    product.Prop<"unit_type">().SetValue(Trimmed(CBUnitType->currentText()));
    product.Prop<"tax_rate">().SetValue(
        Velmocommons::VatRateFromText(Velmocommons::ToStdString(CBTaxRate->currentText())));
    product.Prop<"discount">().SetValue(
        Velmocommons::PercentTextToFraction(Velmocommons::ToStdString(EDiscount->text())));
    product.Prop<"ean">().SetValue(Trimmed(EEan->text()));
    product.Prop<"producers_code">().SetValue(Trimmed(EProducersCode->text()));
    product.Prop<"fiscal">().SetValue(CBFiscal->isChecked());
    product.Prop<"fiscal_name">().SetValue(Trimmed(EFiscalName->text()));
    product.Prop<"remarks">().SetValue(Trimmed(MRemarks->toPlainText()));
    product.Prop<"active">().SetValue(CBActive->isChecked());
    product.Prop<"groups">().SetValue(static_cast<std::uint32_t>(ProductGroupsDictionaryFrame->GetValue()));
    if (validate && CBFiscal->isChecked() && FiscalNameInUse(Trimmed(EFiscalName->text()), FObjectId)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorFiscalNameAlreadyInUse"));
        EFiscalName->setFocus();
        return false;
    }
    return true;
}

bool TProductWnd::SaveObject(bool /*closing*/)
{
    try {
        if (!ValidateInput(true)) {
            return false;
        }
        switch (Velmocommons::SaveRequestOf(FEditMode, FObjectId)) {
        case Velmocommons::TSaveRequest::None:
            break;
        case Velmocommons::TSaveRequest::Insert:
            // A new product joins the dictionary: the lists and the duplicate check see only those.
            FObjectId = FObject->SaveToServer(FDuplication, DictionaryParam);
            break;
        case Velmocommons::TSaveRequest::Update:
            if (!UpdateWithStockItem()) {
                return false;
            }
            break;
        }
        Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
        return true;
    } catch (const Datacore::EDatabaseError& error) {
        if (error.Code() != Protocol::ERROR_DUPLICATED_OBJECT) {
            throw;
        }
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorDuplicate"));
        EName->setFocus();
        return false;
    }
}

bool TProductWnd::UpdateWithStockItem()
{
    FObject->SetSaveColumns(FObject->GetSaveColumns());
    if (FStockItemId == 0) {
        FObject->UpdateOnServer(true, FDuplication);
        return true;
    }
    // Taken for editing before anything is written, so that a refusal leaves both as they were.
    Gxdataspace::TStockItem item;
    item.SetId(FStockItemId);
    try {
        item.LoadFromServer(1);
    } catch (const Datacore::EDatabaseError& error) {
        PGC->setCurrentWidget(TSStock);
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(EditorSection, "ErrorStockItemNotLoaded") + "\n\n" +
                               error.what());
        return false;
    }
    try {
        FObject->UpdateOnServer(false, FDuplication);
    } catch (const Datacore::EDatabaseError&) {
        // A refused product (a duplicate name) must not leave its stock item locked for the retry.
        item.UnlockOnServer();
        throw;
    }
    const TPriceText purchasePrice = ReadPriceText(Velmocommons::ToStdString(EPurchasePrice->text()));
    item.Prop<"purchase_price">().SetValue(purchasePrice.value);
    item.Prop<"purchase_price_resolution">().SetValue(static_cast<std::uint8_t>(purchasePrice.resolution));
    const auto minimums = MinimumsOf(item);
    QLineEdit* const edits[] = {EMinInventory, EMinTotal, EMinAvailable};
    for (std::size_t i = 0; i < minimums.size(); ++i) {
        minimums[i]->SetFromText(Velmocommons::ToStdString(edits[i]->text()), true);
    }
    item.SetSaveColumns(item.GetSaveColumns());
    item.UpdateOnServer(true);
    FObject->UnlockOnServer();
    return true;
}

void TProductWnd::SwitchStockManagement()
{
    using namespace Velmocommons;
    if (FStockItemId != 0) {
        if (MsgBox(GTL_LngStr(EditorSection, "RemoveFromStockPrompt"), MB_YESNO | MB_ICONWARNING) != IDYES) {
            return;
        }
        Gxdataspace::TStockItem item;
        item.SetId(FStockItemId);
        item.DeleteOnServer();
        FStockItemId = 0;
        FChanged = true;
        ShowStockItem();
        NotifyMsg(GTL_LngStr(EditorSection, "RemoveFromStockNotify"));
        return;
    }
    if (FObjectId == 0) {
        if (MsgBox(GTL_LngStr(EditorSection, "ProductNotSavedPrompt"), MB_YESNO | MB_ICONQUESTION) != IDYES ||
            !SaveObject(false)) {
            return;
        }
        FChanged = true;
    }
    if (MsgBox(GTL_LngStr(EditorSection, "AddToStockPrompt"), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    Gxdataspace::TStockItem item;
    item.Prop<"product_id">().SetValue(FObjectId);
    FStockItemId = item.SaveToServer();
    FChanged = true;
    ShowStockItem();
    NotifyMsg(GTL_LngStr(EditorSection, "AddToStockNotify"));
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
    PGC->setCurrentWidget(TSProduct);
    EName->setFocus();
}

} // namespace Clientdictionaries
