/*
 * Lets the user choose a print range in a modal window that closes with OK only when the current
 * printer's sheet suits the documents. The base window builds the range, the printer button and
 * the buttons that close it; the derived windows supply a name and a document kind, and the
 * payment one adds a box through Extras. The kind is turned into a print range once, in the
 * constructor, and the rule in PrintRangeRefusal is asked at each click on Print.
 */
#include "client/framework/printranges/windows/PrintRangeWnd.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "ui_PrintRangeWnd.h" // made by uic from PrintRangeWnd.ui

#include <QCheckBox>
#include <QGroupBox>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Velmocommons {

TPrintRangeWnd::TPrintRangeWnd(const char* name, Protocol::TDocumentKind kind, QWidget* parent)
    : TBaseForm(name, parent), FUi(std::make_unique<Ui::TPrintRangeWnd>()),
      FKind(Clientcommons::KindPrintRange(kind))
{
    setObjectName(QString::fromLatin1(name));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    // The form sits in a body widget inside this layout, so the fixed size follows the content,
    // including what a derived window adds to Extras later.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    FUi->RBSelected->setChecked(SelectedOnlyAtFirst);
    FUi->RBAll->setChecked(!SelectedOnlyAtFirst);
    connect(FUi->BPrinter, &QPushButton::clicked, this, &TPrintRangeWnd::PrinterClick);
    connect(FUi->BPrint, &QPushButton::clicked, this, &TPrintRangeWnd::PrintClick);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TPrintRangeWnd::~TPrintRangeWnd() = default;

bool TPrintRangeWnd::GetSelectedOnly() const
{
    return FUi->RBSelected->isChecked();
}

QLayout& TPrintRangeWnd::Extras() const
{
    return *FUi->ExtrasLayout;
}

void TPrintRangeWnd::PrinterClick()
{
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

void TPrintRangeWnd::PrintClick()
{
    // The sheet is examined at the click, after any page setup done through PrinterClick, so
    // changing the paper and pressing Print again is enough to get past a refusal.
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    const std::string refusal = PrintRangeRefusal(FKind, sheets);
    if (!refusal.empty()) {
        ErrorMsg(refusal);
        return;
    }
    accept();
}

TPrintRemindersWnd::TPrintRemindersWnd(QWidget* parent)
    : TPrintRangeWnd("PrintRemindersWnd", Protocol::TDocumentKind::Reminder, parent)
{
    GTL_UpdateMe(*this);
}

TPrintInterestNotesWnd::TPrintInterestNotesWnd(QWidget* parent)
    : TPrintRangeWnd("PrintInterestNotesWnd", Protocol::TDocumentKind::InterestNote, parent)
{
    GTL_UpdateMe(*this);
}

TPrintPaymentDocsWnd::TPrintPaymentDocsWnd(const bool& printOnForm, QWidget* parent)
    : TPrintRangeWnd("PrintPaymentDocsWnd", Protocol::TDocumentKind::IncomingPaymentReceipt, parent),
      FPrintOnFormSetting(printOnForm)
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GBRemittances"));
    auto* rows = new QVBoxLayout(group);
    FPrintOnForm = new QCheckBox(group);
    FPrintOnForm->setObjectName(QStringLiteral("CBPrintOnForm"));
    rows->addWidget(FPrintOnForm);
    Extras().addWidget(group);
    // Runs last, once the group and the box exist under their object names; neither is given a
    // text here.
    GTL_UpdateMe(*this);
}

bool TPrintPaymentDocsWnd::GetPrintOnForm() const
{
    return FPrintOnForm->isChecked();
}

void TPrintPaymentDocsWnd::showEvent(QShowEvent* event)
{
    // Overwrites what the user left, even after OK, so GetPrintOnForm has to be read before the
    // next showing.
    FPrintOnForm->setChecked(FPrintOnFormSetting);
    TPrintRangeWnd::showEvent(event);
}

} // namespace Velmocommons
