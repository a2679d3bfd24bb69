#pragma once

#include <QString>
#include <optional>

class QWidget;

// Buttons, icons and answers of a message box, named as the program's messages use them.
namespace msg {
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No };
// Which button is the default: the first, second or third of the box.
enum class Default { First, Second, Third };

// The answer of a box closed without pressing a button: Cancel where it has one, No for Yes/No, else Ok.
Answer closeAnswer(Buttons buttons);
} // namespace msg

// The boxes through which the program talks to the user; tests put a scripted fake in its place.
class UiServices {
public:
    virtual ~UiServices() = default;

    // Shows a modal message box and returns the button pressed. An empty title shows the program's title.
    virtual msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon,
                               const QString& title, msg::Default defaultButton) = 0;

    // Asks for a line of text; nothing when the user cancels.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;

    // Asks for a file to open; `filter` is "Description,*.ext". Nothing when the user cancels.
    virtual std::optional<QString> openFileName(const QString& filter, const QString& title,
                                                const QString& folder) = 0;

    // Asks for a file to save to, in `folder`; `filter` as for opening, its extension added to a name typed
    // without it. Nothing when the user cancels.
    virtual std::optional<QString> saveFileName(const QString& filter, const QString& title,
                                                const QString& folder) = 0;

    // Shows a window modally; returns once the window is hidden or closed.
    virtual void showModal(QWidget& window) = 0;

    // Hands a link (a mail link) to the desktop's default program for it.
    virtual void openLink(const QString& link) = 0;
};

// The UI services the program uses now: while no one answers, the unattended ones.
UiServices& ui();
// Puts `services` in place (nullptr restores the Qt boxes); returns the one it replaced.
UiServices* setUi(UiServices* services);

// While an object of this class lives no one answers the program's boxes: the session is ending (a signal,
// a lost display), and nothing may wait for an answer.
class Unattended {
public:
    Unattended();
    ~Unattended();
    Unattended(const Unattended&) = delete;
    Unattended& operator=(const Unattended&) = delete;

private:
    bool previous_;
};

// False while no one answers the program's boxes.
bool isAttended();

// Shows a message box with an OK button.
void msgBox(const QString& text, msg::Icon icon, const QString& title);
// Shows a message box and returns the button pressed.
msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                   msg::Default defaultButton = msg::Default::First);
