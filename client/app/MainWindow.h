#pragma once

#include "client/gui/forms/TranslatedWindow.h"

#include <QMainWindow>

// The client's main window; empty until the client's core brings its views and menus. Section
// [KV220ORV26]. GUI thread only.
namespace Velmocommons {

class TKV220ORV26 : public QMainWindow, public TTranslatedWindow
{
    Q_OBJECT

public:
    explicit TKV220ORV26(QWidget* parent = nullptr);

    void OnShellLoaded() override;
};

} // namespace Velmocommons
