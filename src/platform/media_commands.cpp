#include "platform/media_commands.h"

#include "platform/qt_media_commands.h"

#include <utility>

namespace {
MediaCommands* installed = nullptr;
} // namespace

MediaCommands& media() {
    static QtMediaCommands commands;
    return installed ? *installed : commands;
}

MediaCommands* setMedia(MediaCommands* commands) {
    return std::exchange(installed, commands);
}

int mciSendString(const QString& command) {
    return media().sendString(command);
}
