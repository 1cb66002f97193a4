#pragma once

#include "shared/datamodel/core/ColumnTable.h"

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
//
// A text widget shows a text property as it is and gives it back trimmed; a check box a flag. Other
// values name their conversions to and from the widget's text. What no single property holds (two
// properties edited together, a frame of its own) binds a pair of steps. GUI thread only.
namespace Velmocommons {

// A column of the object as a binding names it: Prop<"name">.
template <Gxdataspace::TColumnName Name> struct TPropName
{
};
template <Gxdataspace::TColumnName Name> inline constexpr TPropName<Name> Prop{};

// The text of the widgets a binding reads and writes; a combo box's is its edit text.
std::string WidgetText(const QLineEdit& edit);
std::string WidgetText(const QComboBox& combo);
std::string WidgetText(const QPlainTextEdit& edit);
void ShowText(QLineEdit& edit, const std::string& text);
void ShowText(QComboBox& combo, const std::string& text);
void ShowText(QPlainTextEdit& edit, const std::string& text);
bool WidgetChecked(const QCheckBox& box);
void ShowChecked(QCheckBox& box, bool checked);
// Blanks at both ends go, as from every typed name, code and remark.
std::string TrimmedText(const std::string& text);

template <typename TObject> class TObjectBindings
{
public:
    using TShow = std::function<void(const TObject&)>;
    using TTake = std::function<void(TObject&)>;

    // A text property in a text widget: shown as it is, taken trimmed.
    template <Gxdataspace::TColumnName Name, typename TWidget>
    void Bind(TWidget* widget, TPropName<Name> name)
    {
        Bind(
            widget, name, [](const std::string& value) { return value; }, &TrimmedText);
    }
    // A flag in a check box.
    template <Gxdataspace::TColumnName Name> void Bind(QCheckBox* box, TPropName<Name>)
    {
        Bind([box](const TObject& object) { ShowChecked(*box, object.template Prop<Name>().GetValue()); },
             [box](TObject& object) { object.template Prop<Name>().SetValue(WidgetChecked(*box)); });
    }
    // Any value in a text widget through its conversions: toText(value) -> text, fromText(text) ->
    // value.
    template <Gxdataspace::TColumnName Name, typename TWidget, typename TToText, typename TFromText>
    void Bind(TWidget* widget, TPropName<Name>, TToText toText, TFromText fromText)
    {
        Bind(
            [widget, toText](const TObject& object) {
                ShowText(*widget, toText(object.template Prop<Name>().GetValue()));
            },
            [widget, fromText](TObject& object) {
                using TValue = std::remove_cvref_t<decltype(object.template Prop<Name>().GetValue())>;
                object.template Prop<Name>().SetValue(static_cast<TValue>(fromText(WidgetText(*widget))));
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
