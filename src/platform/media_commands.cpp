#include "platform/media_commands.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <memory>
#include <utility>

namespace {
MediaCommands* installed = nullptr;

// The commands when the sound module cannot be loaded: nothing can be played, and each command says so.
class WithoutSound : public MediaCommands {
public:
    int sendString(const QString&) override { return NoOutput; }
};

// The media commands of the sound module, loaded from beside the program or from its install folder.
std::unique_ptr<MediaCommands> loadSoundModule() {
    using Entry = MediaCommands* (*)();
    QString failures;
    const QStringList folders{QCoreApplication::applicationDirPath(),
                              QStringLiteral(TONARKA_MODULE_INSTALL_DIR)};
    for (const QString& folder : folders) {
        QLibrary module(folder + QStringLiteral("/tonarka_media"));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto entry = reinterpret_cast<Entry>(module.resolve("tonarkaMediaCommands")))
            return std::unique_ptr<MediaCommands>(entry());
        failures += QLatin1Char('\n') + module.errorString();
    }
    qWarning("Sound cannot be played:%s", qUtf8Printable(failures));
    return std::make_unique<WithoutSound>();
}
} // namespace

MediaCommands& media() {
    if (installed)
        return *installed;
    static const std::unique_ptr<MediaCommands> commands = loadSoundModule();
    return *commands;
}

MediaCommands* setMedia(MediaCommands* commands) {
    return std::exchange(installed, commands);
}

int mciSendString(const QString& command) {
    return media().sendString(command);
}
