#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The check list in which the user ticks the values of a multi-value filter. One instance serves
// the whole application (Shared()). It opens under the button that asked for it, within the
// screen's available area; the values' flags change only on OK. Under Wayland it is a popup run
// with a local event loop. GUI thread only.
namespace Listcontrols {

class TMultifilterDict;

class TListMultifilterPickerWnd : public QDialog
{
    Q_OBJECT

public:
    explicit TListMultifilterPickerWnd(QWidget* parent = nullptr);

    static TListMultifilterPickerWnd& Shared();

    // One row per value, checked as the value is ticked.
    void Fill(const TMultifilterDict& dict);
    // Fills, opens under the button and, on OK, copies the checks into the values; true on OK.
    bool Run(TMultifilterDict& dict, QWidget& button);

    QListWidget* List() const { return m_list; }
    QPushButton* AllButton() const { return m_all; }
    QPushButton* NoneButton() const { return m_none; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void CheckAll(bool checked);

    QListWidget* m_list;
    QPushButton* m_all;
    QPushButton* m_none;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Listcontrols
