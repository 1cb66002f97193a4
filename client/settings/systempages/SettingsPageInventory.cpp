/*
 * Builds the page's three controls and binds each to a settings member, so the class needs no load
 * or save code of its own.
 */
#include "client/settings/systempages/SettingsPageInventory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>

namespace Clientsettings {

TSettingsPageInventory::TSettingsPageInventory(QWidget* parent) : TSettingsPage("SettingsPageInventory", parent)
{
    QGroupBox* group = Group("GBInventoryDocuments");
    auto* form = new QFormLayout(group);
    // 1 original, 2 copy, 3 both.
    QComboBox* dispatched = Codes(group, "GDNPrintHeaderFrame", {1, 2, 3});
    Row(form, "LGDNPrintHeader", dispatched);
    // The same three codes as for dispatched notes, but kept in a setting of its own, so the two
    // kinds of note can differ.
    QComboBox* received = Codes(group, "GRNPrintHeaderFrame", {1, 2, 3});
    Row(form, "LGRNPrintHeader", received);
    QCheckBox* prices = Check(group, "CBGRNIncludePurchasePrices");
    form->addRow(prices);
    Body().addStretch(1);
    BindCodes(dispatched, &S::GDNHeader);
    BindCodes(received, &S::GRNHeader);
    BindCheck(prices, &S::GRNIncludePurchasePrices);
}

} // namespace Clientsettings
