#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;
class QToolButton;

// The number of the note a correction corrects (ECorrectedDocument, typed or shown from the note)
// and the search button (SBSearch) that picks a stored note of the frame's kind in the pick window.
// OnPicked hears the picked note's id; a pick left with Cancel changes nothing and tells no one.
// Without a pick window the search button is hidden. GUI thread only.
namespace Clientwarehouse {

class TInventoryDocumentsPickWnd;

class TInventoryCorrectedDocumentFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TInventoryCorrectedDocumentFrame(QWidget* parent = nullptr);

    // The typed number, trimmed.
    QString GetText() const;
    void SetText(const QString& text);
    void SetSearchEnabled(bool enabled);
    // pick: the caller's, or null; kind: the kind of the notes it offers (18 or 20).
    void SetPick(TInventoryDocumentsPickWnd* pick, std::uint32_t kind);

    std::function<void(std::uint32_t id)> OnPicked;

private:
    void Search();

    QLineEdit* FEdit = nullptr;
    QToolButton* FSearch = nullptr;
    TInventoryDocumentsPickWnd* FPick = nullptr;
    std::uint32_t FKind = 0;
};

} // namespace Clientwarehouse
