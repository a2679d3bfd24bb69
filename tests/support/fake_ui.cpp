/*
 * Implements the scripted UI services. The constructor installs the object through setUi and keeps
 * the one it replaces; the destructor puts that one back, so instances restore in reverse order of
 * creation. Each service records its arguments first, then returns the next queued answer, or a
 * default when the queue is empty.
 */
#include "support/fake_ui.h"

FakeUi::FakeUi() : previous_(setUi(this)) {}

FakeUi::~FakeUi() {
    setUi(previous_);
}

msg::Answer FakeUi::msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                           msg::Default defaultButton) {
    boxes.append({text, buttons, icon, title, defaultButton});
    // A queued answer is returned whatever buttons the box has.
    if (!answers.isEmpty())
        return answers.dequeue();
    // With nothing queued, both Yes/No kinds answer Yes, and both Ok kinds fall through to Ok.
    switch (buttons) {
    case msg::Buttons::YesNo:
    case msg::Buttons::YesNoCancel:
        return msg::Answer::Yes;
    case msg::Buttons::Ok:
    case msg::Buttons::OkCancel:
        break;
    }
    return msg::Answer::Ok;
}

std::optional<QString> FakeUi::inputBox(const QString& prompt, const QString& /*title*/,
                                        const QString& /*defaultText*/) {
    inputPrompts.append(prompt);
    return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
}

std::optional<QString> FakeUi::openFileName(const QString& /*filter*/, const QString& title,
                                            const QString& folder) {
    fileTitles.append(title);
    fileFolders.append(folder);
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QString> FakeUi::saveFileName(const QString& /*filter*/, const QString& title,
                                            const QString& folder) {
    saveFileTitles.append(title);
    saveFileFolders.append(folder);
    return saveFiles.isEmpty() ? std::nullopt : saveFiles.dequeue();
}

void FakeUi::showModal(QWidget& window) {
    modalCaptions.append(window.windowTitle());
    // The window stays shown while its step runs, so shownWindow can find it. It is hidden
    // afterwards whether or not a step was queued.
    window.show();
    if (!modalSteps.isEmpty())
        modalSteps.dequeue()(window);
    window.hide();
}

void FakeUi::openLink(const QString& link) {
    links.append(link);
}

// Collects the titles from boxes in the order the boxes were shown.
QStringList FakeUi::titles() const {
    QStringList shown;
    for (const ShownBox& box : boxes)
        shown << box.title;
    return shown;
}
