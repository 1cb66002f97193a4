#pragma once

#include <QWidget>

#include <functional>

class QComboBox;

// The printed headers of an accounting note: original, copy, or both (modes 1, 2, 3; 0 when none
// is chosen). A mode outside them leaves the choice. OnHeadersChange fires after the user's
// choice. Section ACCOUNTINGNOTEHEADERSFRAME. GUI thread only.
namespace Clientaccountingdocs {

class TAccountingNoteHeadersFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TAccountingNoteHeadersFrame(QWidget* parent = nullptr);

    std::function<void(TAccountingNoteHeadersFrame& sender)> OnHeadersChange;

    int GetHeaders() const;
    void SetHeaders(int mode);
    void ApplyTexts();

private:
    QComboBox* FHeaders = nullptr;
};

} // namespace Clientaccountingdocs
