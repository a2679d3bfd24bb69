#pragma once

#include "platform/media_commands.h"

#include <QPointer>
#include <map>

class QMediaPlayer;

// The media commands played through the desktop's sound output (QtMultimedia over GStreamer: mp3, MIDI
// with a General MIDI sound font, wave). Each opened file is a player of its own; with no sound output a
// play fails quietly.
class QtMediaCommands : public MediaCommands {
public:
    int sendString(const QString& command) override;

private:
    int open(const QString& path);
    int play(const QString& path);
    int stop(const QString& path);
    int close(const QString& path);

    // The open players by the path they were opened with; they belong to the application, which ends them
    // at its own end.
    std::map<QString, QPointer<QMediaPlayer>> players_;
};

// The sound module's entry, found by name when the module is loaded: new media commands of this kind.
extern "C" Q_DECL_EXPORT MediaCommands* tonarkaMediaCommands();
