#pragma once

#include "platform/media_commands.h"

#include <QStringList>

// Media commands that only record the strings sent and answer 0; installed for its lifetime.
class FakeMedia : public MediaCommands {
public:
    FakeMedia() : previous_(setMedia(this)) {}
    ~FakeMedia() override { setMedia(previous_); }
    FakeMedia(const FakeMedia&) = delete;
    FakeMedia& operator=(const FakeMedia&) = delete;

    int sendString(const QString& command) override {
        commands.append(command);
        return Done;
    }

    QStringList commands;

private:
    MediaCommands* previous_;
};
