/*
 * Stands in for the UI services when no one can answer. Message boxes become Qt warnings and
 * return what their close box would. Input and file requests come back empty, as if cancelled, and
 * modal windows and links are ignored.
 */
#include "platform/unattended_ui.h"

#include "platform/program_info.h"

#include <QtGlobal>

msg::Answer UnattendedUi::msgBox(const QString& text, msg::Buttons buttons, msg::Icon /*icon*/,
                                 const QString& title, msg::Default /*defaultButton*/) {
    QString shown = text;
    // Windows line ends become single newlines so the warning carries no stray carriage returns;
    // lone "\r" separators stay as they are.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qWarning("%s: %s", qUtf8Printable(title.isEmpty() ? program::title() : title), qUtf8Printable(shown));
    return msg::closeAnswer(buttons);
}

std::optional<QString> UnattendedUi::inputBox(const QString& /*prompt*/, const QString& /*title*/,
                                              const QString& /*defaultText*/) {
    return std::nullopt;
}

std::optional<QString> UnattendedUi::openFileName(const QString& /*filter*/, const QString& /*title*/,
                                                  const QString& /*folder*/) {
    return std::nullopt;
}

std::optional<QString> UnattendedUi::saveFileName(const QString& /*filter*/, const QString& /*title*/,
                                                  const QString& /*folder*/) {
    return std::nullopt;
}

void UnattendedUi::showModal(QWidget& /*window*/) {}

void UnattendedUi::openLink(const QString& /*link*/) {}
