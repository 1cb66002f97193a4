#pragma once

#include <QVariant>
#include <QWidget>

#include <vector>

// The change strip: a row of change frames, one per offered column of a smart list, placed above
// or beside the list. The owner sets the list, then adds the frames and builds their editors, and
// tells the strip to update when the list's rows change. GUI thread only.
namespace Listcontrols {
class TSmartListView;
} // namespace Listcontrols

namespace Velmocommons {

class TObjectsMassChangeFrame;

class TObjectsChangeStripFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TObjectsChangeStripFrame(QWidget* parent = nullptr);

    Listcontrols::TSmartListView* ListView = nullptr;
    // 0: the strip is as wide as its frames; 1: it fills its parent's width.
    int StripWidthMode = 0;

    void SetConfirmChange(bool value);
    void SetEditorWidthMode(int value);
    // None without a list.
    TObjectsMassChangeFrame* AddChangeFrame(int columnIndex);
    TObjectsMassChangeFrame* AddChangeFrameWithValue(int columnIndex, const QVariant& value);
    void BuildEditors();
    void RebuildEditors();
    void ClearChangeFrames();
    void UpdateStates();
    int GetChangeFrameCount() const { return static_cast<int>(FFrames.size()); }
    TObjectsMassChangeFrame* GetChangeFrame(int index) const { return FFrames.at(index); }

private:
    void ArrangeFrames();

    std::vector<TObjectsMassChangeFrame*> FFrames;
    bool FConfirmChange = true;
    int FEditorWidthMode = 0;
    int FSpacing;
};

} // namespace Velmocommons
