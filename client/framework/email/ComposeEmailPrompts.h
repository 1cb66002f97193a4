#pragma once

#include "client/framework/frames/ValueWnd.h"

#include <optional>
#include <string>

// The compose frame's one-value prompts, each captioned from its own section: an image's and a
// link's address, a mail link's address (none of them empty) and a new template's name (empty
// allowed). Made once by the frame and kept. GUI thread only.
namespace Velmocommons {

class TComposeEmailPromptWnd : public TValueWnd
{
    Q_OBJECT

public:
    // Shown modally over parent, starting with value; the trimmed value after OK, none after Cancel.
    std::optional<std::string> Ask(QWidget* parent, const std::string& value);

protected:
    TComposeEmailPromptWnd(std::string section, bool allowEmpty, QWidget* parent);
};

class TComposeEmailImageWnd : public TComposeEmailPromptWnd
{
    Q_OBJECT

public:
    explicit TComposeEmailImageWnd(QWidget* parent = nullptr);
};

class TComposeEmailLinkWnd : public TComposeEmailPromptWnd
{
    Q_OBJECT

public:
    explicit TComposeEmailLinkWnd(QWidget* parent = nullptr);
};

class TComposeEmailMailLinkWnd : public TComposeEmailPromptWnd
{
    Q_OBJECT

public:
    explicit TComposeEmailMailLinkWnd(QWidget* parent = nullptr);
};

class TNewMessageTemplateWnd : public TComposeEmailPromptWnd
{
    Q_OBJECT

public:
    explicit TNewMessageTemplateWnd(QWidget* parent = nullptr);
};

} // namespace Velmocommons
