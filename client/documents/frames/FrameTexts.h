#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

class QComboBox;
class QWidget;

// The texts of the frames, which are no windows of their own and so read their sections
// themselves: a key's text, a list value's items, a combo's items replaced by a list keeping the
// chosen entry. Missing keys give empty texts. GUI thread only.
namespace Clientdocuments {

QString FrameText(std::string_view section, std::string_view key);
QStringList FrameList(std::string_view section, std::string_view key);
void FillComboFromList(QComboBox& combo, std::string_view section, std::string_view key);
// Each child of frame whose object name is a key of section gets that text (labels, buttons);
// a text beginning with "@" is the child's hint (tool tip) instead, without the "@".
void ApplyFrameTexts(QWidget& frame, std::string_view section);

} // namespace Clientdocuments
