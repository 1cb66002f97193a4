/*
 * Builds a message window with one fixed text section, a warning icon and a single OK button that
 * accepts the dialog. The constructor sets up looks and behaviour, while the caption and message
 * are looked up in OnShellLoaded, so calling that again renews them.
 */
#include "client/dictionaries/products/StockManagedProductsOnlyWarningWnd.h"

#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace Clientdictionaries {

namespace {

// One constant serves the base window and both text lookups, which keeps them in the same section.
constexpr const char* WarningSection = "STOCKMANAGEDPRODUCTSONLYWARNINGWND";

} // namespace

TStockManagedProductsOnlyWarningWnd::TStockManagedProductsOnlyWarningWnd(QWidget* parent)
    : TCustomMessageWndBase(WarningSection, parent), BOK(new QPushButton(QStringLiteral("OK"), ButtonsPanel))
{
    setObjectName(QStringLiteral("StockManagedProductsOnlyWarningWnd"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetIconResID(IconWarning);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    ButtonsLayout()->addWidget(BOK);
    // A copy of the current palette, so the colour roles not set here keep their values.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(141, 89, 219));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // The label is given the palette directly, so its text is white like the window's other text.
    MessageLabel->setPalette(colours);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

void TStockManagedProductsOnlyWarningWnd::OnShellLoaded()
{
    setWindowTitle(Velmocommons::ToQString(Velmocommons::GTL_LngStr(WarningSection, "StockManagedProductsOnlyWarningWnd")));
    SetMessage(Velmocommons::ToQString(Velmocommons::GTL_LngStr(WarningSection, "MessageLabel")));
}

} // namespace Clientdictionaries
