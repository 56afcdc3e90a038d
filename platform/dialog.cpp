#include "platform/dialog.h"

#include "platform/application.h"
#include "platform/pictures.h"
#include "platform/text_input.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

// A label shows '&' as a mnemonic marker unless it is marked NoPrefix: the
// marker itself is not shown, "&&" shows one ampersand.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

QRect PixelRect(const ControlTemplate& c) {
    return {DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx),
            DialogUnitsToPixelsY(c.cy)};
}

// A group box as dialogs draw it: a thin frame on the dialog's own ground, or
// the raised double edge of a dialog frame, with its title over the line.
class FrameBox final : public QGroupBox {
public:
    FrameBox(const QString& title, bool raised, QWidget* parent)
        : QGroupBox(title, parent), raised_(raised) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
        if (raised_) {
            qDrawWinPanel(&painter, frame, palette(), false);
        } else {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        const QRect titleRect(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(titleRect, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titleRect, Qt::AlignCenter, title());
    }

private:
    bool raised_;
};

Qt::Alignment TextAlignment(std::uint32_t styles, Qt::Alignment vertical) {
    if (styles & style::Centre) {
        return Qt::AlignHCenter | vertical;
    }
    if (styles & style::Right) {
        return Qt::AlignRight | vertical;
    }
    return Qt::AlignLeft | vertical;
}

// "Zurück zum Hauptmenü" on two lines: a push button caption does not wrap by itself.
QString SplitCaption(const QString& caption) {
    QString split = caption;
    const qsizetype middle = split.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < split.size(); ++i) {
        if (split[i] == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle))) {
            best = i;
        }
    }
    if (best >= 0) {
        split[best] = u'\n';
    }
    return split;
}

// False, and the button left as it was, when there is no such picture.
bool ShowPicture(QPushButton* button, int picture) {
    const QIcon icon = PictureIcon(picture);
    if (icon.isNull()) {
        return false;
    }
    button->setText({});
    button->setIcon(icon);
    button->setIconSize(PictureSize(picture));
    return true;
}

void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

// A disabled control keeps its ground (a white dialog stays white); only its
// letters turn grey.
void SetGround(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    SetRole(palette, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
}

// The window frame of the dialog last shown. Before the first one shows, a
// title bar and thin borders as desktops draw them: a guess too small is put
// right once the frame is known, one too large only adds scroll bars early.
QMargins& LastFrameMargins() {
    static QMargins margins(4, 30, 4, 4);
    return margins;
}

// Moves a scroll bar as little as possible so that [start, end) shows, with a
// margin where that fits too, in a view of `length`; a span longer than the
// view shows its start.
void ScrollTo(QScrollBar* bar, int start, int end, int length, int margin) {
    if (end - start + 2 * margin <= length) {
        start -= margin;
        end += margin;
    }
    const int first = bar->value();
    if (end - start > length || start < first) {
        bar->setValue(start);
    } else if (end > first + length) {
        bar->setValue(end - length);
    }
}

} // namespace

Colours WhiteDialogColours(ColourRequest request, std::optional<QColor> buttonText) {
    const QColor white(255, 255, 255);
    switch (request) {
    case ColourRequest::Edit:
    case ColourRequest::Static:
        return {QColor(0, 0, 0), white, white};
    case ColourRequest::Button:
        if (buttonText) {
            return {buttonText, white, white};
        }
        return Colours::PlatformDefault();
    case ColourRequest::Dialog:
        return {std::nullopt, std::nullopt, white};
    }
    return Colours::PlatformDefault();
}

UnknownControlHandler SetUnknownControlHandler(UnknownControlHandler handler) {
    return std::exchange(UnknownControl(), std::move(handler));
}

Dialog::Dialog(DialogTemplate dialogTemplate) : tmpl_(dialogTemplate) {
    GuardInput();
    Build();
}

Dialog::~Dialog() = default;

QFont Dialog::TemplateFont() {
    // "MS Shell Dlg" 8 points at 96 DPI: the system's plain sans face, metric-
    // compatible with the faces the layout was made for, named directly so that
    // no fallback search runs for a family this system does not have. In pixels,
    // so that the layout does not depend on the screen's reported DPI (Qt
    // scales pixels on high-DPI screens).
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

QFont Dialog::FontWithCellHeight(const QString& family, int cellHeight, int weight) {
    const int cell = qMax(cellHeight, 1);
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Faces of the usual proportions fit at about 7/8 of the cell: the first
    // size tried is most often the one chosen.
    int pixels = qMax(cell * 7 / 8, 1);
    // The sizes are tried on a copy of one loaded face per family and weight:
    // loading the font anew for every size tried took longer than building the
    // rest of a dialog. Only the size chosen is loaded, and drawn with.
    static QHash<std::pair<QString, int>, QRawFont> faces;
    QRawFont& face = faces[{family, weight}];
    if (!face.isValid()) {
        font.setPixelSize(pixels);
        face = QRawFont::fromFont(font);
    }
    if (face.isValid()) {
        const auto cellAt = [&face](int size) {
            face.setPixelSize(size);
            return qRound(face.ascent()) + qRound(face.descent()); // as QFontMetrics::height()
        };
        while (pixels > 1 && cellAt(pixels) > cell) {
            --pixels;
        }
        while (cellAt(pixels + 1) <= cell) {
            ++pixels;
        }
    }
    // The size chosen is measured as it is drawn (it is loaded for that anyway).
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cell) {
        font.setPixelSize(--pixels);
    }
    return font;
}

void Dialog::Build() {
    setWindowTitle(FromUtf8(tmpl_.caption));
    setFont(TemplateFont());
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (tmpl_.windowStyles & window::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    const QSize client(DialogUnitsToPixelsX(tmpl_.cx), DialogUnitsToPixelsY(tmpl_.cy));
    if (tmpl_.windowStyles & window::SizingBorder) {
        setMinimumSize(client);
        resize(client);
    } else {
        setFixedSize(client);
    }

    // The scroll area is invisible while the template fits: no frame, no
    // ground of its own, no tab stop.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setGeometry(rect());
    content_ = new QWidget;
    content_->resize(client);
    scroll_->setWidget(content_);
    content_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);

    for (const ControlTemplate& c : tmpl_.controls) {
        const QString text = FromUtf8(c.text);
        QWidget* widget = nullptr;
        QRect geometry = PixelRect(c);
        bool behind = false; // frames stay behind the controls they enclose
        switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::PictureButton: {
            auto* button = new QPushButton(content_);
            if (c.kind == ControlKind::PictureButton) {
                if (!ShowPicture(button, c.picture)) {
                    button->setText(text); // without its picture the button still works
                }
                button->setToolTip(text);
            } else {
                button->setText((c.styles & style::Multiline) ? SplitCaption(text) : text);
            }
            button->setAutoDefault(true);
            button->setDefault(c.styles & style::DefaultButton);
            button->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            if (c.id != noId) {
                const int id = c.id;
                connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
            }
            widget = button;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(content_);
            edit->setFrame(c.styles & style::Border);
            edit->setAlignment(TextAlignment(c.styles, Qt::AlignVCenter));
            edit->setReadOnly(c.styles & style::ReadOnly);
            edit->setValidator((c.styles & style::Digits) ? DigitsOnly(edit) : SingleLine(edit));
            edit->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
            edit->setText(text);
            if (!(c.styles & style::ReadOnly)) {
                connect(edit, &QLineEdit::textEdited, this, [this] { bounce_.Typed(); });
            }
            widget = edit;
            break;
        }
        case ControlKind::Label: {
            auto* label =
                new QLabel((c.styles & style::NoPrefix) ? text : WithoutMnemonics(text), content_);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(TextAlignment(c.styles, Qt::AlignTop));
            widget = label;
            break;
        }
        case ControlKind::GroupBox: {
            widget = new FrameBox(text, c.styles & style::RaisedEdge, content_);
            behind = true;
            break;
        }
        case ControlKind::Picture:
        case ControlKind::Icon: {
            // a picture control takes its picture's own size, an icon the icon size
            auto* view = c.kind == ControlKind::Icon
                             ? new PictureView(programIcon, content_, iconControlSize)
                             : new PictureView(c.picture, content_);
            if (!view->size().isEmpty()) {
                geometry.setSize(view->size());
            }
            widget = view;
            break;
        }
        case ControlKind::BlackFrame: {
            auto* frame = new QFrame(content_);
            frame->setFrameShape(QFrame::Box);
            frame->setFrameShadow(QFrame::Plain);
            frame->setLineWidth(1);
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            frame->setPalette(palette);
            widget = frame;
            behind = true;
            break;
        }
        }
        widget->setGeometry(geometry);
        if (c.id != noId) {
            widget->setObjectName(QString::number(c.id));
            controls_[c.id] = widget;
            if (c.kind == ControlKind::Edit && (c.styles & style::FitText)) {
                fullFonts_[c.id] = widget->font();
            }
        }
        if (!c.accessibleName.empty()) {
            widget->setAccessibleName(FromUtf8(c.accessibleName));
        } else if (!text.isEmpty()) {
            widget->setAccessibleName(text);
        }
        if (c.styles & style::Hidden) {
            widget->setVisible(false);
        }
        if (c.styles & style::Disabled) {
            widget->setEnabled(false);
        }
        if (behind) {
            widget->lower();
        }
        widget->installEventFilter(this);
    }
    if (tmpl_.windowStyles & window::TabsInReadingOrder) {
        OrderTabsByReading();
    }
}

void Dialog::OrderTabsByReading() {
    std::vector<const ControlTemplate*> stops;
    for (const ControlTemplate& c : tmpl_.controls) {
        if ((c.styles & style::TabStop) && c.id != noId) {
            stops.push_back(&c);
        }
    }
    // One row: the controls that overlap the first one's height.
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const ControlTemplate* a, const ControlTemplate* b) { return a->y < b->y; });
    for (auto row = stops.begin(); row != stops.end();) {
        const int bottom = (*row)->y + (*row)->cy;
        const auto end = std::find_if(
            row, stops.end(), [bottom](const ControlTemplate* c) { return c->y >= bottom; });
        std::stable_sort(row, end, [](const ControlTemplate* a, const ControlTemplate* b) {
            return a->x < b->x;
        });
        row = end;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        setTabOrder(controls_.at(stops[i - 1]->id), controls_.at(stops[i]->id));
    }
}

int Dialog::DoModal() {
    return exec();
}

void Dialog::setVisible(bool visible) {
    if (visible && !initialised_) {
        Initialise();
    }
    if (visible && !isVisible()) {
        FitToScreen(); // before the toolkit places the dialog by its size
    }
    QDialog::setVisible(visible);
}

QMargins Dialog::FrameMargins() const {
    if (isVisible() && windowHandle()) {
        LastFrameMargins() = windowHandle()->frameMargins();
    }
    return LastFrameMargins();
}

void Dialog::FitToScreen() {
    if (const QScreen* screen = this->screen()) {
        FitInto(screen->availableGeometry());
    }
}

void Dialog::FitInto(const QRect& area) {
    const QMargins frame = FrameMargins();
    fittedFrame_ = frame;
    fittedScreen_ = screen();
    const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                  scroll_->verticalScrollBar());
    // Room for the client area, never so little that the scroll bars would
    // leave nothing to see.
    const QSize room = QSize(area.width() - frame.left() - frame.right(),
                             area.height() - frame.top() - frame.bottom())
                           .expandedTo(QSize(4 * bar, 4 * bar));
    const QSize whole = content_->size();
    // A scroll bar in one direction takes room from the other.
    bool across = false;
    bool down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = whole.width() + (down ? bar : 0) > room.width();
        down = whole.height() + (across ? bar : 0) > room.height();
    }
    const bool sizing = tmpl_.windowStyles & window::SizingBorder;
    QSize fitted = whole;
    if (!across && !down) {
        if (sizing) {
            setMinimumSize(whole);
        } else {
            setFixedSize(whole);
        }
    } else {
        const QSize withBars(whole.width() + (down ? bar : 0), whole.height() + (across ? bar : 0));
        fitted = withBars.boundedTo(room);
        setMinimumSize(fitted);
        setMaximumSize(sizing ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : withBars);
    }
    resize(fitted);

    // A dialog not yet shown is placed by the toolkit, within the same area.
    if (isVisible()) {
        const QSize outer = fitted.grownBy(frame);
        const QPoint was = pos(); // a window's position is its frame's
        const QPoint now(qMax(area.left(), qMin(was.x(), area.right() + 1 - outer.width())),
                         qMax(area.top(), qMin(was.y(), area.bottom() + 1 - outer.height())));
        if (now != was) {
            move(now);
        }
    }
}

void Dialog::resizeEvent(QResizeEvent* event) {
    scroll_->setGeometry(rect());
    // A smaller view keeps the focused control in it.
    if (QWidget* focus = focusWidget(); focus && content_->isAncestorOf(focus)) {
        ScrollIntoView(focus);
    }
    QDialog::resizeEvent(event);
}

void Dialog::ScrollIntoView(int id) {
    if (const QWidget* widget = Find(id)) {
        ScrollIntoView(widget);
    }
}

void Dialog::ScrollIntoView(const QWidget* control) {
    // Some of what surrounds it shows too: the next field or button, often.
    constexpr int margin = 32;
    const QRect shown(control->mapTo(content_, QPoint()), control->size());
    const QSize view = scroll_->viewport()->size();
    ScrollTo(scroll_->horizontalScrollBar(), shown.left(), shown.right() + 1, view.width(), margin);
    ScrollTo(scroll_->verticalScrollBar(), shown.top(), shown.bottom() + 1, view.height(), margin);
}

void Dialog::Initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    const bool focusFirst = OnInitDialog();
    ApplyColours();
    if (!focusFirst) {
        return;
    }
    for (const ControlTemplate& c : tmpl_.controls) {
        const auto found = controls_.find(c.id);
        QWidget* widget = found == controls_.end() ? nullptr : found->second;
        if (widget && (c.styles & style::TabStop) && !widget->isHidden() && widget->isEnabled()) {
            widget->setFocus();
            break;
        }
    }
}

void Dialog::EndDialog(int result) {
    done(result);
}

void Dialog::AddSystemMenuItem(int command, QAnyStringView text) {
    // Window managers do not let programs extend their window menu; the same
    // entry sits in the dialog's context menu instead.
    auto* action = new QAction(text.toString(), this);
    action->setObjectName(QStringLiteral("systemCommand%1").arg(command));
    connect(action, &QAction::triggered, this, [this, command] {
        OnSysCommand(command);
        ApplyColours();
    });
    addAction(action);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* Dialog::SystemMenuItem(int command) const {
    return findChild<QAction*>(QStringLiteral("systemCommand%1").arg(command),
                               Qt::FindDirectChildrenOnly);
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

QRect Dialog::ControlRect(int id) const {
    const QWidget* widget = Find(id);
    return widget ? widget->geometry() : QRect();
}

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
    FitText(id);
}

void Dialog::FitText(int id) {
    const auto full = fullFonts_.find(id);
    auto* edit = qobject_cast<QLineEdit*>(controls_.count(id) ? controls_.at(id) : nullptr);
    if (full == fullFonts_.end() || !edit) {
        return;
    }
    // A display cannot be scrolled by the pupil: rather smaller than cut.
    constexpr int lineEditMargin = 2; // on either side of a line edit's text
    const int room = edit->contentsRect().width() - 2 * lineEditMargin;
    QFont font = full->second;
    int pixels = font.pixelSize();
    while (pixels > 1 && QFontMetrics(font).horizontalAdvance(edit->text()) > room) {
        font.setPixelSize(--pixels);
    }
    edit->setFont(font);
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
        edit->setReadOnly(readOnly);
    }
}

void Dialog::SetFocusTo(int id) {
    if (QWidget* widget = Find(id)) {
        widget->setFocus(Qt::OtherFocusReason);
        ScrollIntoView(widget); // also while another window is active
    }
}

void Dialog::SetControlFont(int id, const QFont& font) {
    if (QWidget* widget = Find(id)) {
        widget->setFont(font);
        if (fullFonts_.count(id)) {
            fullFonts_[id] = font;
            FitText(id);
        }
    }
}

void Dialog::SetButtonPicture(int id, int picture) {
    if (auto* button = qobject_cast<QPushButton*>(Find(id))) {
        ShowPicture(button, picture);
    }
}

void Dialog::DrawPicture(int picture, QPoint position, QAnyStringView accessibleName) {
    PictureView*& view = drawnPictures_[{position.x(), position.y()}];
    if (!view) {
        view = new PictureView(picture, content_);
        view->move(position);
    }
    view->SetNumber(picture);
    view->setObjectName(QStringLiteral("picture%1").arg(picture));
    view->setAccessibleName(accessibleName.toString());
    view->raise();
    view->show();
}

int Dialog::DrawnPicture(QPoint position) const {
    const auto found = drawnPictures_.find({position.x(), position.y()});
    return found == drawnPictures_.end() ? 0 : found->second->Number();
}

void Dialog::ApplyColours() {
    const auto apply = [](QWidget* widget, const Colours& colours, QPalette::ColorRole textRole,
                          std::optional<QPalette::ColorRole> brushRole) {
        if (!colours.text && !colours.brush && !colours.textBackground) {
            widget->setPalette(QPalette());
            return;
        }
        QPalette palette = QApplication::palette(widget);
        if (colours.text) {
            SetRole(palette, textRole, *colours.text);
        }
        // The ground behind the letters; where the control has none of its own,
        // its background shows there.
        if (const auto ground = colours.textBackground ? colours.textBackground : colours.brush;
            ground && brushRole) {
            SetGround(palette, *brushRole, *ground);
        }
        widget->setPalette(palette);
    };

    const Colours own = OnCtlColor(noId, ColourRequest::Dialog);
    QPalette dialogPalette = QApplication::palette(this);
    if (own.brush) {
        SetRole(dialogPalette, QPalette::Window, *own.brush);
    }
    setPalette(dialogPalette);
    setAutoFillBackground(own.brush.has_value());

    // Numberless labels and group boxes ask too, as noId.
    for (QObject* child : content_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) {
            continue;
        }
        const int id = widget->objectName().toInt();
        const int number = id > 0 ? id : noId;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const ColourRequest request =
                edit->isReadOnly() ? ColourRequest::Static : ColourRequest::Edit;
            apply(widget, OnCtlColor(number, request), QPalette::Text, QPalette::Base);
        } else if (qobject_cast<QPushButton*>(widget)) {
            apply(widget, OnCtlColor(number, ColourRequest::Button), QPalette::ButtonText,
                  std::nullopt);
        } else if (qobject_cast<QGroupBox*>(widget)) {
            apply(widget, OnCtlColor(number, ColourRequest::Static), QPalette::WindowText,
                  QPalette::Window);
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
            apply(widget, OnCtlColor(number, ColourRequest::Static), QPalette::WindowText,
                  QPalette::Window);
        }
    }
}

Colours Dialog::OnCtlColor(int, ColourRequest) const {
    return Colours::PlatformDefault();
}

void Dialog::OnCommand(int id) {
    if (id == idOk || id == idCancel) {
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

void Dialog::reject() {
    Command(idCancel);
}

void Dialog::accept() {
    Command(idOk);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (enter && plain) {
        // Return presses the default button (a focused push button is the
        // default while it has the focus); with none visible it is command OK.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) {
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
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        OnActivate();
    }
    // The window frame is known only once the desktop has framed the window,
    // and a move may take it to another screen.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize) &&
        isVisible() && windowHandle() &&
        (windowHandle()->frameMargins() != fittedFrame_ || screen() != fittedScreen_)) {
        FitToScreen();
    }
    return handled;
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // However a control gets the focus (Tab, a click, the program), it shows whole.
    if (auto* control = qobject_cast<QWidget*>(watched);
        event->type() == QEvent::FocusIn && control && content_->isAncestorOf(control)) {
        ScrollIntoView(control);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform
