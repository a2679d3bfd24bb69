#include "platform/qt_ui_services.h"

#include "platform/program_info.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

QMessageBox::Icon qtIcon(msg::Icon icon) {
    switch (icon) {
    case msg::Icon::Critical:
        return QMessageBox::Critical;
    case msg::Icon::Question:
        return QMessageBox::Question;
    case msg::Icon::Exclamation:
        return QMessageBox::Warning;
    case msg::Icon::Information:
        return QMessageBox::Information;
    case msg::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    msg::Answer answer;
    const char* caption;
};

QList<ButtonSpec> buttonSpecs(msg::Buttons buttons) {
    const ButtonSpec ok{QMessageBox::Ok, msg::Answer::Ok, "OK"};
    const ButtonSpec cancel{QMessageBox::Cancel, msg::Answer::Cancel, "Storno"};
    const ButtonSpec yes{QMessageBox::Yes, msg::Answer::Yes, "Ano"};
    const ButtonSpec no{QMessageBox::No, msg::Answer::No, "Ne"};
    switch (buttons) {
    case msg::Buttons::OkCancel:
        return {ok, cancel};
    case msg::Buttons::YesNo:
        return {yes, no};
    case msg::Buttons::YesNoCancel:
        return {yes, no, cancel};
    case msg::Buttons::Ok:
        break;
    }
    return {ok};
}

// Ends an event loop when the watched window is hidden (closing hides it too).
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// A shown window of the program that stays in front of all others; nullptr when there is none.
QWidget* shownTopmost() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return widget;
    }
    return nullptr;
}

} // namespace

QWidget* QtUiServices::servedWindow() {
    // Right after a box closes no window is active until the window manager activates one again: the
    // window the last box served is still the one the user works in.
    for (QWidget* window :
         {QApplication::activeModalWidget(), QApplication::activeWindow(), lastServed_.data()}) {
        if (window && window->isVisible())
            return lastServed_ = window;
    }
    return lastServed_ = shownTopmost();
}

void QtUiServices::prepare(QWidget& box) {
    // A window manager stacks a box above the window it is transient for; above a topmost window only when
    // the box is topmost too.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, shownTopmost() != nullptr);
}

msg::Answer QtUiServices::msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon,
                                 const QString& title, msg::Default defaultButton) {
    // Windows boxes break lines at a carriage return alone too.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(qtIcon(icon), title.isEmpty() ? program::title() : title, shown, QMessageBox::NoButton,
                    servedWindow());
    prepare(box);
    const auto specs = buttonSpecs(buttons);
    for (const auto& spec : specs)
        box.addButton(spec.button)->setText(QString::fromUtf8(spec.caption));
    const auto index = static_cast<qsizetype>(defaultButton);
    box.setDefaultButton(specs.value(index, specs.front()).button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& spec : specs)
        if (spec.button == pressed)
            return spec.answer;
    // A box closed by its close box or Escape.
    return msg::closeAnswer(buttons);
}

std::optional<QString> QtUiServices::inputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    QInputDialog box(servedWindow());
    prepare(box);
    box.setWindowTitle(title.isEmpty() ? program::title() : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QStringLiteral("Storno"));
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtUiServices::openFileName(const QString& filter, const QString& title,
                                                  const QString& folder) {
    return fileName(filter, title, folder, false);
}

std::optional<QString> QtUiServices::saveFileName(const QString& filter, const QString& title,
                                                  const QString& folder) {
    return fileName(filter, title, folder, true);
}

std::optional<QString> QtUiServices::fileName(const QString& filter, const QString& title,
                                              const QString& folder, bool save) {
    // "Excel Files,*.xls" becomes Qt's "Excel Files (*.xls)".
    const QStringList parts = filter.split(QLatin1Char(','));
    const QString patterns = parts.value(1);
    const QString qtFilter =
        parts.size() == 2 ? QStringLiteral("%1 (%2)").arg(
                                parts[0], QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')))
                          : filter;
    QFileDialog dialog(servedWindow(), title, folder, qtFilter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without the extension gets the filter's, before the dialog asks about replacing a file.
    if (save)
        dialog.setDefaultSuffix(QFileInfo(patterns.section(QLatin1Char(';'), 0, 0)).suffix());
    prepare(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

void QtUiServices::showModal(QWidget& window) {
    QEventLoop loop;
    HideWatcher watcher(loop);
    window.installEventFilter(&watcher);
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    if (window.isVisible())
        loop.exec();
    window.removeEventFilter(&watcher);
}

void QtUiServices::openLink(const QString& link) {
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}
