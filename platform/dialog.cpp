#include "platform/dialog.h"

#include "platform/pictures.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <qdrawutil.h>

namespace platform {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect PixelRect(const ControlTemplate& c) {
    return {DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx),
            DialogUnitsToPixelsY(c.cy)};
}

// A group box framed by the raised double edge of a dialog frame.
class RaisedGroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        qDrawWinPanel(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), false);
        const QRect titleRect(8, 0, metrics.horizontalAdvance(title()) + 6, metrics.height());
        painter.fillRect(titleRect, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titleRect, Qt::AlignCenter, title());
    }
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

// The picture's own size, read from the rendered pixmap so the picture is parsed once.
QSize PixmapSize(const QPixmap& pixmap) { return pixmap.deviceIndependentSize().toSize(); }

// False, and the button left as it was, when there is no such picture.
bool ShowPicture(QPushButton* button, int picture, qreal devicePixelRatio) {
    const QPixmap pixmap = PicturePixmap(picture, devicePixelRatio);
    if (pixmap.isNull()) {
        return false;
    }
    button->setText({});
    button->setIcon(pixmap);
    button->setIconSize(PixmapSize(pixmap));
    return true;
}

void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate) : tmpl_(dialogTemplate) { Build(); }

Dialog::~Dialog() = default;

QFont Dialog::TemplateFont() {
    // 8 points at 96 DPI; in pixels so that the layout does not depend on the
    // screen's reported DPI (Qt scales pixels on high-DPI screens).
    QFont font(QStringLiteral("MS Shell Dlg"));
    font.setPixelSize(11);
    return font;
}

QFont Dialog::FontWithCellHeight(const QString& family, int cellHeight, int weight) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    int pixels = qMax(cellHeight, 1);
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cellHeight) {
        font.setPixelSize(--pixels);
    }
    return font;
}

void Dialog::Build() {
    setWindowTitle(FromUtf8(tmpl_.caption));
    setFont(TemplateFont());
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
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

    for (const ControlTemplate& c : tmpl_.controls) {
        const QString text = FromUtf8(c.text);
        QWidget* widget = nullptr;
        QRect geometry = PixelRect(c);
        bool behind = false; // frames stay behind the controls they enclose
        switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::PictureButton: {
            auto* button = new QPushButton(this);
            if (c.kind == ControlKind::PictureButton) {
                if (!ShowPicture(button, c.picture, qApp->devicePixelRatio())) {
                    button->setText(text); // without its picture the button still works
                }
                button->setToolTip(text);
            } else {
                button->setText((c.styles & style::Multiline) ? SplitCaption(text) : text);
            }
            button->setAutoDefault(true);
            button->setDefault(c.styles & style::DefaultButton);
            button->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus
                                                               : Qt::ClickFocus);
            if (c.id != noId) {
                const int id = c.id;
                connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
            }
            widget = button;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            edit->setFrame(c.styles & style::Border);
            edit->setAlignment(TextAlignment(c.styles, Qt::AlignVCenter));
            edit->setReadOnly(c.styles & style::ReadOnly);
            if (c.styles & style::Digits) {
                edit->setValidator(new QRegularExpressionValidator(
                    QRegularExpression(QStringLiteral("[0-9]*")), edit));
            }
            edit->setFocusPolicy((c.styles & style::TabStop) ? Qt::StrongFocus : Qt::NoFocus);
            edit->setText(text);
            widget = edit;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(TextAlignment(c.styles, Qt::AlignTop));
            widget = label;
            break;
        }
        case ControlKind::GroupBox: {
            widget = (c.styles & style::RaisedEdge) ? new RaisedGroupBox(text, this)
                                                    : new QGroupBox(text, this);
            behind = true;
            break;
        }
        case ControlKind::Picture:
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            label->setAccessibleDescription(text);
            const int number = c.kind == ControlKind::Icon ? programIcon : c.picture;
            const QPixmap pixmap = PicturePixmap(number, qApp->devicePixelRatio());
            if (!pixmap.isNull()) {
                label->setPixmap(pixmap);
                // a picture control takes its picture's own size
                geometry.setSize(PixmapSize(pixmap));
            }
            widget = label;
            break;
        }
        case ControlKind::BlackFrame: {
            auto* frame = new QFrame(this);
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
    }
}

int Dialog::DoModal() {
    Initialise();
    return exec();
}

void Dialog::Open() {
    Initialise();
    show();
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
        QWidget* widget = Control(c.id);
        if (widget && (c.styles & style::TabStop) && !widget->isHidden() &&
            widget->isEnabled()) {
            widget->setFocus();
            break;
        }
    }
}

void Dialog::EndDialog(int result) { done(result); }

void Dialog::AddSystemMenuItem(int command, const QString& text) {
    // Window managers do not let programs extend their window menu; the same
    // entry sits in the dialog's context menu instead.
    auto* action = new QAction(text, this);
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

QWidget* Dialog::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QRect Dialog::ControlRect(int id) const {
    const QWidget* widget = Control(id);
    return widget ? widget->geometry() : QRect();
}

void Dialog::SetText(int id, std::string_view utf8) { SetText(id, FromUtf8(utf8)); }

void Dialog::SetText(int id, const QString& text) {
    QWidget* widget = Control(id);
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
}

QString Dialog::Text(int id) const {
    const QWidget* widget = Control(id);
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
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        edit->setMaxLength(maxCharacters);
    }
}

void Dialog::Show(int id, bool show) {
    if (QWidget* widget = Control(id)) {
        widget->setVisible(show);
    }
}

bool Dialog::IsShown(int id) const {
    const QWidget* widget = Control(id);
    return widget && !widget->isHidden();
}

void Dialog::Enable(int id, bool enable) {
    if (QWidget* widget = Control(id)) {
        widget->setEnabled(enable);
    }
}

void Dialog::SetReadOnly(int id, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        edit->setReadOnly(readOnly);
    }
}

void Dialog::SetFocusTo(int id) {
    if (QWidget* widget = Control(id)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void Dialog::SetControlFont(int id, const QFont& font) {
    if (QWidget* widget = Control(id)) {
        widget->setFont(font);
    }
}

void Dialog::SetButtonPicture(int id, int picture) {
    if (auto* button = qobject_cast<QPushButton*>(Control(id))) {
        ShowPicture(button, picture, devicePixelRatio());
    }
}

void Dialog::DrawPicture(int picture, QPoint position) {
    QLabel*& label = drawnPictures_[{position.x(), position.y()}];
    if (!label) {
        label = new QLabel(this);
    }
    const QPixmap pixmap = PicturePixmap(picture, devicePixelRatio());
    label->setPixmap(pixmap);
    label->setGeometry(QRect(position, PixmapSize(pixmap)));
    label->setObjectName(QStringLiteral("picture%1").arg(picture));
    label->raise();
    label->show();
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
        if (colours.brush && brushRole) {
            SetRole(palette, *brushRole, *colours.brush);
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
    for (QObject* child : children()) {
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

Colours Dialog::OnCtlColor(int, ColourRequest) const { return Colours::PlatformDefault(); }

void Dialog::OnCommand(int id) {
    if (id == idOk || id == idCancel) {
        EndDialog(id);
    }
}

void Dialog::Command(int id) {
    OnCommand(id);
    ApplyColours();
}

void Dialog::reject() { Command(idCancel); }

void Dialog::accept() { Command(idOk); }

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
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        OnActivate();
    }
    return handled;
}

} // namespace platform
