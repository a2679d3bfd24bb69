#pragma once

#include "platform/ui_services.h"

#include <functional>

// Message boxes that answer at once with their first button and file dialogs that are cancelled, so that no
// box waits for a user during a run; `onBox` hears the title of each box as it is answered.
class SilentUi : public UiServices {
public:
    msg::Answer msgBox(const QString&, msg::Buttons, msg::Icon, const QString& title, msg::Default) override {
        ++shown;
        if (onBox)
            onBox(title);
        return msg::Answer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFileName(const QString&, const QString&, const QString&) override {
        return {};
    }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override {
        return {};
    }
    void showModal(QWidget&) override {}
    void openLink(const QString&) override {}
    int shown = 0;
    std::function<void(const QString&)> onBox;
};
