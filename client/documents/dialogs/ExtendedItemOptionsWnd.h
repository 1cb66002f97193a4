#pragma once

#include "client/framework/forms/TranslatedWindow.h"
#include "client/listcontrols/smartlist/SmartListEditDialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Clientdictionaries {
class TProductGroupsDictionaryFrame;
} // namespace Clientdictionaries

// The extended data of one document item, opened from its name cell: the item's own product codes
// (never the dictionary's), the attachment-15 flag, the excise in the price, its GTU group and
// procedure marker (one each), the export document of an intra-Community supply of new means of
// transport, and the new means of transport and translated names through their dialogs. What shows
// and what is stored follow ExtendedItemViewFor: VAT RR items and corrections of VAT RR invoices
// have neither GTU nor procedures, documents that keep them per document leave them alone, items
// without options have no excise, export document or procedures. Texts are trimmed; the data
// objects' bounded texts keep them. Made once and kept. Section [EXTENDEDITEMOPTIONSWND]. GUI
// thread only.
namespace Clientdocuments {

class TInvoiceItemProceduresDictionaryFrame;
class TItemTranslatedValues;
class TNewMeansOfTransportWnd;

class TExtendedItemOptionsWnd : public Listcontrols::TSmartListEditDialog, public Velmocommons::TTranslatedWindow
{
    Q_OBJECT

public:
    explicit TExtendedItemOptionsWnd(QWidget* parent = nullptr);

    // Not owned; null: the translated names button stays disabled.
    void SetTranslatedValues(TItemTranslatedValues* dialog) { FTranslatedValues = dialog; }
    // Gives every item of the document the procedure of this one; may be unset.
    std::function<void(TExtendedItemOptionsWnd& sender)> OnApplyToAll;

    // The edited row's data object; null without a row.
    Datacore::TBasicDataObject* RowObject() const;
    void LoadControls();
    void UpdateControls();
    void StoreControls();

    void done(int result) override;

    QTabWidget* PageControl;
    QWidget* TSProduct;
    QWidget* TSProductGroups;
    QWidget* TSProcedures;
    QLabel* LName;
    QLineEdit* EName;
    QToolButton* SBTranslatedValues;
    QLineEdit* ESymbol;
    QLineEdit* EEan;
    QLineEdit* ECn;
    QLineEdit* EPkwiu;
    QLineEdit* EPkob;
    QLineEdit* EProducersCode;
    QLineEdit* EOwnCode;
    QCheckBox* CBAttachment15;
    QLabel* LDeclaredExciseAmount;
    QLineEdit* EDeclaredExciseAmount;
    QCheckBox* CBNmtAccompanyingDocument;
    QPushButton* BNmt;
    Clientdictionaries::TProductGroupsDictionaryFrame* ProductGroupsDictionaryFrame;
    TInvoiceItemProceduresDictionaryFrame* InvoiceItemProceduresDictionaryFrame;
    QCheckBox* CBProceduresApplyToAll;
    QPushButton* BOK;
    QPushButton* BCancel;
    TNewMeansOfTransportWnd* NewMeansOfTransportWnd;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EditTranslatedValues();
    void EditNewMeansOfTransport();

    TItemTranslatedValues* FTranslatedValues = nullptr;
};

} // namespace Clientdocuments
