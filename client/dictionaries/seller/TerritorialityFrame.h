#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QComboBox;

// The territoriality of a sale: 0 local, 1 intra-Community, 2 export, one drop-down entry each
// (texts from the host's section key CBTerritoriality, a ';' list). OnChange fires when the user
// picks an entry, never on SetTerritoriality. Disabling the frame disables its combo. GUI thread
// only.
namespace Clientdictionaries {

class TTerritorialityFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TTerritorialityFrame(QWidget* parent = nullptr);

    QComboBox* CBTerritoriality = nullptr;
    std::function<void(TTerritorialityFrame& sender)> OnChange;

    // 0 also when nothing is chosen.
    std::uint32_t GetTerritoriality() const;
    // A code other than 0, 1 and 2 keeps the choice.
    void SetTerritoriality(std::uint32_t code);
    // The entries' texts from the section (the host's), the choice kept.
    void OnShellLoaded(const char* section);
};

} // namespace Clientdictionaries
