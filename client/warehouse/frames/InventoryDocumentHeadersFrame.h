#pragma once

#include <QWidget>

class QComboBox;

// The printout headers of a goods note's copies as one drop-down (CBInventoryDocumentHeaders, items
// of section INVENTORYDOCUMENTHEADERSFRAME): 1 the original, 2 the copy, 3 both; other values leave
// the choice. The frame passes its focus to the list. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentHeadersFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInventoryDocumentHeadersFrame(QWidget* parent = nullptr);

    // 0 when nothing is chosen.
    int GetValue() const;
    void SetValue(int headers);
    // The items' texts of the interface language.
    void ApplyTexts();
    QComboBox& Headers() const { return *FHeaders; }

private:
    QComboBox* FHeaders = nullptr;
};

} // namespace Clientwarehouse
