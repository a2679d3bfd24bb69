#pragma once

#include "platform/ui_services.h"

// The boxes when no one can answer them (the session ends): nothing is shown and nothing waits. A message
// goes to the standard error and answers as its close box would; input and file boxes answer as cancelled.
class UnattendedUi : public UiServices {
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
};
