/*
 * Builds the modal windows of the Drive browser in code: each constructor creates its child
 * widgets under fixed names, lays them out and wires the buttons. Data goes in through a setter or
 * a public pointer before the window is shown and is read back by the caller after it was
 * accepted, so pressing OK changes nothing outside the window by itself. The windows can be shown
 * many times, so a caller has to load them afresh before each showing. The one direct effect on
 * the outside is saving an item's metadata to disk, which goes through a temporary file.
 */
#include "manager/remotestorage/windows/GoogleDriveDialogs.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "manager/remotestorage/drive/GoogleDriveStorageClient.h"
#include "manager/remotestorage/rules/GoogleDriveBrowserRules.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The leading stretch takes the spare width, so the buttons sit at the right edge in the order
// given.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

QString YesNo(bool value)
{
    // Upper-casing happens on the QString, after translation, so letters outside ASCII in a
    // translated word are raised too.
    return Text(Velmocommons::GTL_LngStrW("NUMBERS", value ? "Yes" : "No")).toUpper();
}

// Written whole or not at all: a failed write leaves no half file under the chosen name.
void WriteWholeFile(const std::filesystem::path& target, const std::string& bytes)
{
    // The temporary name is the full target name plus a suffix, "a.json" giving "a.json.part". It
    // lies in the target's own folder, which keeps the later rename within one file system.
    const std::filesystem::path partial = target.string() + ".part";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer and sets the stream's fail state if that goes wrong. The test
    // below therefore covers opening, writing and flushing at once; testing before the close would
    // miss a disk that fills up on the last block.
    out.close();
    std::error_code error;
    // The comma expression runs the rename only when the stream is good and then yields the error
    // code as the condition. An existing target is replaced by the rename, so until that moment
    // its old content stays intact.
    if (!out || (std::filesystem::rename(partial, target, error), error)) {
        // The outcome of the removal is ignored on purpose of the throw below: the caller learns
        // of the failed save, and a partial file that was never created is no error here.
        std::filesystem::remove(partial, error);
        throw Velmocommons::EFileError("Nie można zapisać pliku " + target.string() + ".");
    }
}

} // namespace

// Unlike the other constructors here, this one makes no GTL_UpdateMe call, so the captions written
// below are what the user sees.
TGoogleDriveLoginSplashWnd::TGoogleDriveLoginSplashWnd(QWidget* parent)
    : TBaseForm("GoogleDriveFileStorageLoginSplashWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageLoginSplashWnd"));
    // Without a frame there is no title bar button to close the window, which leaves Cancel and
    // the keyboard as the ways to break off.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Google Drive"));
    LTitle =
        Named(new QLabel(QStringLiteral("Logowanie przy pomocy przeglądarki systemowej"), this), "LTitle");
    QFont bold = LTitle->font();
    bold.setBold(true);
    LTitle->setFont(bold);
    LNotice =
        Named(new QLabel(
                  QStringLiteral("Zaloguj się do swojego konta w Google Drive przy pomocy przeglądarki "
                                 "internetowej, która powinna zostać automatycznie uruchomiona. Jeśli to nie "
                                 "nastąpiło lub chcesz przerwać operację, kliknij Anuluj. Jeśli logowanie "
                                 "powiedzie się, to okno zostanie zamknięte automatycznie i będziesz mógł "
                                 "kontynuować pracę z Google Drive przy pomocy programu."),
                  this),
              "LNotice");
    LNotice->setWordWrap(true);
    // A word-wrapped label can shrink to a narrow column; a minimum of about 70 average characters
    // keeps the long notice readable.
    LNotice->setMinimumWidth(LNotice->fontMetrics().averageCharWidth() * 70);
    ActivityIndicator = Named(new QProgressBar(this), "ActivityIndicator");
    // An empty range from 0 to 0 turns the bar into a busy indicator, as the length of a sign-in
    // is not known.
    ActivityIndicator->setRange(0, 0);
    ActivityIndicator->setTextVisible(false);
    BCancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BCancel");
    BCancel->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LTitle);
    layout->addWidget(LNotice);
    layout->addWidget(ActivityIndicator);
    layout->addLayout(ButtonRow({BCancel}));
    connect(BCancel, &QPushButton::clicked, this, &TGoogleDriveLoginSplashWnd::reject);
}

// The base reject is deliberately not called, so the window stays visible after Cancel or Esc
// until its owner hides it. In the browser OnCancel leads to HandleLoginCancel, which stops the
// polling, cancels the sign-in and then hides the splash.
void TGoogleDriveLoginSplashWnd::reject()
{
    // Calling an empty std::function throws, so a splash without a listener just ignores the key.
    if (OnCancel) {
        OnCancel();
    }
}

TGoogleDriveScopeInformationWnd::TGoogleDriveScopeInformationWnd(QWidget* parent)
    : TCustomMessageWndBase("GoogleDriveFileStorageScopeInformationWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageScopeInformationWnd"));
    SetIconResID(IconInformation);
    CBDontShowAgain = Named(new QCheckBox(QStringLiteral("Nie pokazuj więcej tej informacji"), ButtonsPanel),
                            "CBDontShowAgain");
    BOK = Named(new QPushButton(QStringLiteral("OK"), ButtonsPanel), "BOK");
    BOK->setDefault(true);
    // The order of the three calls puts the check box on the left and OK on the right, with the
    // stretch between them.
    ButtonsLayout()->addWidget(CBDontShowAgain);
    ButtonsLayout()->addStretch();
    ButtonsLayout()->addWidget(BOK);
    // The notice's orange with white text, as the Drive windows show it.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(217, 126, 28));
    palette.setColor(QPalette::WindowText, Qt::white);
    setAutoFillBackground(true);
    setPalette(palette);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

// The base class does its own loading first, then the message is set from the translations. The
// constructor sets no message text.
void TGoogleDriveScopeInformationWnd::OnShellLoaded()
{
    TCustomMessageWndBase::OnShellLoaded();
    SetMessage(Text(Velmocommons::GTL_LngStr("GOOGLEDRIVEFILESTORAGESCOPEINFORMATIONWND", "MessageLabel")));
}

void TGoogleDriveScopeInformationWnd::showEvent(QShowEvent* event)
{
    TCustomMessageWndBase::showEvent(event);
    // With the focus on OK, the space bar confirms the notice instead of ticking the check box,
    // which was created first.
    BOK->setFocus();
}

bool TGoogleDriveScopeInformationWnd::GetDontShowAgain() const
{
    return CBDontShowAgain->isChecked();
}

void TGoogleDriveScopeInformationWnd::SetDontShowAgain(bool value)
{
    CBDontShowAgain->setChecked(value);
}

// Adds no widgets of its own: the edit field and its SetValue and GetValue come from TValueWnd,
// and this class contributes the name under which the window is known.
TGoogleDriveDirNameWnd::TGoogleDriveDirNameWnd(QWidget* parent)
    : TValueWnd("GoogleDriveFileStorageDirNameWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageDirNameWnd"));
    Velmocommons::GTL_UpdateMe(*this);
}

TGoogleDriveDescriptionWnd::TGoogleDriveDescriptionWnd(QWidget* parent)
    : TBaseForm("GoogleDriveFileStorageDescriptionWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageDescriptionWnd"));
    MValue = Named(new QPlainTextEdit(this), "MValue");
    // Tab moves on to the buttons instead of inserting a tab character, otherwise the keyboard
    // could not leave the editor that way.
    MValue->setTabChangesFocus(true);
    QPalette palette = MValue->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    MValue->setPalette(palette);
    BOK = Named(new QPushButton(QStringLiteral("Zapisz"), this), "BOK");
    BCancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BCancel");
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here, neither
    // button is picked to answer Enter while a text of several lines is being edited.
    BOK->setAutoDefault(false);
    BCancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MValue, 1);
    layout->addLayout(ButtonRow({BOK, BCancel}));
    resize(455, 299);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &TGoogleDriveDescriptionWnd::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Keeps the given text in FGiven as the baseline that reject compares with. It has to be called
// before each showing, or the comparison would run against the previous item's description.
void TGoogleDriveDescriptionWnd::SetDescriptionText(const std::string& text)
{
    FGiven = Text(text);
    MValue->setPlainText(FGiven);
    MValue->moveCursor(QTextCursor::Start);
    MValue->setFocus();
}

std::string TGoogleDriveDescriptionWnd::GetDescriptionText() const
{
    return MValue->toPlainText().toStdString();
}

// Cancel and Esc both arrive here. The question is asked only when the editor differs from FGiven:
// with "abc" given, "abd" asks, while typing a letter and deleting it again closes at once.
// Answering no returns without closing, so the typed text stays in the editor.
void TGoogleDriveDescriptionWnd::reject()
{
    if (MValue->toPlainText() != FGiven &&
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"))) {
        return;
    }
    TBaseForm::reject();
}

TGoogleDriveItemPropertiesWnd::TGoogleDriveItemPropertiesWnd(QWidget* parent)
    : TBaseForm("GoogleDriveFileStorageItemPropertiesWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageItemPropertiesWnd"));
    EFileName = Named(new QLineEdit(this), "EFileName");
    // A read-only line edit without a frame looks like a label, yet the name can still be selected
    // and copied, and a long one scrolled.
    EFileName->setReadOnly(true);
    EFileName->setFrame(false);
    LMimeTypeValue = Named(new QLabel(this), "LMimeTypeValue");
    LSizeValue = Named(new QLabel(this), "LSizeValue");
    LCreatedDateValue = Named(new QLabel(this), "LCreatedDateValue");
    LModifiedDateValue = Named(new QLabel(this), "LModifiedDateValue");
    LSharedValue = Named(new QLabel(this), "LSharedValue");
    LStarredValue = Named(new QLabel(this), "LStarredValue");
    MDescription = Named(new QPlainTextEdit(this), "MDescription");
    MDescription->setReadOnly(true);
    MDescription->setFrameStyle(QFrame::NoFrame);
    MDescription->setTabChangesFocus(true);
    MDescription->setMinimumSize(250, 89);
    BFullInformation =
        Named(new QPushButton(QStringLiteral("Pokaż pełne metadane obiektu..."), this), "BFullInformation");
    BClose = Named(new QPushButton(QStringLiteral("Zamknij"), this), "BClose");
    BFullInformation->setAutoDefault(false);
    BClose->setDefault(true);
    auto* form = new QFormLayout;
    // Pairs the name of each caption label with the widget showing its value. The captions are
    // created without text in the loop below, so a new row needs its name here and a matching line
    // in ShowItem.
    const std::pair<const char*, QWidget*> rows[] = {{"LFileName", EFileName},
                                                     {"LMimeType", LMimeTypeValue},
                                                     {"LSize", LSizeValue},
                                                     {"LCreatedDate", LCreatedDateValue},
                                                     {"LModifiedDate", LModifiedDateValue},
                                                     {"LShared", LSharedValue},
                                                     {"LStarred", LStarredValue},
                                                     {"LDescription", MDescription}};
    for (const auto& [name, field] : rows) {
        form->addRow(Named(new QLabel(this), name), field);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BFullInformation);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    // The window passes itself on, so the receiver can read Item from it and open the metadata
    // window above it.
    connect(BFullInformation, &QPushButton::clicked, this, [this] {
        if (OnShowFullInformation) {
            OnShowFullInformation(*this);
        }
    });
    Velmocommons::GTL_UpdateMe(*this);
}

// Copies the item's values into the widgets once; later changes to the item do not show until the
// next call. The item is borrowed through a plain pointer and must be alive during the call. With
// no item set, the texts of the previous showing remain.
void TGoogleDriveItemPropertiesWnd::ShowItem()
{
    if (Item == nullptr) {
        return;
    }
    const TDriveItemProperties properties = DriveItemProperties(*Item);
    EFileName->setText(Text(properties.Name));
    // Setting the text leaves the cursor at its end, which would scroll a long name so that its
    // beginning is hidden.
    EFileName->setCursorPosition(0);
    // The minimum width follows the current name, with 16 pixels of room: a name 200 pixels wide
    // asks for 216. It is computed anew for each item, so a short name lowers it again.
    EFileName->setMinimumWidth(EFileName->fontMetrics().horizontalAdvance(EFileName->text()) + 16);
    LMimeTypeValue->setText(Text(properties.MimeType));
    LSizeValue->setText(Text(properties.Size));
    LCreatedDateValue->setText(Text(properties.Created));
    LModifiedDateValue->setText(Text(properties.Modified));
    LSharedValue->setText(YesNo(properties.Shared));
    LStarredValue->setText(YesNo(properties.Starred));
    MDescription->setPlainText(Text(properties.Description));
    MDescription->moveCursor(QTextCursor::Start);
}

TGoogleDriveItemInformationWnd::TGoogleDriveItemInformationWnd(QWidget* parent)
    : TBaseForm("GoogleDriveFileStorageItemInformationWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageItemInformationWnd"));
    MContent = Named(new QPlainTextEdit(this), "MContent");
    MContent->setReadOnly(true);
    MContent->setTabChangesFocus(true);
    QFont mono(QStringLiteral("Courier New"));
    // The style hint lets Qt pick another fixed-width font where the named one is not installed.
    mono.setStyleHint(QFont::Monospace);
    MContent->setFont(mono);
    QPalette palette = MContent->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    MContent->setPalette(palette);
    BSave = Named(new QPushButton(QStringLiteral("Zapisz..."), this), "BSave");
    BClose = Named(new QPushButton(QStringLiteral("Zamknij"), this), "BClose");
    BSave->setAutoDefault(false);
    BClose->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MContent, 1);
    layout->addLayout(ButtonRow({BSave, BClose}));
    setMinimumSize(600, 400);
    resize(662, 477);
    connect(BClose, &QPushButton::clicked, this, &QDialog::reject);
    // SaveContent can throw EFileError from WriteWholeFile, and an exception must not leave a Qt
    // slot, hence the guard around it.
    connect(BSave, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { SaveContent(); }); });
    Velmocommons::GTL_UpdateMe(*this);
}

void TGoogleDriveItemInformationWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    BClose->setFocus();
}

// The text passes through MetadataLines before display, and SaveContent applies it again to what
// the editor holds. The cursor goes to the start so that reading begins at the first line.
void TGoogleDriveItemInformationWnd::SetContent(const std::string& text)
{
    MContent->setPlainText(Text(MetadataLines(text)));
    MContent->moveCursor(QTextCursor::Start);
}

std::string TGoogleDriveItemInformationWnd::GetContent() const
{
    return MContent->toPlainText().toStdString();
}

void TGoogleDriveItemInformationWnd::SaveContent()
{
    // The dialog opens in the home folder with FileName proposed, so the caller has to set
    // FileName before showing the window.
    const QString chosen = QFileDialog::getSaveFileName(
        this, windowTitle(), QDir::home().filePath(Text(FileName)),
        QStringLiteral("JSON (*.json);;Wszystkie pliki (*.*)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) {
        return;
    }
    std::filesystem::path target(chosen.toStdString());
    // The typed name decides, not the chosen filter: "notes" becomes "notes.json", while
    // "notes.txt" is kept as it is.
    if (!target.has_extension()) {
        target += ".json";
    }
    WriteWholeFile(target, MetadataLines(GetContent()));
}

TGoogleDriveSettingsWnd::TGoogleDriveSettingsWnd(QWidget* parent)
    : TBaseForm("GoogleDriveFileStorageSettingsWnd", parent)
{
    setObjectName(QStringLiteral("GoogleDriveFileStorageSettingsWnd"));
    CBAutoStoreSessions =
        Named(new QCheckBox(QStringLiteral("Zapamiętuj sesję logowania na lokalnym komputerze"), this),
              "CBAutoStoreSessions");
    BOK = Named(new QPushButton(QStringLiteral("OK"), this), "BOK");
    BCancel = Named(new QPushButton(QStringLiteral("Anuluj"), this), "BCancel");
    BOK->setDefault(true);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBAutoStoreSessions);
    layout->addWidget(line);
    layout->addLayout(ButtonRow({BOK, BCancel}));
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    Velmocommons::GTL_UpdateMe(*this);
}

// Called before the window is shown, so that a tick left from a cancelled visit is replaced by the
// client's current setting. Without a client the box keeps its state.
void TGoogleDriveSettingsWnd::LoadFromClient()
{
    if (Client != nullptr) {
        CBAutoStoreSessions->setChecked(Client->AutoStoreSessions);
    }
}

// The caller runs this after the window was accepted. The value goes through the client's setter
// rather than straight into the AutoStoreSessions field that LoadFromClient reads.
void TGoogleDriveSettingsWnd::SaveToClient()
{
    if (Client != nullptr) {
        Client->SetAutoStoreSessions(CBAutoStoreSessions->isChecked());
    }
}

} // namespace Remotefilestorage
