// The window-system layer's dialog: built from a DialogTemplate, run modally or
// shown for tests, with controls addressed by their template number. Dialog
// classes talk to their controls only through this interface; no other layer
// creates or styles Qt widgets.
//
// A dialog initialises itself (OnInitDialog, colours, first focus) exactly once,
// on the way to being shown, whichever call shows it: DoModal, exec, show, open.
// Button commands, Return, Escape and the close box reach OnCommand through one
// route, Command, which also applies the colours afresh. F1 and the help entry
// of the context menu reach OnHelp, F2 and the illustration entry
// OnIllustration; the
// dialog comes back from either as it was.
//
// Its jobs it hands on: the controls are built by controls.h, sit in the
// scrolling client area of client_area.h, take their colours through
// colours.h and their fonts from fonts.h; keys and clicks pass keys.h first.
#pragma once

#include "platform/client_area.h"
#include "platform/colours.h"
#include "platform/keys.h"
#include "platform/template.h"

#include <QAnyStringView>
#include <QDialog>
#include <QFont>
#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;

namespace platform {

class PictureView;

// Called whenever a dialog is asked for a control number its template does not
// have. Such a call does nothing else; the default handler warns in debug builds.
using UnknownControlHandler = std::function<void(int dialogId, int controlId)>;
// Returns the handler it replaces.
UnknownControlHandler SetUnknownControlHandler(UnknownControlHandler handler);

class Dialog : public QDialog, public GraceWindow {
    Q_OBJECT

public:
    explicit Dialog(DialogTemplate dialogTemplate);
    ~Dialog() override;

    // Shows the dialog modally and returns the result that EndDialog set
    // (idOk, idCancel, ...).
    int DoModal();
    void EndDialog(int result);

    // An entry of the window's system menu that issues `command` to OnSysCommand;
    // with a shortcut, the keys do the same while the dialog is active, once
    // per press however long they are held.
    void AddSystemMenuItem(int command, QAnyStringView text, const QKeySequence& shortcut = {});
    QAction* SystemMenuItem(int command) const;
    // An entry of the context menu that does what F1 does.
    void AddHelpMenuItem(QAnyStringView text);
    QAction* HelpMenuItem() const;
    // An entry of the context menu that does what F2 does.
    void AddIllustrationMenuItem(QAnyStringView text);
    QAction* IllustrationMenuItem() const;

    const DialogTemplate& Template() const { return tmpl_; }

    // Shows the caption, the template's texts and the button pictures again
    // in the language now in use (the pupil chose another). A text the dialog
    // set itself is the template's again: the dialog sets it anew.
    void TranslateAgain();

    // Controls by number; nullptr for a number the template does not have.
    QWidget* Control(int id) const;
    // Pixels in the template's client area, which scrolls on a small screen.
    QRect ControlRect(int id) const;

    // Texts are data: shown as they stand, never interpreted as markup or
    // format. A screen reader's name for the control follows the text
    // (AccessibleName in controls.h).
    void SetText(int id, QAnyStringView text);
    QString Text(int id) const;
    // At most limit - 1 characters, as a buffer of `limit` with its terminator
    // would take them; UTF-8.
    std::string GetText(int id, int limit) const;
    void SetLimitText(int id, int maxCharacters);
    // A list's entries, shown as they stand, and the one chosen (from 0; -1
    // for none or a control that is no list). An entry the pupil chooses
    // comes to OnCommand with the list's number.
    void SetChoices(int id, const QStringList& choices);
    void SetChoice(int id, int index);
    int Choice(int id) const;
    // A box to tick.
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;

    void Show(int id, bool show);
    bool IsShown(int id) const;
    void Enable(int id, bool enable);
    bool IsEnabled(int id) const;
    void SetReadOnly(int id, bool readOnly);
    void SetFocusTo(int id);
    bool HasFocus(int id) const;
    void SetControlFont(int id, const QFont& font);
    // What a screen reader says of the control besides its name.
    void SetDescription(int id, QAnyStringView description);
    void SetButtonPicture(int id, int picture);

    // Draws picture `picture` with its top-left corner at a pixel position of
    // the template's client area, above the controls; it stays there, also when
    // the dialog is covered and uncovered, until another picture is drawn at the
    // same spot.
    void DrawPicture(int picture, QPoint position, QAnyStringView accessibleName = {});
    // The picture last drawn at `position`, 0 for none.
    int DrawnPicture(QPoint position) const;

    // Asks OnCtlColor for every control and the dialog, and applies the answers.
    void ApplyColours();

    // Scrolls so that the control shows: whole, or from its top-left corner
    // where it is larger than the view.
    void ScrollIntoView(int id);

    // Sizes the dialog so that it and its window frame fit into `area`, with
    // scroll bars where the template does not fit, and moves a shown dialog
    // into it. Showing the dialog does this with its screen's available area,
    // and again when the window frame or the screen changes (ClientArea).
    void FitInto(const QRect& area);

    // Return, Enter and Escape do nothing for a grace time after this dialog
    // becomes active, or free again when a dialog it ran closes: a key pressed
    // once too often was meant for the window before. For a dialog whose
    // default button or Escape ends the program.
    void GraceAfterActivation(bool grace) { graceAfterActivation_ = grace; }
    bool InGraceTime() const override { return graceAfterActivation_ && grace_.Running(); }

    // The command counts once per deliberate act: repeated within the
    // double-click interval with nothing typed in between, it is a bounce and
    // does nothing. Commands guarded together share the interval.
    void GuardAgainstBounce(int command) { bounce_.Guard(command); }

    void setVisible(bool visible) override;

protected:
    virtual bool OnInitDialog() { return true; }
    // Button commands. The default ends the dialog for idOk and idCancel.
    virtual void OnCommand(int id);
    virtual Colours OnCtlColor(int id, ColourRequest request) const;
    virtual void OnSysCommand(int) {}
    // The dialog was shown or became active again (also after a message box closed).
    virtual void OnActivate() {}
    // F1: help on what the dialog shows, in a dialog of its own. When that
    // closes, this one is active again with the focus where it was, and
    // OnActivate is not called for it. The default has no help.
    virtual void OnHelp() {}
    // F2: an illustration of what the dialog shows (a painting, not one of the
    // numbered pictures), in a dialog of its own; back
    // from it as from the help. The default has none.
    virtual void OnIllustration() {}

    // Runs a command as the platform would: the handler, then fresh colours.
    void Command(int id);

    void reject() override; // Escape and the close box: command idCancel
    void accept() override; // command idOk
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Initialise();
    void Help();
    void Illustration();
    // Runs a dialog of this one (help, picture) and comes back as it was.
    void Aside(void (Dialog::*open)());
    void BackFromHelp();
    QWidget* Find(int id) const;                     // reports an unknown number
    const ControlTemplate& TemplateOf(int id) const; // of a control that Find found
    void FitText(QWidget* widget);
    void FitToScreen();

    DialogTemplate tmpl_;
    ClientArea area_;
    std::map<int, QWidget*> controls_;
    // Every control with the template entry it was made from, numbered or not.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> made_;
    std::map<int, int> buttonPictures_; // SetButtonPicture's, by control
    // The controls whose text is shown whole (text_fit.h), with their fonts
    // before any shrinking.
    std::map<QWidget*, QFont> fullFonts_;
    std::map<std::pair<int, int>, PictureView*> drawnPictures_;
    bool initialised_ = false;
    bool graceAfterActivation_ = false;
    bool backFromHelp_ = false; // until active again after help
    QPointer<QWidget> focusBeforeHelp_;
    Grace grace_;
    BounceGuard bounce_;
};

} // namespace platform
