#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace Velmocommons {

// The path of a KSeF certificate or private-key file: an edit, a browse button and a clear button.
// PathChanged fires once for every change the user makes (a key typed, a file chosen, even the one
// already shown, a clear, even of an empty path) and never for SetPath. The frame never checks that
// the file exists; the browse dialog accepts existing files only. Disabling the frame disables the
// edit and both buttons. GUI thread only.
class TKsefFilePathFrame : public QWidget
{
    Q_OBJECT

public:
    // The edit's text without surrounding white space.
    QString GetPath() const;
    void SetPath(const QString& path);

    QLineEdit* EPath;
    QToolButton* SBPath;
    QToolButton* SBClear;

Q_SIGNALS:
    void PathChanged();

protected:
    // names: of the edit and the browse button; filter: of the open dialog.
    TKsefFilePathFrame(const char* editName, const char* browseName, QString filter, QWidget* parent);

private:
    void Browse();
    void Clear();

    QString FFilter;
    bool FUpdating = false;
};

class TKsefCerFilePathFrame : public TKsefFilePathFrame
{
public:
    explicit TKsefCerFilePathFrame(QWidget* parent = nullptr);
};

class TKsefKeyFilePathFrame : public TKsefFilePathFrame
{
public:
    explicit TKsefKeyFilePathFrame(QWidget* parent = nullptr);
};

} // namespace Velmocommons
