/*
 * Runs a dialog made from a template. The constructor builds the controls and files them by
 * number; the first setVisible calls Initialise, which runs OnInitDialog, fits the texts, applies
 * the colours and sets the focus. Button clicks, Return, Escape and the close button lead through
 * Command, where bounce_ can drop them, to OnCommand, after which the colours are applied again.
 * Access by number goes through Find, which reports an unknown number and yields null, so that
 * setters do nothing and getters return a neutral value. Help and illustration pages go through
 * Aside, which brings the focus back.
 */
#include "platform/dialog.h"

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/pictures.h"
#include "platform/text_fit.h"
#include "platform/toolkit.h"
#include "translation/translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Held in a function, so that the default handler exists at the first use, whatever the order of
// static initialisation. The reference lets SetUnknownControlHandler replace what Find calls.
UnknownControlHandler& UnknownControl() {
    static UnknownControlHandler handler = [](int dialogId, int controlId) {
#ifndef NDEBUG
        qWarning("Quorimo: dialog %d has no control %d", dialogId, controlId);
#else
        (void)dialogId;
        (void)controlId;
#endif
    };
    return handler;
}

QSize ClientSize(const DialogTemplate& tmpl) {
    return {DialogUnitsToPixelsX(tmpl.cx), DialogUnitsToPixelsY(tmpl.cy)};
}

} // namespace

UnknownControlHandler SetUnknownControlHandler(UnknownControlHandler handler) {
    return std::exchange(UnknownControl(), std::move(handler));
}

// area_ is initialised from tmpl_, which therefore has to be declared before it in the class.
Dialog::Dialog(DialogTemplate dialogTemplate)
    : tmpl_(dialogTemplate), area_(*this, ClientSize(tmpl_)) {
    GuardInput();
    setWindowTitle(translation::Translated(translation::templates, tmpl_.caption));
    // Set before the controls are made: they inherit it, and fullFonts_ below records it as their
    // full size.
    setFont(TemplateFont());
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl_.windowStyles & window::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    const QSize client = ClientSize(tmpl_);
    if (tmpl_.windowStyles & window::SizingBorder) {
        setMinimumSize(client);
        resize(client);
    } else {
        setFixedSize(client);
    }

    for (const ControlTemplate& c : tmpl_.controls) {
        QWidget* widget = MakeControl(c, area_.Content());
        // Keeps the address of the template entry for TranslateAgain, so the entries must neither
        // move nor go away while the dialog lives.
        made_.emplace_back(&c, widget);
        // However a control gets the focus, it shows whole (eventFilter).
        widget->installEventFilter(this);
        // Displays that must show their whole text say so (FitText); other
        // fields scroll as the pupil types.
        const bool shownWhole = c.kind == ControlKind::Label || c.kind == ControlKind::PushButton ||
                                c.kind == ControlKind::GroupBox ||
                                (c.kind == ControlKind::Edit && (c.styles & style::FitText));
        if (shownWhole) {
            // Being in this map is what makes a widget subject to FitText; the font stored is the
            // one it returns to.
            fullFonts_.emplace(widget, widget->font());
        }
        if (c.id == noId) {
            continue;
        }
        controls_[c.id] = widget;
        const int id = c.id;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
        }
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // a choice is no click: two quick ones both count
            connect(box, &QComboBox::activated, this, [this, id] {
                OnCommand(id);
                ApplyColours();
            });
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // textEdited comes from typing and not from setText, so texts the program sets do not
            // count for bounce_.
            if (!edit->isReadOnly()) {
                connect(edit, &QLineEdit::textEdited, this, [this] { bounce_.Typed(); });
            }
        }
    }
    if (tmpl_.windowStyles & window::TabsInReadingOrder) {
        OrderTabsByReading(tmpl_.controls, controls_);
    }
}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
    return exec();
}

// OnInitDialog waits for the first show, when the constructors of derived classes have normally
// run; hiding and showing the dialog again does not repeat it.
void Dialog::setVisible(bool visible) {
    if (visible && !initialised_) {
        Initialise();
    }
    if (visible && !isVisible()) {
        FitToScreen(); // before the toolkit places the dialog by its size
    }
    QDialog::setVisible(visible);
}

void Dialog::FitToScreen() {
    if (const QScreen* screen = this->screen()) {
        FitInto(screen->availableGeometry());
    }
}

void Dialog::FitInto(const QRect& area) {
    area_.FitInto(area, tmpl_.windowStyles & window::SizingBorder);
}

void Dialog::ScrollIntoView(int id) {
    if (const QWidget* widget = Find(id)) {
        area_.ScrollIntoView(widget);
    }
}

void Dialog::resizeEvent(QResizeEvent* event) {
    area_.Resized();
    QDialog::resizeEvent(event);
}

void Dialog::Initialise() {
    if (initialised_) {
        return;
    }
    // Set before OnInitDialog, so that a show caused from within it does not start a second
    // initialisation.
    initialised_ = true;
    const bool focusFirst = OnInitDialog();
    for (const auto& [widget, full] : fullFonts_) {
        FitText(widget); // the template's texts, and what OnInitDialog set
    }
    ApplyColours();
    if (!focusFirst) {
        return;
    }
    for (const ControlTemplate& c : tmpl_.controls) {
        const auto found = controls_.find(c.id);
        QWidget* widget = found == controls_.end() ? nullptr : found->second;
        // isHidden and not isVisible: the dialog itself is not on screen yet, so isVisible would
        // be false for each control. In template order, the first enabled tab stop that is not
        // hidden gets the focus.
        if (widget && (c.styles & style::TabStop) && !widget->isHidden() && widget->isEnabled()) {
            widget->setFocus();
            break;
        }
    }
}

void Dialog::EndDialog(int result) {
    done(result);
}

void Dialog::AddSystemMenuItem(int command, QAnyStringView text, const QKeySequence& shortcut) {
    // Window managers do not let programs extend their window menu; the same
    // entry sits in the dialog's context menu instead.
    auto* action = new QAction(text.toString(), this);
    action->setObjectName(QStringLiteral("systemCommand%1").arg(command));
    action->setShortcut(shortcut);
    // A held shortcut would otherwise run the command over and over.
    action->setAutoRepeat(false);
    connect(action, &QAction::triggered, this, [this, command] {
        OnSysCommand(command);
        ApplyColours();
        // A dialog the command ran has closed. Not every desktop hands the
        // activation back (one without a window manager does not), and the
        // shortcuts act only in the active window: ask for it.
        if (isVisible() && !isActiveWindow()) {
            activateWindow();
        }
    });
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* Dialog::SystemMenuItem(int command) const {
    return findChild<QAction*>(QStringLiteral("systemCommand%1").arg(command),
                               Qt::FindDirectChildrenOnly);
}

void Dialog::AddHelpMenuItem(QAnyStringView text) {
    auto* action = new QAction(text.toString(), this);
    action->setObjectName(QStringLiteral("help"));
    connect(action, &QAction::triggered, this, [this] { Help(); });
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* Dialog::HelpMenuItem() const {
    return findChild<QAction*>(QStringLiteral("help"), Qt::FindDirectChildrenOnly);
}

void Dialog::AddIllustrationMenuItem(QAnyStringView text) {
    auto* action = new QAction(text.toString(), this);
    action->setObjectName(QStringLiteral("illustration"));
    connect(action, &QAction::triggered, this, [this] { Illustration(); });
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* Dialog::IllustrationMenuItem() const {
    return findChild<QAction*>(QStringLiteral("illustration"), Qt::FindDirectChildrenOnly);
}

void Dialog::Help() {
    Aside(&Dialog::OnHelp);
}

void Dialog::Illustration() {
    Aside(&Dialog::OnIllustration);
}

void Dialog::Aside(void (Dialog::*open)()) {
    focusBeforeHelp_ = focusWidget();
    // Set before the page opens, since the activation may come back while it is still running;
    // event() then calls BackFromHelp instead of OnActivate.
    backFromHelp_ = true;
    (this->*open)();
    ApplyColours();
    // The help has closed. Not every desktop hands the activation back (one
    // without a window manager does not): ask for it.
    if (isActiveWindow() || !isVisible()) {
        // Active already, or hidden, the dialog need not wait for a WindowActivate. If event() has
        // restored the focus before this, focusBeforeHelp_ is null and the call changes nothing
        // further.
        BackFromHelp();
    } else {
        // The focus is put back later, when the WindowActivate asked for here reaches event().
        activateWindow();
    }
}

void Dialog::BackFromHelp() {
    backFromHelp_ = false;
    if (focusBeforeHelp_) {
        focusBeforeHelp_->setFocus(Qt::OtherFocusReason);
    }
    focusBeforeHelp_ = nullptr;
}

QWidget* Dialog::Find(int id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        UnknownControl()(tmpl_.id, id);
        return nullptr;
    }
    return found->second;
}

QWidget* Dialog::Control(int id) const {
    return Find(id);
}

// Relative to the content widget that holds the controls, the same coordinates DrawPicture takes;
// an unknown number gives a null rectangle.
QRect Dialog::ControlRect(int id) const {
    const QWidget* widget = Find(id);
    return widget ? widget->geometry() : QRect();
}

// The text goes in as given: ShowTemplateText translates, strips '&' from labels and splits
// captions, this does none of that. The accessible name follows the text unless the template fixes
// it, and the font is fitted last, when the new text is in place.
void Dialog::SetText(int id, QAnyStringView view) {
    QWidget* widget = Find(id);
    const QString text = view.toString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0); // a long text shows its beginning
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    }
    if (widget) {
        // Told only of a change: a screen reader may say the name again.
        const QString name = AccessibleName(TemplateOf(id), text);
        if (widget->accessibleName() != name) {
            widget->setAccessibleName(name);
        }
        FitText(widget);
    }
}

// Needs a number the template has, as the result of the search is dereferenced untested. SetText
// calls it after Find has succeeded, and controls_ is filled from the same entries.
const ControlTemplate& Dialog::TemplateOf(int id) const {
    return *std::find_if(tmpl_.controls.begin(), tmpl_.controls.end(),
                         [id](const ControlTemplate& c) { return c.id == id; });
}

void Dialog::FitText(QWidget* widget) {
    const auto found = fullFonts_.find(widget);
    if (found == fullFonts_.end()) {
        return;
    }
    // A text the pupil cannot scroll is shown smaller rather than cut; the
    // full size comes back with a text that fits.
    const QFont& full = found->second;
    // Measured with the full font, not the one in place: a text that has become shorter can then
    // grow back, and repeated calls do not shrink the letters step by step.
    if (!ShowsWholeText(widget, full)) {
        widget->setFont(FontToShowWholeText(widget, full));
    } else if (widget->font() != full) {
        widget->setFont(full);
    }
}

QString Dialog::Text(int id) const {
    const QWidget* widget = Find(id);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return box->title();
    }
    return {};
}

void Dialog::SetChoices(int id, const QStringList& choices) {
    if (auto* box = qobject_cast<QComboBox*>(Find(id))) {
        // The previous choice goes with the old items, and the first item added to the empty box
        // becomes current; SetChoice has to follow if another is wanted.
        box->clear();
        box->addItems(choices);
    }
}

void Dialog::SetChoice(int id, int index) {
    if (auto* box = qobject_cast<QComboBox*>(Find(id))) {
        // activated reports the user's choices and not this one, so no OnCommand follows.
        box->setCurrentIndex(index);
    }
}

int Dialog::Choice(int id) const {
    const auto* box = qobject_cast<const QComboBox*>(Find(id));
    return box != nullptr ? box->currentIndex() : -1;
}

void Dialog::SetChecked(int id, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(Find(id))) {
        box->setChecked(checked);
    }
}

bool Dialog::IsChecked(int id) const {
    const auto* box = qobject_cast<const QCheckBox*>(Find(id));
    return box != nullptr && box->isChecked();
}

// Gives at most limit - 1 characters: "Haus12" with limit 5 gives "Haus". The cut counts UTF-16
// units and comes before the conversion to UTF-8, so the string can hold more bytes than that:
// "über" with limit 3 gives "üb", which is three bytes.
std::string Dialog::GetText(int id, int limit) const {
    if (limit <= 1) {
        return {};
    }
    return Text(id).left(limit - 1).toStdString();
}

void Dialog::SetLimitText(int id, int maxCharacters) {
    if (auto* edit = qobject_cast<QLineEdit*>(Find(id))) {
        edit->setMaxLength(maxCharacters);
    }
}

void Dialog::Show(int id, bool show) {
    if (QWidget* widget = Find(id)) {
        widget->setVisible(show);
    }
}

bool Dialog::IsShown(int id) const {
    const QWidget* widget = Find(id);
    // Asks for the control's own state, so the answer holds before the dialog is on screen, when
    // isVisible would still be false.
    return widget && !widget->isHidden();
}

bool Dialog::IsEnabled(int id) const {
    const QWidget* widget = Find(id);
    return widget && widget->isEnabled();
}

void Dialog::Enable(int id, bool enable) {
    if (QWidget* widget = Find(id)) {
        widget->setEnabled(enable);
    }
}

void Dialog::SetReadOnly(int id, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(Find(id))) {
        // Changes the kind of colour request too, between Edit and Static; the colours follow at
        // the next ApplyColours.
        edit->setReadOnly(readOnly);
    }
}

void Dialog::SetFocusTo(int id) {
    if (QWidget* widget = Find(id)) {
        widget->setFocus(Qt::OtherFocusReason);
        area_.ScrollIntoView(widget); // also while another window is active
    }
}

bool Dialog::HasFocus(int id) const {
    const QWidget* widget = Find(id);
    return widget && widget->hasFocus();
}

void Dialog::SetControlFont(int id, const QFont& font) {
    if (QWidget* widget = Find(id)) {
        widget->setFont(font);
        if (const auto found = fullFonts_.find(widget); found != fullFonts_.end()) {
            // Replaces the recorded font as well; otherwise FitText would go back to the old one.
            found->second = font;
            FitText(widget);
        }
    }
}

void Dialog::SetDescription(int id, QAnyStringView description) {
    if (QWidget* widget = Find(id)) {
        widget->setAccessibleDescription(description.toString());
    }
}

void Dialog::SetButtonPicture(int id, int picture) {
    if (auto* button = qobject_cast<QPushButton*>(Find(id))) {
        ShowPicture(button, picture);
        // Recorded even if the picture could not be shown, so TranslateAgain tries it again.
        buttonPictures_[id] = picture;
    }
}

void Dialog::TranslateAgain() {
    setWindowTitle(translation::Translated(translation::templates, tmpl_.caption));
    // Template texts replace what SetText put into labels and captions; an edit whose template
    // text is empty keeps its content.
    for (const auto& [c, widget] : made_) {
        ShowTemplateText(*c, widget);
    }
    // Comes after the template texts, because ShowTemplateText gives a plain push button its
    // caption back and can put the template's picture over the dialog's. SetButtonPicture writes
    // to an entry that exists, so the loop's iterators stay valid.
    for (const auto& [id, picture] : buttonPictures_) {
        SetButtonPicture(id, picture);
    }
    for (const auto& [widget, full] : fullFonts_) {
        FitText(widget);
    }
}

void Dialog::DrawPicture(int picture, QPoint position, QAnyStringView accessibleName) {
    // One view for each position: the slot is null the first time, and a later picture at the same
    // point reuses the view in it.
    PictureView*& view = drawnPictures_[{position.x(), position.y()}];
    if (!view) {
        view = new PictureView(picture, area_.Content());
        view->move(position);
    }
    view->SetNumber(picture);
    view->setObjectName(QStringLiteral("picture%1").arg(picture));
    view->setAccessibleName(accessibleName.toString());
    view->raise();
    view->show();
}

int Dialog::DrawnPicture(QPoint position) const {
    // Looked up with find, since operator[] would leave an empty slot behind; 0 means that nothing
    // was drawn there.
    const auto found = drawnPictures_.find({position.x(), position.y()});
    return found == drawnPictures_.end() ? 0 : found->second->Number();
}

void Dialog::ApplyColours() {
    // Qualified, because the member of the same name hides the free function.
    platform::ApplyColours(*this, *area_.Content(), [this](int id, ColourRequest request) {
        return OnCtlColor(id, request);
    });
}

Colours Dialog::OnCtlColor(int, ColourRequest) const {
    return Colours::PlatformDefault();
}

void Dialog::OnCommand(int id) {
    if (id == idOk || id == idCancel) {
        // The number becomes the result of DoModal. An override has to end the dialog itself or
        // pass these two on.
        EndDialog(id);
    }
}

void Dialog::Command(int id) {
    if (bounce_.IsBounce(id)) {
        return;
    }
    OnCommand(id);
    ApplyColours();
}

// Escape and the window's close button arrive here and become a command, so the dialog closes only
// if OnCommand ends it. EndDialog uses done(), which does not come back to reject().
void Dialog::reject() {
    Command(idCancel);
}

void Dialog::accept() {
    Command(idOk);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Held, it opens one page: keys.h drops its repeats.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        Help();
        return;
    }
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        Illustration();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier and counts as plain; with Ctrl, Shift or Alt
    // the key goes on to QDialog.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (enter && plain) {
        // Return presses the default button (a focused push button is the
        // default while it has the focus); with none visible it is command OK.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) {
                // A disabled default button swallows the key: the search ends here and idOk is not
                // sent.
                if (button->isEnabled()) {
                    button->click();
                }
                return;
            }
        }
        Command(idOk);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Dialog::event(QEvent* event) {
    // Shown, active again, or free again after a dialog it ran has closed (a desktop
    // without a window manager does not hand the activation back).
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate ||
        event->type() == QEvent::WindowUnblocked) {
        grace_.Activated();
    }
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Paint) {
        ProvideWindowIcon();
    }
    if (event->type() == QEvent::WindowActivate && backFromHelp_) {
        BackFromHelp();
    } else if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        // Opening can bring both Show and WindowActivate, so OnActivate can run twice in a row.
        OnActivate();
    }
    // The window frame is known only once the desktop has framed the window,
    // and a move may take it to another screen.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize) &&
        area_.FitIsStale()) {
        // Move and Resize come in numbers while a window is dragged; the FitIsStale test keeps
        // each of them from fitting the dialog anew.
        FitToScreen();
    }
    return handled;
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // However a control gets the focus (Tab, a click, the program), it shows whole.
    if (auto* control = qobject_cast<QWidget*>(watched);
        event->type() == QEvent::FocusIn && control && area_.Content()->isAncestorOf(control)) {
        area_.ScrollIntoView(control);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform
