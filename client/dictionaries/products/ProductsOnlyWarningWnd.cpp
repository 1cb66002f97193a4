/*
 * Fills the shared message window with the caption, message and colours of one of two product
 * warnings. The kind is turned into a text section and a name once, in the constructor, and both
 * are kept so that OnShellLoaded can look the texts up again whenever it is called.
 */
#include "client/dictionaries/products/ProductsOnlyWarningWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace Clientdictionaries {

namespace {

struct TWarningTexts
{
    // The section, and the window's name, which is also its caption's key.
    const char* section;
    const char* name;
};

// Every kind but Fiscal gets the stock-managed texts, so a new kind needs its own case here.
TWarningTexts WarningTextsOf(TOnlyProducts kind)
{
    return kind == TOnlyProducts::Fiscal
               ? TWarningTexts{"FISCALPRODUCTSONLYWARNINGWND", "FiscalProductsOnlyWarningWnd"}
               : TWarningTexts{"STOCKMANAGEDPRODUCTSONLYWARNINGWND", "StockManagedProductsOnlyWarningWnd"};
}

} // namespace

// The base takes the section before FSection is initialised, so it is looked up again here. The
// kept pointers refer to string literals, which live for the whole run.
TProductsOnlyWarningWnd::TProductsOnlyWarningWnd(TOnlyProducts kind, QWidget* parent)
    : TCustomMessageWndBase(WarningTextsOf(kind).section, parent),
      BOK(new QPushButton(QStringLiteral("OK"), ButtonsPanel)), FSection(WarningTextsOf(kind).section),
      FName(WarningTextsOf(kind).name)
{
    setObjectName(QString::fromLatin1(FName));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetIconResID(IconWarning);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    ButtonsLayout()->addWidget(BOK);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(141, 89, 219));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    // Makes Qt paint the palette's Window colour behind the contents; the label gets the same
    // palette explicitly below.
    setAutoFillBackground(true);
    MessageLabel->setPalette(colours);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

void TProductsOnlyWarningWnd::OnShellLoaded()
{
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(FSection, FName)));
    SetMessage(Velmocommons::ToQString(Velmocommons::GTL_LngStr(FSection, "MessageLabel")));
}

} // namespace Clientdictionaries
