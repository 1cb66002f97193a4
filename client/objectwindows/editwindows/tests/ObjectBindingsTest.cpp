// The bindings of a product's properties to the widgets of a window: shown both ways, text taken
// trimmed, values through their conversions, a compound pair of steps, in the order bound; and a
// document's header columns with its dates in date frames.
#include "client/objectwindows/editwindows/ObjectBindings.h"

#include "client/framework/frames/DateFrame.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/products/Product.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;
using Gxdataspace::TProduct;

struct TProductWidgets
{
    QLineEdit name;
    QComboBox unit;
    QPlainTextEdit remarks;
    QCheckBox active;
    QLineEdit discount;
    TObjectBindings<TProduct> bindings;

    TProductWidgets()
    {
        unit.setEditable(true);
        unit.addItems({QStringLiteral("szt."), QStringLiteral("kg")});
        bindings.Bind(&name, Prop<"name">);
        bindings.Bind(&unit, Prop<"unit_type">);
        bindings.Bind(&remarks, Prop<"remarks">);
        bindings.Bind(&active, Prop<"active">);
        bindings.Bind(
            &discount, Prop<"discount">, [](double fraction) { return PercentToText(fraction, false); },
            [](const std::string& text) { return PercentTextToFraction(text); });
    }
};

TEST(ObjectBindingsTest, ShowsEachPropertyInItsWidget)
{
    TProduct product;
    product.Prop<"name">().SetValue("Łożysko kulkowe");
    product.Prop<"unit_type">().SetValue("opak.");
    product.Prop<"remarks">().SetValue("Pierwsza linia\nDruga linia");
    product.Prop<"active">().SetValue(false);
    product.Prop<"discount">().SetValue(0.125);
    TProductWidgets widgets;
    widgets.active.setChecked(true);

    widgets.bindings.Show(product);
    EXPECT_EQ(widgets.name.text(), QStringLiteral("Łożysko kulkowe"));
    EXPECT_EQ(widgets.unit.currentText(), QStringLiteral("opak.")) << "a unit no item has";
    EXPECT_EQ(widgets.unit.currentIndex(), -1);
    EXPECT_EQ(widgets.remarks.toPlainText(), QStringLiteral("Pierwsza linia\nDruga linia"));
    EXPECT_FALSE(widgets.active.isChecked());
    EXPECT_EQ(widgets.discount.text().toStdString(), PercentToText(0.125, false));
}

TEST(ObjectBindingsTest, TakesTheTypedInputBackTrimmed)
{
    struct TCase
    {
        QString typed;
        std::string stored;
    };
    const TCase cases[] = {
        {QStringLiteral("  Śruba M6  "), "Śruba M6"},
        {QStringLiteral("\tŻarówka"), "Żarówka"},
        {QStringLiteral("   "), ""},
        {QStringLiteral("Bez zmian"), "Bez zmian"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TProduct product;
        TProductWidgets widgets;
        widgets.name.setText(c.typed);
        widgets.unit.setEditText(QStringLiteral(" kg "));
        widgets.remarks.setPlainText(QStringLiteral("  uwagi \n"));
        widgets.active.setChecked(true);
        widgets.discount.setText(QStringLiteral("7,5"));
        widgets.bindings.Take(product);
        EXPECT_EQ(product.Prop<"name">().GetValue(), c.stored);
        EXPECT_EQ(product.Prop<"unit_type">().GetValue(), "kg");
        EXPECT_EQ(product.Prop<"remarks">().GetValue(), "uwagi");
        EXPECT_TRUE(product.Prop<"active">().GetValue());
        EXPECT_DOUBLE_EQ(product.Prop<"discount">().GetValue(), 0.075);
    }
}

TEST(ObjectBindingsTest, StepsRunInTheOrderBound)
{
    TProduct product;
    product.Prop<"symbol">().SetValue("ABC");
    QLineEdit symbol;
    std::vector<std::string> steps;
    TObjectBindings<TProduct> bindings;
    bindings.Bind([&](const TProduct&) { steps.push_back("first shown"); },
                  [&](TProduct&) { steps.push_back("first taken"); });
    bindings.Bind(&symbol, Prop<"symbol">);
    bindings.Bind(
        [&](const TProduct&) { steps.push_back("last shown " + symbol.text().toStdString()); },
        [&](TProduct& taken) { steps.push_back("last taken " + taken.Prop<"symbol">().GetValue()); });

    bindings.Show(product);
    symbol.setText(QStringLiteral(" XYZ "));
    bindings.Take(product);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"first shown", "last shown ABC", "first taken", "last taken XYZ"}));
}

TEST(ObjectBindingsTest, ADocumentsHeaderColumnsAndDatesGoBothWays)
{
    Gxdataspace::RegisterDataModel();
    const TDateTime issued = *TryEncodeDate(2026, 3, 14);
    const TDateTime completed = *TryEncodeDate(2026, 4, 1);
    Gxdataspace::TOrder order;
    order.Header<"agreement">().SetValue("Umowa 7/2026");
    order.Header<"undefined_recipient">().SetValue(true);
    order.Header<"date_of_issue">().SetValue(issued);
    order.GetOrderData()->Prop<"completion_date">().SetValue(completed);
    QLineEdit agreement;
    QCheckBox undefined;
    TTDateFrame issueDate;
    TTDateFrame completion;
    TObjectBindings<Gxdataspace::TOrder> header;
    header.Bind(&agreement, HeaderProp<"agreement">);
    header.Bind(&undefined, HeaderProp<"undefined_recipient">);
    header.Bind(&issueDate, HeaderProp<"date_of_issue">);
    TObjectBindings<Gxdataspace::TOrderData> data;
    data.Bind(&completion, Prop<"completion_date">);

    header.Show(order);
    data.Show(*order.GetOrderData());
    EXPECT_EQ(agreement.text(), QStringLiteral("Umowa 7/2026"));
    EXPECT_TRUE(undefined.isChecked());
    EXPECT_EQ(issueDate.GetDate(), issued);
    EXPECT_EQ(completion.GetDate(), completed);

    agreement.setText(QStringLiteral(" Umowa 8/2026 "));
    undefined.setChecked(false);
    issueDate.SetDate(completed);
    completion.SetDate(0);
    header.Take(order);
    data.Take(*order.GetOrderData());
    EXPECT_EQ(order.Header<"agreement">().GetValue(), "Umowa 8/2026");
    EXPECT_FALSE(order.Header<"undefined_recipient">().GetValue());
    EXPECT_EQ(order.Header<"date_of_issue">().GetValue(), completed);
    EXPECT_EQ(order.GetOrderData()->Prop<"completion_date">().GetValue(), 0) << "a cleared date is none";
}

} // namespace
