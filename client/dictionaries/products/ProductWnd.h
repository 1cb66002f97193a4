#pragma once

#include "client/framework/editwindows/ObjectBaseWndEx.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace Clientdictionaries {
class TProductGroupsDictionaryFrame;
} // namespace Clientdictionaries

namespace Gxdataspace {
class TProduct;
} // namespace Gxdataspace

// The editor of one product of the dictionary: name, description, unit, VAT rate, net and gross
// prices (the typed one is the base price, drawn in maroon, and the other follows it), discount,
// EAN, producer's code, fiscal data, remarks, the active flag and the GTU groups. A price edit recalculates
// on Enter, and on leaving it only when it was changed; the rate recalculates whenever it is left or chosen.
// Save first takes a pending price edit, then refuses input in the order of ProductRules, and refuses a
// second product of the same name (the server's duplicate check), keeping the window open with the input. A
// new product starts with the company's default unit and rate. One instance serves the program; GUI thread
// only.
namespace Clientdictionaries {

class TProductWnd : public Velmocommons::TObjectBaseWndEx
{
    Q_OBJECT

public:
    explicit TProductWnd(QWidget* parent = nullptr);

    QTabWidget* PGC = nullptr;
    QWidget* TSProduct = nullptr;
    QLineEdit* EName = nullptr;
    QLineEdit* ESymbol = nullptr;
    QComboBox* CBTaxRate = nullptr;
    QLineEdit* ENetPrice = nullptr;
    QLineEdit* EGrossPrice = nullptr;
    QComboBox* CBUnitType = nullptr;
    QLineEdit* EDiscount = nullptr;
    QLineEdit* EEan = nullptr;
    QLineEdit* EProducersCode = nullptr;
    QCheckBox* CBFiscal = nullptr;
    QLabel* LFiscalName = nullptr;
    QLineEdit* EFiscalName = nullptr;
    QPlainTextEdit* MRemarks = nullptr;
    QCheckBox* CBActive = nullptr;
    QLabel* LNotice = nullptr;
    QWidget* TSProductGroups = nullptr;
    TProductGroupsDictionaryFrame* ProductGroupsDictionaryFrame = nullptr;

    bool SaveObject(bool closing) override;
    bool ApplyControls(bool validate) override;
    void ObjectToControls(bool firstTime) override;
    void OnShellLoaded() override;

    // Derived looks: the price colours and the fiscal name's enabling.
    void UpdateControls();
    // Reformats the edited price or rate and recomputes the other price.
    void RecalculatePrices(QWidget* sender);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPrices();
    void ShowFault(const char* messageKey, QWidget* field);

    Gxdataspace::TProduct* FProduct = nullptr;
    QList<QLabel*> FLabels;
};

} // namespace Clientdictionaries
