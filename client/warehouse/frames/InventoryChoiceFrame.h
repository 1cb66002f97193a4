#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

// One drop-down of a goods note's frames whose items stand for values: the items' texts come from
// a shell key (items separated by ";"), the values from the frame's table. A value outside the table
// leaves the choice as it was; no choice reads 0. OnChange fires after the user picks an item. The
// frame passes its focus to the list. GUI thread only.
namespace Clientwarehouse {

class TInventoryChoiceFrame : public QWidget
{
    Q_OBJECT

public:
    struct TChoices
    {
        const char* section;
        // The list's object name and the shell key of its items.
        const char* listName;
        int items;
        int (*valueOfItem)(int item);
        // -1 for a value that is no item.
        int (*itemOfValue)(int value);
    };

    TInventoryChoiceFrame(const TChoices& choices, QWidget* parent);

    int GetValue() const;
    void SetValue(int value);
    // Both the list and the frame.
    void SetEnabled(bool enabled);
    // The items' texts of the interface language.
    void ApplyTexts();
    QComboBox& List() const { return *FList; }

    std::function<void()> OnChange;

private:
    TChoices FChoices;
    QComboBox* FList = nullptr;
};

} // namespace Clientwarehouse
