/*
 * Carries a document window through opening, editing, checking and storing, and leaves what
 * differs by kind to virtual calls. SetEditMode loads the document and ObjectToControls shows it
 * through the FHeader bindings and ShowDocument; a save takes the controls back through
 * ApplyControls, walks the checks and then goes to the store. FLoading tells filling from typing,
 * FStrictChecks decides how gaps in the data are treated, and FStoredDuringShowing records that
 * the server's copy was written. The bindings must be in place before the first showing. FNumber,
 * FIssuer and FPages stay null for a kind that does not bind them, so the shared steps test them
 * first.
 */
#include "client/documents/editor/DocumentEditorBase.h"

#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/objectwindows/editwindows/ActionPanel.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/objectwindows/editwindows/OutputButtons.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Mnemonics.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/documents/editor/DocumentSellerDialog.h"
#include "client/documents/frames/IssuerFrame.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace Clientdocuments {

using Velmocommons::ToQString;

namespace {

// Long enough to read after the window closed; the login's status comes back after it.
constexpr int SavedMessageMilliseconds = 15000;

// The main window the widget's window stands over: through its owners, or, for a window made
// without one, through the window it was shown over.
QMainWindow* MainWindowOver(QWidget& widget)
{
    // Each pass looks at one top-level window and climbs to the one beneath it. A dialog made
    // without a parent but shown over the main window has no parentWidget(), so its transient
    // parent is matched to a widget, and the next pass returns that widget as the main window.
    for (QWidget* window = widget.window(); window != nullptr;) {
        if (auto* main = qobject_cast<QMainWindow*>(window))
            return main;
        if (QWidget* owner = window->parentWidget()) {
            window = owner->window();
            continue;
        }
        // The handle is null until the native window exists. The test for a null shownOver inside
        // the search matters: without it, a top-level widget that has no handle yet would compare
        // equal to null and be taken for the window below.
        const QWindow* handle = window->windowHandle();
        const QWindow* shownOver = handle != nullptr ? handle->transientParent() : nullptr;
        const QWidgetList tops = QApplication::topLevelWidgets();
        const auto over = std::ranges::find_if(
            tops, [shownOver](const QWidget* top) { return shownOver != nullptr && top->windowHandle() == shownOver; });
        window = over != tops.end() ? *over : nullptr;
    }
    return nullptr;
}

} // namespace

// The command and output rows are nested layouts, so a button added to either one later still
// lands in its place. The stretch after the note pushes the outputs, Save and Cancel to the far
// end.
TDocumentEditorBase::TDocumentEditorBase(const TDocumentEditorSpec& spec,
                                         Clientcommons::TServerConnection& connection,
                                         Companysettings::TMySettings& settings, QWidget* parent)
    : TObjectBaseWnd(spec.section, connection, parent), FSettings(settings), FPaper(spec.paper),
      FStrictAfterOutput(spec.strictAfterOutput), FClosingSaveUnlocks(spec.closingSaveUnlocks),
      FMarkReadOnlyCaption(spec.markReadOnlyCaption)
{
    setObjectName(QString::fromStdString(spec.section));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    FBody = new QVBoxLayout;
    layout->addLayout(FBody, 1);
    Velmocommons::TActionPanel actions = Velmocommons::AddActionPanel(*this, *layout);
    FActionPanel = actions.Panel;
    FCommandButtons = new QHBoxLayout;
    actions.Buttons->addLayout(FCommandButtons);
    FSavedNote = new QLabel(FActionPanel);
    FSavedNote->setObjectName(QStringLiteral("LSavedNote"));
    FSavedNote->hide();
    actions.Buttons->addWidget(FSavedNote);
    actions.Buttons->addStretch(1);
    FOutputButtons = new QHBoxLayout;
    actions.Buttons->addLayout(FOutputButtons);
    // With None, FStandardOutputs stays as it was default-made, and OnShellLoaded still calls
    // ShowTexts on it.
    if (spec.outputs != TDocumentOutputs::None)
        FStandardOutputs = Velmocommons::AddOutputButtons(*FActionPanel, *FOutputButtons, *this,
                                                          spec.outputs == TDocumentOutputs::Standard
                                                              ? Velmocommons::TPdfMenuEntries::TEmail::Offered
                                                              : Velmocommons::TPdfMenuEntries::TEmail::None);
    actions.Buttons->addSpacing(12);
    Velmocommons::AddSaveAndCancel(*this, actions);
    FSave = actions.Save;
    FCancel = actions.Cancel;
    FSave->setDefault(spec.enterSaves);
}

// Defined here because the header only forward-declares TDocumentSellerDialog, and the unique_ptr
// needs the complete type to delete it.
TDocumentEditorBase::~TDocumentEditorBase() = default;

// May be called more than once: the bodies share the height equally, and SetFormEnabled goes
// through all of them.
QWidget& TDocumentEditorBase::AddFormBody()
{
    auto* body = new QWidget(this);
    FBody->addWidget(body, 1);
    return *body;
}

void TDocumentEditorBase::SetFormEnabled(bool enabled)
{
    for (int index = 0; index < FBody->count(); ++index) {
        if (QWidget* body = FBody->itemAt(index)->widget())
            SetBodyEnabled(*body, enabled);
    }
}

// Qt disables everything inside a disabled widget, so an ancestor of the tabs is never switched
// itself; it is entered and its other children are switched. With a label and a frame holding
// FPages in the body, the label is disabled, the frame stays enabled, and each page is disabled
// while the tab bar still works. Without FPages, the direct children are simply switched.
void TDocumentEditorBase::SetBodyEnabled(QWidget& container, bool enabled)
{
    for (QWidget* child : container.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == FPages) {
            // The pages stay open to turning: what they hold is only read.
            for (int page = 0; page < FPages->count(); ++page)
                FPages->widget(page)->setEnabled(enabled);
        } else if (FPages != nullptr && child->isAncestorOf(FPages)) {
            SetBodyEnabled(*child, enabled);
        } else {
            child->setEnabled(enabled);
        }
    }
}

// Reads the two nested layouts as they are at the time of the call, so a button added afterwards
// is missing from a tab chain already made. The saved note lies outside both layouts and is left
// out, as are spacers.
std::vector<QWidget*> TDocumentEditorBase::RowButtons() const
{
    std::vector<QWidget*> buttons;
    for (const QHBoxLayout* row : {FCommandButtons, FOutputButtons}) {
        for (int index = 0; index < row->count(); ++index) {
            if (QWidget* button = row->itemAt(index)->widget())
                buttons.push_back(button);
        }
    }
    buttons.push_back(FSave);
    buttons.push_back(FCancel);
    return buttons;
}

// With kind's buttons A and B and one output P, the chain is lastField, A, B, P, Save, Cancel.
void TDocumentEditorBase::TabToButtonsAfter(QWidget& lastField)
{
    std::vector<QWidget*> chain{&lastField};
    std::ranges::copy(RowButtons(), std::back_inserter(chain));
    Velmocommons::ChainTabOrder(chain);
}

void TDocumentEditorBase::CommandButtonsMade()
{
    const std::vector<QWidget*> row = RowButtons();
    // The base makes its buttons before a derived constructor can add any, so they come earlier
    // among the children. raise() moves a widget to the end of its siblings; doing so in row order
    // for every button outside FCommandButtons turns P, Save, Cancel, A into A, P, Save, Cancel.
    for (QWidget* button : row) {
        if (FCommandButtons->indexOf(button) < 0)
            button->raise();
    }
    Velmocommons::ChainTabOrder(row);
}

// Null when no object is held and also when the object is not a TBasicDocument, because DocumentAs
// casts dynamically.
Gxdataspace::TBasicDocument* TDocumentEditorBase::Document() const
{
    return DocumentAs<Gxdataspace::TBasicDocument>();
}

std::string TDocumentEditorBase::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

std::string TDocumentEditorBase::Caption() const
{
    return Text(ShellSection().c_str());
}

// The plain caption becomes an argument of the read-only text, so that text decides where it
// stands. With no object yet, as when texts load before an opening, the plain caption is used.
void TDocumentEditorBase::UpdateCaption()
{
    std::string caption = Caption();
    if (FMarkReadOnlyCaption && FObject != nullptr && FObject->IsReadOnly())
        caption = Velmocommons::GTL_LngStr("OBJECTBASEWNDEX", "ReadOnlyCaption", caption);
    setWindowTitle(ToQString(caption));
}

void TDocumentEditorBase::OnShellLoaded()
{
    TObjectBaseWnd::OnShellLoaded();
    // Save keeps its first letter in every document, the one letter a user learns for all of them.
    const QString save = ToQString(Text("BSave"));
    // A translation that marks its own letter keeps it: "Sa&ve" is left alone, while "Save"
    // becomes "&Save".
    FSave->setText(save.contains(QLatin1Char('&')) ? save : QLatin1Char('&') + save);
    FCancel->setText(ToQString(Text("BCancel")));
    FStandardOutputs.ShowTexts([this](const char* key) { return Text(key); });
    if (FIssuer != nullptr)
        FIssuer->ApplyTexts();
    UpdateCaption();
}

// The label must already be a descendant of parent when this runs, since findChild sees only what
// exists; otherwise the number field gets no buddy.
Clientnumbering::TSerialNoFrame& TDocumentEditorBase::AddNumberFrame(QBoxLayout& place, QWidget& parent)
{
    FNumber = new Clientnumbering::TSerialNoFrame(Connection(), FSettings, &parent);
    FNumber->setObjectName(QStringLiteral("SerialNoFrame"));
    place.addWidget(FNumber);
    // Every form names the number's label alike; its letter reaches the field made here.
    if (auto* label = parent.findChild<QLabel*>(QStringLiteral("LSerialNo")))
        label->setBuddy(FNumber);
    // The binding receives a const document, so the frame is given the mutable one from
    // Document(). Both are the same object, because ObjectToControls shows what Document()
    // returns.
    FHeader.Bind([this](const Gxdataspace::TBasicDocument&) { FNumber->SetDocument(Document(), 0); },
                 [this](Gxdataspace::TBasicDocument& document) {
                     document.Header<"serial_no">().SetValue(FNumber->GetSerialNo());
                 });
    return *FNumber;
}

void TDocumentEditorBase::BindIssueDate(Velmocommons::TTDateFrame& frame)
{
    frame.SetEditable(true);
    FHeader.Bind(&frame, Velmocommons::HeaderProp<"date_of_issue">);
    // The binding alone would move the date into the document only when the header is taken. This
    // handler writes it at once, because the number and whatever IssueDateChanged updates depend
    // on the date while the user is still editing.
    frame.OnChange = [this](Velmocommons::TTDateFrame& sender) {
        Velmocommons::RunGuarded([this, &sender] { TypedIssueDate(sender); });
    };
}

void TDocumentEditorBase::TypedIssueDate(Velmocommons::TTDateFrame& frame)
{
    Gxdataspace::TBasicDocument* document = Document();
    // Filling the frame can raise the same change event; without the FLoading test, showing a
    // document would write to it and ask for a number again.
    if (document == nullptr || FLoading)
        return;
    // The date goes in before the number frame is handed the document again, so that the frame
    // meets the new date and not the old one.
    document->Header<"date_of_issue">().SetValue(frame.GetDate());
    // A number proposed for the old date's period is proposed again for the new one.
    if (FNumber != nullptr)
        FNumber->SetDocument(document, 0);
    IssueDateChanged();
}

// FIssuer is kept so that OnShellLoaded can refresh the frame's texts. The bindings hold the frame
// by reference, so it must live as long as the window is used.
void TDocumentEditorBase::BindIssuer(TIssuerFrame& frame)
{
    FIssuer = &frame;
    OfferSellerDialog(frame);
    FHeader.Bind(
        [this, &frame](const Gxdataspace::TBasicDocument&) {
            frame.SetDocument(Document());
            frame.ReloadIssuer();
        },
        [&frame](Gxdataspace::TBasicDocument&) { frame.CommitIssuer(); });
}

// The dialog is made on first use and shared by any later frame; the frame gets a plain pointer
// while this window keeps ownership. A kind that calls this without BindIssuer leaves FIssuer
// null, so OnShellLoaded does not reach its frame's texts.
void TDocumentEditorBase::OfferSellerDialog(TIssuerFrame& frame)
{
    if (FSellerDialog == nullptr)
        FSellerDialog = std::make_unique<TDocumentSellerDialog>(FSettings, *this);
    frame.SetSellerDialog(FSellerDialog.get());
    frame.SetEditShown(true);
    frame.SetDefaultShown(true);
}

void TDocumentEditorBase::BindParty(Clientdictionaries::TCustomerFrame& frame,
                                    Clientdictionaries::TCustomersPickWnd* pick)
{
    frame.FPickWnd = pick;
    frame.SetKind(Clientdictionaries::DocumentPartyKind);
    frame.SetShowPickButtons(pick != nullptr);
    FHeader.Bind(
        [this, &frame](const Gxdataspace::TBasicDocument&) {
            Gxdataspace::TBasicDocument* document = Document();
            // The frame's customer and document are set before ObjectToControls, which fills the
            // frame from them. Document() is not null here, as the showing returns early without
            // one.
            frame.FCustomer = document->GetRecipient();
            frame.FDocument = document;
            frame.ObjectToControls();
        },
        [&frame](Gxdataspace::TBasicDocument&) { frame.ControlsToObject(); });
}

void TDocumentEditorBase::BindUndefinedParty(QCheckBox& box)
{
    FHeader.Bind(&box, Velmocommons::HeaderProp<"undefined_recipient">);
    connect(&box, &QCheckBox::toggled, this, [this](bool checked) {
        Gxdataspace::TBasicDocument* document = Document();
        // Show toggles the box as well; the guard keeps that from writing back and from calling
        // UpdateControls before the other controls are filled. ObjectToControls calls it once at
        // the end instead.
        if (document == nullptr || FLoading)
            return;
        document->Header<"undefined_recipient">().SetValue(checked);
        UpdateControls();
    });
}

// QTabWidget switches only to widgets that are its pages, so header and items must be pages of
// this tab widget.
void TDocumentEditorBase::BindPages(QTabWidget& pages, QWidget& header, QWidget& items)
{
    FPages = &pages;
    FHeaderPage = &header;
    FItemsPage = &items;
}

void TDocumentEditorBase::OpenPage(Clientcommons::TDocumentPage page)
{
    if (FPages == nullptr)
        return;
    if (page == Clientcommons::TDocumentPage::Items) {
        FPages->setCurrentWidget(FItemsPage);
        return;
    }
    // Any page other than Items lands on the header, where the number field takes the focus if
    // there is one.
    FPages->setCurrentWidget(FHeaderPage);
    if (FNumber != nullptr)
        FNumber->setFocus();
}

void TDocumentEditorBase::SetEditMode(int mode)
{
    TObjectBaseWnd::SetEditMode(mode);
    // The window is reused, so what an earlier showing left behind is cleared: a stored flag would
    // make Cancel answer OK, strictness would refuse gaps, and the old note would speak of another
    // document.
    FStoredDuringShowing = false;
    FStrictChecks = false;
    FSavedNote->hide();
    if (Velmocommons::LoadsObject(mode, FObjectId))
        LoadForEditing();
    // Runs after the load and before the first showing, so that ShowDocument can rely on whatever
    // typed view the kind takes here.
    DocumentOpened();
    // Asked only after loading, because the load itself can make the object read-only. With no
    // object, readOnly is false: Save is disabled, the form stays enabled, and ObjectToControls
    // returns without showing anything.
    const bool readOnly = FObject != nullptr && FObject->IsReadOnly();
    FSave->setEnabled(FObject != nullptr && !readOnly);
    // A document that may only be read takes no typing either; its row of buttons stays.
    SetFormEnabled(!readOnly);
    // Follows SetFormEnabled, which switches whole groups of controls; UpdateControls, called at
    // the end of the showing, can then set single controls without being overridden.
    ObjectToControls(true);
    if (FObject != nullptr)
        Velmocommons::EditWindowHooks().AfterObjectToControls(*this, *FObject, true);
    UpdateCaption();
    if (FObject != nullptr)
        Velmocommons::EditWindowHooks().AfterEditModeSet(*this, *FObject);
}

void TDocumentEditorBase::ObjectToControls(bool firstTime)
{
    Gxdataspace::TBasicDocument* document = Document();
    if (document == nullptr)
        return;
    {
        // The earlier value comes back even if showing throws, and a showing nested in another
        // leaves the outer one still loading. The scope ends before UpdateControls, which
        // therefore runs with Loading() false.
        const QScopedValueRollback loading(FLoading, true);
        FHeader.Show(*document);
        ShowDocument(firstTime);
    }
    UpdateControls();
    // What the window shows follows the document: the letters go to what is shown now.
    Velmocommons::GiveMnemonics(*this);
}

// The controls are written into the document before anything can refuse, so a false result does
// not mean the document is unchanged. With validate false, no date check and no question follows.
bool TDocumentEditorBase::ApplyControls(bool validate)
{
    Gxdataspace::TBasicDocument* document = Document();
    if (document == nullptr)
        return false;
    FHeader.Take(*document);
    if (!TakeDocument(validate))
        return false;
    if (!validate)
        return true;
    // The date comes first: when it is refused, the user is not asked about gaps for a save that
    // cannot go on.
    if (!IssueDateAccepted() || !AskDocumentChecks())
        return false;
    ChecksPassed();
    return true;
}

bool TDocumentEditorBase::IssueDateAccepted()
{
    return Clientnumbering::ConfirmDocumentDate(Connection(), *Document());
}

bool TDocumentEditorBase::AskDocumentChecks()
{
    const std::vector<Clientcommons::TDocumentCheck> checks = DocumentChecks();
    // An empty result means that nothing stopped the walk. If the user answers No to a question
    // about the items, that check comes back and its page value brings the items tab to the front.
    const std::optional<Clientcommons::TDocumentCheck> stopped = Clientcommons::WalkDocumentChecks(
        checks, FStrictChecks,
        [this](const char* warningKey) { Velmocommons::ErrorMsg(CheckText(warningKey)); },
        [this](const Clientcommons::TDocumentCheck& check) { return AskCheck(check); });
    if (!stopped)
        return true;
    OpenPage(stopped->page);
    return false;
}

// Anything but Yes counts as a refusal.
bool TDocumentEditorBase::AskCheck(const Clientcommons::TDocumentCheck& check)
{
    return Velmocommons::MsgBox(CheckText(check.promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TDocumentEditorBase::SaveObject(bool closing)
{
    Velmocommons::TWaitCursor wait;
    // Both steps run before any request to store, so a refusal here leaves the stored flag, the
    // hooks and the lists untouched.
    if (!ValidateInput(true) || !ReadyToStore())
        return false;
    // A document saved with its owner skips the whole block: the stored flag is not set and no
    // list is refreshed, but its input is still remembered below when the window stays open.
    if (!SavedWithOwner()) {
        // An id of 0 marks a document the server does not hold yet; any other id leads to an
        // update.
        if (FObject->GetId() != 0) {
            // Only the save that closes the window lets the edit lock go, unless the kind keeps it.
            Store().Update(*FObject, {.dismiss = closing && FClosingSaveUnlocks});
        } else {
            InsertDocument();
            AfterInsert(closing);
            // Comes after AfterInsert, which shows the document again, so the sentence and the
            // controls give the same number.
            SayStoredNumber();
        }
        // Reached only when the store calls returned; an exception from them leaves the flag as it
        // was.
        FStoredDuringShowing = true;
        Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
        if (RefreshLists)
            RefreshLists();
    }
    // Sets the new baseline for unsaved changes. It must follow the showing after an insert, or
    // values the server filled in would count as the user's edits.
    if (!closing)
        RememberShownInput();
    return true;
}

void TDocumentEditorBase::InsertDocument()
{
    FObjectId = Store().Insert(*FObject);
}

void TDocumentEditorBase::SayStoredNumber()
{
    const Gxdataspace::TBasicDocument* document = Document();
    // Taken from the document and not from the number field. With "12" the sentence carries 12;
    // with an empty number the plain saved sentence is used.
    const std::string number = document != nullptr ? document->Header<"serial_no">().GetValue() : std::string();
    SayDone(number.empty() ? Velmocommons::GTL_LngStr("OBJECTBASEWND", "DocumentSaved")
                           : Velmocommons::GTL_LngStr("OBJECTBASEWND", "DocumentSavedAs", number));
}

void TDocumentEditorBase::SayDone(const std::string& text)
{
    const QString said = ToQString(text);
    FSavedNote->setText(said);
    FSavedNote->show();
    // The window may close with this save: the main window's status bar keeps the sentence.
    if (QMainWindow* main = MainWindowOver(*this)) {
        // QMainWindow::statusBar() would create a bar where none exists; the search only finds
        // one. Limiting it to direct children keeps it from picking a status bar nested deeper in
        // the window.
        if (auto* bar = main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->showMessage(said, SavedMessageMilliseconds);
    }
}

void TDocumentEditorBase::AfterInsert(bool /*closing*/)
{
    // The controls show what the server stored, such as the number.
    ObjectToControls(false);
}

bool TDocumentEditorBase::CanCloseOnOk()
{
    // Ends the strictness an earlier output left behind, before the inherited call can validate: a
    // gap refused for printing may be confirmed with Yes when saving.
    FStrictChecks = false;
    return TObjectBaseWnd::CanCloseOnOk();
}

// An object must be held. A stored document is only checked here, so edits the user has not saved
// are in the document but not on the server when the command starts.
bool TDocumentEditorBase::CheckedForCommand()
{
    return FObject->GetId() != 0 ? ValidatedForCommand() : SavedForCommand();
}

bool TDocumentEditorBase::ValidatedForCommand()
{
    // Puts back the earlier value and not plain false: if an output had already made the checks
    // strict, they stay strict after the command.
    const QScopedValueRollback strict(FStrictChecks, true);
    return ValidateInput(true);
}

bool TDocumentEditorBase::SavedForCommand()
{
    const QScopedValueRollback strict(FStrictChecks, true);
    // Passing false for closing also keeps the edit lock, since dismiss becomes false whatever
    // FClosingSaveUnlocks says.
    return SaveObject(false);
}

// Does the bookkeeping of SaveObject for a document already sent by other means; without it,
// closing could treat stored input as unsaved.
void TDocumentEditorBase::StoredByCommand()
{
    FStoredDuringShowing = true;
    RememberShownInput();
    if (RefreshLists)
        RefreshLists();
}

void TDocumentEditorBase::RunOutputStep(const std::function<void()>& step)
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    // No paper family means no check. A sheet that does not fit returns before strictness is set,
    // so an output that never started leaves the next save's questions as they were.
    if (FPaper && !Docoutput::CheckPaperSize(*FPaper, sheets,
                                             [](const std::string& error) { Velmocommons::ErrorMsg(error); }))
        return;
    // Set before the step, so that a validation inside the output is already strict, and by plain
    // assignment, so that it outlasts the step.
    if (FStrictAfterOutput)
        FStrictChecks = true;
    step();
}

void TDocumentEditorBase::showEvent(QShowEvent* event)
{
    TObjectBaseWnd::showEvent(event);
    // The reused window may have been left on another tab, so each showing goes back to the header
    // page and the number field.
    if (FPages != nullptr)
        FPages->setCurrentWidget(FHeaderPage);
    if (FNumber != nullptr)
        FNumber->setFocus();
}

void TDocumentEditorBase::SaveByKey()
{
    if (FSave->isEnabled())
        TObjectBaseWnd::SaveByKey();
}

void TDocumentEditorBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && EscapeStaysInWindow()) {
        // Accepting the event and returning keeps Esc from the inherited handling, which would
        // close the window.
        event->accept();
        return;
    }
    TObjectBaseWnd::keyPressEvent(event);
}

} // namespace Clientdocuments
