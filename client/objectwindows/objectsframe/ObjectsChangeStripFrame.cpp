/*
 * Lays mass-change frames out in a row and keeps their common settings equal. AddChangeFrame hands
 * the list and the current confirm and width settings to a new frame, and a later setter call
 * writes its value through to the frames already there. Frames get their place in ArrangeFrames,
 * which ends BuildEditors and RebuildEditors, so frames are added first and built afterwards.
 */
#include "client/objectwindows/objectsframe/ObjectsChangeStripFrame.h"

#include "client/objectwindows/objectsframe/ObjectsMassChangeFrame.h"

namespace Velmocommons {

// The gap is 20 pixels at 96 dpi and grows with the screen: 30 at 144 dpi.
TObjectsChangeStripFrame::TObjectsChangeStripFrame(QWidget* parent)
    : QWidget(parent), FSpacing(logicalDpiX() * 20 / 96)
{
}

void TObjectsChangeStripFrame::SetConfirmChange(bool value)
{
    FConfirmChange = value;
    for (TObjectsMassChangeFrame* frame : FFrames)
        frame->ConfirmChange = value;
}

void TObjectsChangeStripFrame::SetEditorWidthMode(int value)
{
    FEditorWidthMode = value;
    for (TObjectsMassChangeFrame* frame : FFrames)
        frame->EditorWidthMode = value;
}

TObjectsMassChangeFrame* TObjectsChangeStripFrame::AddChangeFrame(int columnIndex)
{
    if (!ListView)
        return nullptr;
    auto* frame = new TObjectsMassChangeFrame(this);
    FFrames.push_back(frame);
    frame->ColumnIndex = columnIndex;
    frame->ListView = ListView;
    frame->ConfirmChange = FConfirmChange;
    frame->EditorWidthMode = FEditorWidthMode;
    frame->show();
    return frame;
}

TObjectsMassChangeFrame* TObjectsChangeStripFrame::AddChangeFrameWithValue(int columnIndex,
                                                                           const QVariant& value)
{
    TObjectsMassChangeFrame* frame = AddChangeFrame(columnIndex);
    if (frame) {
        frame->HasDefault = true;
        frame->DefaultValue = value;
    }
    return frame;
}

void TObjectsChangeStripFrame::BuildEditors()
{
    for (TObjectsMassChangeFrame* frame : FFrames)
        frame->BuildEditor();
    ArrangeFrames();
}

void TObjectsChangeStripFrame::RebuildEditors()
{
    for (TObjectsMassChangeFrame* frame : FFrames)
        frame->RebuildEditor();
    ArrangeFrames();
}

void TObjectsChangeStripFrame::ClearChangeFrames()
{
    // Pointers handed out by AddChangeFrame or GetChangeFrame are dead after this.
    for (TObjectsMassChangeFrame* frame : FFrames)
        delete frame;
    FFrames.clear();
}

void TObjectsChangeStripFrame::UpdateStates()
{
    for (TObjectsMassChangeFrame* frame : FFrames)
        frame->UpdateState();
}

void TObjectsChangeStripFrame::ArrangeFrames()
{
    int x = 0;
    int height = 0;
    for (TObjectsMassChangeFrame* frame : FFrames) {
        frame->move(x, 0);
        // The last frame adds its gap as well: widths 100 and 80 with a gap of 20 put the second
        // frame at 120 and leave x at 220.
        x += frame->width() + FSpacing;
        height = std::max(height, frame->height());
    }
    if (StripWidthMode == 1 && parentWidget())
        resize(parentWidget()->width(), height);
    else
        setFixedSize(x, height);
}

} // namespace Velmocommons
