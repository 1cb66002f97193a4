#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/framework/forms/TranslatedWindow.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class TMainWindow;
}

// The client's main window (MainWindow.ui); empty until the client's core brings its views and
// menus, it shows the user of the session of the connection the application hands it. Section
// [KV220ORV26]. GUI thread only.
namespace Velmocommons {

class TMainWindow : public QMainWindow, public TTranslatedWindow
{
    Q_OBJECT

public:
    // The connection stays the application's and outlives the window.
    explicit TMainWindow(Clientcommons::TServerConnection& connection, QWidget* parent = nullptr);
    ~TMainWindow() override;

    void OnShellLoaded() override;

private:
    std::unique_ptr<Ui::TMainWindow> FUi;
    Clientcommons::TServerConnection& FConnection;
};

} // namespace Velmocommons
