#pragma once

#include "platform/ui_services.h"

// The message, input and file boxes of Qt.
class QtUiServices : public UiServices {
public:
    msg::Answer msgBox(const QString& text, msg::Buttons buttons, msg::Icon icon, const QString& title,
                       msg::Default defaultButton) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& filter, const QString& title,
                                        const QString& folder) override;
    void showModal(QWidget& window) override;
    void openLink(const QString& link) override;
};
