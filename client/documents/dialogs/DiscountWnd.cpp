/*
 * Lets the user choose one discount mode for a document and type the percentage that belongs to
 * it. Loading turns the document's discount type into radio states, fills both percentage edits
 * and then adjusts which controls are enabled; storing goes the other way. The allowed flags and
 * the document have to be set before loading, because enabling depends on both. Radio clicks only
 * change the controls, and nothing reaches the document or its recipient until StoreToDocument is
 * called.
 */
#include "client/documents/dialogs/DiscountWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/documents/frames/NamedWidgets.h"
#include "client/documents/options/DiscountRules.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Clientdocuments {

namespace {

// The edit starts at "0" and is at most as wide as ten zeros in its own font, so the limit follows
// the font size.
QLineEdit* PercentEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
    return edit;
}

QString PercentText(double fraction)
{
    return Velmocommons::ToQString(Velmocommons::PercentToText(fraction, false));
}

// Counterpart of PercentText: the edits hold percentages while the data holds fractions, so 5
// percent is kept as 0.05. Reading and writing an edit through this pair keeps the two scales from
// being mixed.
double Fraction(const QLineEdit* edit)
{
    return Velmocommons::PercentTextToFraction(Velmocommons::ToStdString(edit->text()));
}

} // namespace

// Members are initialised in the order the class declares them. Panel1 has to stay declared ahead
// of RBProductsTotal, EProductsTotal and RBIndividualProducts, which take it as their parent.
TDiscountWnd::TDiscountWnd(QWidget* parent)
    : TBaseForm("DiscountWnd", parent)
    , RBCustomer(NamedWidget<QRadioButton>(this, "RBCustomer"))
    , ECustomer(PercentEdit(this, "ECustomer"))
    , RBProducts(NamedWidget<QRadioButton>(this, "RBProducts"))
    , Panel1(new QWidget(this))
    , RBProductsTotal(NamedWidget<QRadioButton>(Panel1, "RBProductsTotal"))
    , EProductsTotal(PercentEdit(Panel1, "EProductsTotal"))
    , RBIndividualProducts(NamedWidget<QRadioButton>(Panel1, "RBIndividualProducts"))
    , RBNoDiscounts(NamedWidget<QRadioButton>(this, "RBNoDiscounts"))
{
    setObjectName(QStringLiteral("DiscountWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Two groups: the outer choice, and the two kinds of product discount inside Panel1.
    auto* outer = new QButtonGroup(this);
    for (QRadioButton* radio : {RBCustomer, RBProducts, RBNoDiscounts})
        outer->addButton(radio);
    auto* inner = new QButtonGroup(this);
    inner->addButton(RBProductsTotal);
    inner->addButton(RBIndividualProducts);

    auto* panel = new QGridLayout(Panel1);
    // The left margin of 24 indents the two product choices, so that they read as belonging to
    // RBProducts above them.
    panel->setContentsMargins(24, 0, 0, 0);
    panel->addWidget(RBProductsTotal, 0, 0);
    panel->addWidget(EProductsTotal, 0, 1);
    panel->addWidget(RBIndividualProducts, 1, 0, 1, 2);

    auto* grid = new QGridLayout;
    grid->addWidget(RBCustomer, 0, 0);
    grid->addWidget(ECustomer, 0, 1);
    grid->addWidget(RBProducts, 1, 0, 1, 2);
    grid->addWidget(Panel1, 2, 0, 1, 2);
    grid->addWidget(RBNoDiscounts, 3, 0, 1, 2);
    grid->setColumnStretch(0, 1);

    const TOkCancelButtons buttons = AddOkCancelButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(buttons.box);

    // Choosing another radio in a group toggles two of them, the old one off and the new one on,
    // so one click can run UpdateControls twice. Each run works from the current radio states and
    // not from the signal's argument.
    for (QRadioButton* radio : {RBCustomer, RBProducts, RBNoDiscounts, RBProductsTotal, RBIndividualProducts}) {
        connect(radio, &QRadioButton::toggled, this, [this] {
            if (!FUpdating)
                UpdateControls();
        });
    }
    setTabOrder(RBCustomer, ECustomer);
    setTabOrder(ECustomer, RBProducts);
    setTabOrder(RBProducts, RBProductsTotal);
    setTabOrder(RBProductsTotal, EProductsTotal);
    setTabOrder(EProductsTotal, RBIndividualProducts);
    setTabOrder(RBIndividualProducts, RBNoDiscounts);
    setTabOrder(RBNoDiscounts, buttons.ok);
    setTabOrder(buttons.ok, buttons.cancel);
    Velmocommons::GTL_UpdateMe(*this);
}

// Derives the state of the controls from the radios and the allowed flags, and can also overwrite
// a percentage edit with "0". Setting text or the enabled state does not toggle a radio, so this
// does not call itself again.
void TDiscountWnd::UpdateControls()
{
    if (FDocument == nullptr)
        return;
    const TDiscountEnabling enabling = DiscountEnablingFor(Radios(), FAllowed);
    ECustomer->setEnabled(enabling.customerEdit);
    RBCustomer->setEnabled(enabling.customerRadio);
    if (enabling.zeroCustomerEdit)
        ECustomer->setText(QStringLiteral("0"));
    RBProducts->setEnabled(enabling.productsRadio);
    RBIndividualProducts->setEnabled(enabling.eachItemRadio);
    RBProductsTotal->setEnabled(enabling.allItemsRadio);
    EProductsTotal->setEnabled(enabling.allItemsEdit);
    if (enabling.zeroAllItemsEdit)
        EProductsTotal->setText(QStringLiteral("0"));
}

void TDiscountWnd::LoadFromDocument()
{
    if (FDocument == nullptr)
        return;
    ShowRadios(DiscountRadiosOfType(FDocument->GetDiscountTypeProperty()->GetValue()));
    const Gxdataspace::TCustomer* recipient = FDocument->GetRecipient();
    // A document without a recipient shows an empty customer percentage, which differs from a
    // recipient whose discount is zero.
    ECustomer->setText(recipient != nullptr ? PercentText(recipient->Prop<"discount">().GetValue()) : QString());
    EProductsTotal->setText(PercentText(FDocument->GetDiscountProperty()->GetValue()));
    // Has to come after both texts are set, since it may replace them with "0". ShowRadios held
    // back the calls that its own toggles would have made.
    UpdateControls();
}

void TDiscountWnd::StoreToDocument()
{
    if (FDocument == nullptr)
        return;
    const TDiscountRadios radios = Radios();
    FDocument->GetDiscountTypeProperty()->SetValue(DiscountTypeOfRadios(radios));
    // The type is stored for every mode, but a percentage only for the mode that uses one. With
    // RBProducts and RBProductsTotal checked and 5 percent typed, the document's discount becomes
    // 0.05 and the recipient's stays as it was. With RBIndividualProducts or RBNoDiscounts neither
    // percentage is written.
    if (radios.customer) {
        if (Gxdataspace::TCustomer* recipient = FDocument->GetRecipient())
            recipient->Prop<"discount">().SetValue(Fraction(ECustomer));
    } else if (radios.products && radios.allItems) {
        FDocument->GetDiscountProperty()->SetValue(Fraction(EProductsTotal));
    }
}

TDiscountRadios TDiscountWnd::Radios() const
{
    // The values are matched to the fields by position, so this order must follow the declaration
    // of TDiscountRadios.
    return TDiscountRadios{RBCustomer->isChecked(), RBProducts->isChecked(), RBProductsTotal->isChecked(),
                           RBIndividualProducts->isChecked(), RBNoDiscounts->isChecked()};
}

void TDiscountWnd::ShowRadios(const TDiscountRadios& radios)
{
    // Keeps the toggled handlers quiet while the radios are only partly set; otherwise
    // UpdateControls could act on a mixed state and put "0" into an edit.
    FUpdating = true;
    // Exclusive groups cannot be emptied by unchecking one button, so an unknown type clears them
    // with exclusivity off.
    const std::pair<QRadioButton*, bool> checks[] = {{RBCustomer, radios.customer},       {RBProducts, radios.products},
                                                     {RBNoDiscounts, radios.none},        {RBProductsTotal, radios.allItems},
                                                     {RBIndividualProducts, radios.eachItem}};
    // Each button is set with its group's exclusivity off, so checking one does not uncheck
    // another and the result matches the flags exactly, even when all of them are false.
    for (const auto& [radio, checked] : checks) {
        QButtonGroup* group = radio->group();
        group->setExclusive(false);
        radio->setChecked(checked);
        group->setExclusive(true);
    }
    FUpdating = false;
}

} // namespace Clientdocuments
