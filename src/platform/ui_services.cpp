/*
 * Chooses the UI services the program's boxes go through: while an Unattended object lives, the
 * unattended ones; else the services installed by setUi; else one Qt services object made on first
 * use. Unattended keeps the flag it replaced and restores it, so nested objects undo in order.
 */
#include "platform/ui_services.h"

#include "platform/qt_ui_services.h"
#include "platform/unattended_ui.h"

#include <utility>

namespace {
UiServices* installed = nullptr;
bool attended = true;

UiServices& qtServices() {
    static QtUiServices services;
    return services;
}
} // namespace

msg::Answer msg::closeAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        // A Yes/No box has no Cancel, so closing it counts as No.
        return Answer::No;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

UiServices& ui() {
    if (!attended) {
        static UnattendedUi unattended;
        return unattended;
    }
    return installed ? *installed : qtServices();
}

UiServices* setUi(UiServices* services) {
    return std::exchange(installed, services);
}

// Saves the previous flag so an inner Unattended does not make the program attended while an outer
// one lives.
Unattended::Unattended() : previous_(std::exchange(attended, false)) {}

Unattended::~Unattended() {
    attended = previous_;
}

bool isAttended() {
    return attended;
}

void msgBox(const QString& text, msg::Icon icon, const QString& title) {
    // The answer of an OK-only box is dropped.
    ui().msgBox(text, msg::Buttons::Ok, icon, title, msg::Default::First);
}

msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                   msg::Default defaultButton) {
    return ui().msgBox(text, buttons, icon, title, defaultButton);
}
