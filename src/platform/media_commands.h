#pragma once

#include <QString>

// The media control interface: command strings that open, play, stop and close a sound file, the file's
// path standing in the command as it is, blanks included ("open P type sequencer", "play P", "stop P",
// "close P").
class MediaCommands {
public:
    // What a command answers: 0 when it succeeded, otherwise why it did not.
    enum Result : int {
        Done = 0,
        Unrecognized = 1,
        NotOpen = 2,
        AlreadyOpen = 3,
        FileNotFound = 4,
        NoOutput = 5
    };

    virtual ~MediaCommands() = default;
    virtual int sendString(const QString& command) = 0;
};

// The media commands the program uses now.
MediaCommands& media();
// Puts `commands` in place (nullptr restores the real ones); returns the one it replaced.
MediaCommands* setMedia(MediaCommands* commands);

// Sends one command string; 0 when it succeeded.
int mciSendString(const QString& command);
