#pragma once

#include "shared/datamodel/core/ColumnTable.h"
#include "shared/foundation/dates/DateTimeCore.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// Binds an edit window's widgets to the properties of its data object by column name, both ways,
// in place of hand copies: each binding shows its property in its widget (Show) and takes the
// widget's input back into the property (Take), in the order the bindings were made.
//
//   FBindings.Bind(ui->EName, Prop<"name">);
//   FBindings.Bind(ui->EDiscount, Prop<"discount">, PercentText, PercentFromText);
//   FHeader.Bind(ui->EAgreement, HeaderProp<"agreement">);
//
// A text widget shows a text property as it is and gives it back trimmed; a check box a flag; a
// date frame a date. Other values name their conversions to and from the widget's text. What no
// single property holds (two properties edited together, a frame of its own) binds a pair of steps.
// GUI thread only.
namespace Velmocommons {

class TTDateFrame;

// A column of the object as a binding names it: Prop<"name">.
template <Gxdataspace::TColumnName Name> struct TPropName
{
};
template <Gxdataspace::TColumnName Name> inline constexpr TPropName<Name> Prop{};
// A column of a document's header, which the document reaches through Header<Name>():
// HeaderProp<"agreement">.
template <Gxdataspace::TColumnName Name> struct THeaderPropName
{
};
template <Gxdataspace::TColumnName Name> inline constexpr THeaderPropName<Name> HeaderProp{};

template <typename T> struct TIsBindingName : std::false_type
{
};
template <Gxdataspace::TColumnName Name> struct TIsBindingName<TPropName<Name>> : std::true_type
{
};
template <Gxdataspace::TColumnName Name> struct TIsBindingName<THeaderPropName<Name>> : std::true_type
{
};
template <typename T>
concept CBindingName = TIsBindingName<T>::value;

// The property a binding's name names in the object.
template <typename TObject, Gxdataspace::TColumnName Name>
auto& BoundProperty(TObject& object, TPropName<Name>)
{
    return object.template Prop<Name>();
}
template <typename TObject, Gxdataspace::TColumnName Name>
auto& BoundProperty(TObject& object, THeaderPropName<Name>)
{
    return object.template Header<Name>();
}

// The text of the widgets a binding reads and writes; a combo box's is its edit text.
std::string WidgetText(const QLineEdit& edit);
std::string WidgetText(const QComboBox& combo);
std::string WidgetText(const QPlainTextEdit& edit);
void ShowText(QLineEdit& edit, const std::string& text);
void ShowText(QComboBox& combo, const std::string& text);
void ShowText(QPlainTextEdit& edit, const std::string& text);
bool WidgetChecked(const QCheckBox& box);
void ShowChecked(QCheckBox& box, bool checked);
TDateTime WidgetDate(const TTDateFrame& frame);
void ShowDate(TTDateFrame& frame, TDateTime date);
// Blanks at both ends go, as from every typed name, code and remark.
std::string TrimmedText(const std::string& text);

template <typename TObject> class TObjectBindings
{
public:
    using TShow = std::function<void(const TObject&)>;
    using TTake = std::function<void(TObject&)>;

    // A text property in a text widget: shown as it is, taken trimmed.
    template <typename TWidget, CBindingName TName> void Bind(TWidget* widget, TName name)
    {
        Bind(
            widget, name, [](const std::string& value) { return value; }, &TrimmedText);
    }
    // A flag in a check box.
    template <CBindingName TName> void Bind(QCheckBox* box, TName name)
    {
        Bind(
            [box, name](const TObject& object) { ShowChecked(*box, BoundProperty(object, name).GetValue()); },
            [box, name](TObject& object) { BoundProperty(object, name).SetValue(WidgetChecked(*box)); });
    }
    // A date in a date frame.
    template <CBindingName TName> void Bind(TTDateFrame* frame, TName name)
    {
        Bind([frame,
              name](const TObject& object) { ShowDate(*frame, BoundProperty(object, name).GetValue()); },
             [frame, name](TObject& object) { BoundProperty(object, name).SetValue(WidgetDate(*frame)); });
    }
    // Any value in a text widget through its conversions: toText(value) -> text, fromText(text) ->
    // value.
    template <typename TWidget, CBindingName TName, typename TToText, typename TFromText>
    void Bind(TWidget* widget, TName name, TToText toText, TFromText fromText)
    {
        Bind(
            [widget, name, toText](const TObject& object) {
                ShowText(*widget, toText(BoundProperty(object, name).GetValue()));
            },
            [widget, name, fromText](TObject& object) {
                auto& property = BoundProperty(object, name);
                using TValue = std::remove_cvref_t<decltype(property.GetValue())>;
                property.SetValue(static_cast<TValue>(fromText(WidgetText(*widget))));
            });
    }
    // What no single property holds: the two steps themselves.
    void Bind(TShow show, TTake take) { FBindings.emplace_back(std::move(show), std::move(take)); }

    void Show(const TObject& object) const
    {
        for (const auto& binding : FBindings) {
            binding.first(object);
        }
    }
    void Take(TObject& object) const
    {
        for (const auto& binding : FBindings) {
            binding.second(object);
        }
    }

private:
    std::vector<std::pair<TShow, TTake>> FBindings;
};

} // namespace Velmocommons
