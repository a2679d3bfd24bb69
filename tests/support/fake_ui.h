#pragma once

#include "platform/ui_services.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// One message box as the program showed it.
struct ShownBox {
    QString text;
    msg::Buttons buttons;
    msg::Icon icon;
    QString title;
    msg::Default defaultButton;
};

// Scripted UI services: records every box and answers from queues; installed for its lifetime.
class FakeUi : public UiServices {
public:
    FakeUi();
    ~FakeUi() override;
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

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

    // Answers for the next boxes, in order; a box with no queued answer gets its first button.
    QQueue<msg::Answer> answers;
    // Answers for the next input boxes (nullopt = Cancel); none queued answers Cancel.
    QQueue<std::optional<QString>> inputs;
    // Answers for the next open-file boxes (nullopt = Cancel); none queued answers Cancel.
    QQueue<std::optional<QString>> files;
    // Answers for the next save-file boxes (nullopt = Cancel); none queued answers Cancel.
    QQueue<std::optional<QString>> saveFiles;

    // What the user does in the next modal windows, in order, while each is shown; a window with no step
    // queued is closed at once.
    QQueue<std::function<void(QWidget&)>> modalSteps;

    QList<ShownBox> boxes;
    // The titles of the boxes shown so far, in order.
    QStringList titles() const;
    QList<QString> inputPrompts;
    QList<QString> fileTitles;
    QList<QString> fileFolders;
    // The save-file boxes shown: their titles and the folders they opened in.
    QList<QString> saveFileTitles;
    QList<QString> saveFileFolders;
    // The captions of the modal windows shown, and the links handed to the desktop.
    QList<QString> modalCaptions;
    QList<QString> links;

private:
    UiServices* previous_;
};
