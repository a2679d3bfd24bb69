#pragma once

#include "platform/ui_services.h"

#include <QPointer>

// The message, input and file boxes of Qt.
class QtUiServices : public UiServices {
public:
    msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                       msg::Default defaultButton) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& filter, const QString& title,
                                        const QString& folder) override;
    std::optional<QString> saveFileName(const QString& filter, const QString& title,
                                        const QString& folder) override;
    void showModal(QWidget& window) override;
    void openLink(const QString& link) override;

private:
    // The window a box is transient for: the modal window, else the active one, else the one the last box
    // served, else a shown topmost window; nullptr when none is shown.
    QWidget* servedWindow();
    // Makes a box stay on top while a topmost window of the program is shown.
    static void prepare(QWidget& box);
    // Runs a file dialog for opening an existing file or for saving; the chosen path, nothing when cancelled.
    std::optional<QString> fileName(const QString& filter, const QString& title, const QString& folder,
                                    bool save);

    QPointer<QWidget> lastServed_;
};
