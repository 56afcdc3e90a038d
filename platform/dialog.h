// The window-system layer's dialog: built from a DialogTemplate, run modally or
// shown for tests, with controls addressed by their template number. Dialog
// classes talk to their controls only through this interface; no other layer
// creates or styles Qt widgets.
#pragma once

#include "platform/template.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QLabel;

namespace platform {

// Kind of control that asks for its colours.
enum class ColourRequest {
    Dialog, // the dialog's own background
    Edit,   // an editable edit
    Static, // read-only edit, label or group box
    Button,
};

// Answer to a colour request; all empty means the platform's own colours.
struct Colours {
    std::optional<QColor> text;
    std::optional<QColor> textBackground;
    std::optional<QColor> brush;

    static Colours PlatformDefault() { return {}; }
};

class Dialog : public QDialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    // Runs OnInitDialog, shows the dialog modally and returns the result that
    // EndDialog set (idOk, idCancel, ...).
    int DoModal();
    // Runs OnInitDialog and shows the dialog without a modal loop (tests, tools).
    void Open();
    void EndDialog(int result);

    // An entry of the window's system menu that issues `command` to OnSysCommand.
    void AddSystemMenuItem(int command, const QString& text);
    QAction* SystemMenuItem(int command) const;

    const DialogTemplate& Template() const { return tmpl_; }

    // Controls by number; nullptr for a number the template does not have.
    QWidget* Control(int id) const;
    QRect ControlRect(int id) const; // pixels, client coordinates

    void SetText(int id, const QString& text);
    void SetText(int id, std::string_view utf8);
    QString Text(int id) const;
    // At most limit - 1 characters, as a buffer of `limit` with its terminator
    // would take them; UTF-8.
    std::string GetText(int id, int limit) const;
    void SetLimitText(int id, int maxCharacters);

    void Show(int id, bool show);
    bool IsShown(int id) const;
    void Enable(int id, bool enable);
    void SetReadOnly(int id, bool readOnly);
    void SetFocusTo(int id);
    void SetControlFont(int id, const QFont& font);
    void SetButtonPicture(int id, int picture);

    // Draws picture `picture` with its top-left corner at a client pixel
    // position; it stays there until replaced by another picture at the same spot.
    void DrawPicture(int picture, QPoint position);

    // Asks OnCtlColor for every control and the dialog, and applies the answers.
    void ApplyColours();

    // Arial (or any face) with the cell height (ascent + descent) in pixels.
    static QFont FontWithCellHeight(const QString& family, int cellHeight, int weight);
    // The template font, "MS Shell Dlg" 8 points.
    static QFont TemplateFont();

protected:
    virtual bool OnInitDialog() { return true; }
    // Button commands. The default ends the dialog for idOk and idCancel.
    virtual void OnCommand(int id);
    virtual Colours OnCtlColor(int id, ColourRequest request) const;
    virtual void OnSysCommand(int) {}
    // The dialog was shown or became active again (also after a message box closed).
    virtual void OnActivate() {}

    // Runs a command as the platform would: the handler, then fresh colours.
    void Command(int id);

    void reject() override; // Escape and the close box: command idCancel
    void accept() override; // command idOk
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build();
    void Initialise();

    const DialogTemplate& tmpl_;
    std::map<int, QWidget*> controls_;
    std::map<std::pair<int, int>, QLabel*> drawnPictures_;
    bool initialised_ = false;
};

} // namespace platform
