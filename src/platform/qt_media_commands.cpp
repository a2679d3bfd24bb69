/*
 * Plays sound files through QtMultimedia by reading media command strings: sendString picks the
 * verb by its leading word and hands the rest, the path, to open, play, stop or close. Each open
 * makes a QMediaPlayer owned by the application object and keyed by its exact path in players_, so
 * play, stop and close must repeat the same path string. Close deletes the player and drops its
 * key.
 */
#include "platform/qt_media_commands.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {
const QString openVerb = QStringLiteral("open ");
const QString sequencer = QStringLiteral(" type sequencer");
const QString playVerb = QStringLiteral("play ");
const QString stopVerb = QStringLiteral("stop ");
const QString closeVerb = QStringLiteral("close ");

// GStreamer decodes every kind of recording the program plays, MIDI included.
void chooseBackend() {
    // A backend the user already chose in the environment is left in place; open calls this before
    // it makes each player.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}
} // namespace

int QtMediaCommands::sendString(const QString& command) {
    if (command.startsWith(openVerb)) {
        QString path = command.mid(openVerb.size());
        // Only a trailing " type sequencer" is removed: "open /a b.mid type sequencer" opens "/a
        // b.mid", blank kept.
        if (path.endsWith(sequencer))
            path.chop(sequencer.size());
        return open(path);
    }
    if (command.startsWith(playVerb))
        return play(command.mid(playVerb.size()));
    if (command.startsWith(stopVerb))
        return stop(command.mid(stopVerb.size()));
    if (command.startsWith(closeVerb))
        return close(command.mid(closeVerb.size()));
    return Unrecognized;
}

int QtMediaCommands::open(const QString& path) {
    // A key whose QPointer went null, its player destroyed elsewhere, counts as closed, so the
    // path can be opened again.
    if (const auto found = players_.find(path); found != players_.end() && found->second)
        return AlreadyOpen;
    if (!QFileInfo(path).isFile())
        return FileNotFound;
    chooseBackend();
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    player->setSource(QUrl::fromLocalFile(path));
    players_[path] = player;
    return Done;
}

int QtMediaCommands::play(const QString& path) {
    const auto found = players_.find(path);
    if (found == players_.end() || !found->second)
        return NotOpen;
    if (QMediaDevices::audioOutputs().isEmpty())
        return NoOutput;
    found->second->play();
    // An error reported right after play() is answered as no output.
    return found->second->error() == QMediaPlayer::NoError ? Done : NoOutput;
}

int QtMediaCommands::stop(const QString& path) {
    const auto found = players_.find(path);
    if (found == players_.end() || !found->second)
        return NotOpen;
    found->second->stop();
    return Done;
}

int QtMediaCommands::close(const QString& path) {
    const auto found = players_.find(path);
    // A key whose player is already gone is still erased; deleting a null pointer does nothing.
    if (found == players_.end())
        return NotOpen;
    delete found->second;
    players_.erase(found);
    return Done;
}

MediaCommands* tonarkaMediaCommands() {
    return new QtMediaCommands;
}
