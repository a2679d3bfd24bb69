/*
 * Drives mciSendString against a real wave file written into a temporary folder. When the machine
 * has an audio output, it runs an open, play, stop and close cycle. It also checks the codes
 * returned for a missing file, an unknown verb, a second open, and playing without an output. The
 * fixture writes the tone before each test, and each test closes the file it opened.
 */
#include "platform/media_commands.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Writes a short wave file: half a second of a 440 Hz tone, 16-bit mono at 8000 Hz.
void writeTone(const QString& path) {
    // With rate 8000, samples is 4000, so dataSize below comes to 8000 bytes, two per 16-bit
    // sample.
    constexpr int rate = 8000;
    constexpr int samples = rate / 2;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataSize = samples * 2;
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 8 of the fmt header, 16
    // of fmt body and 8 of the data header make 36, so here 36 + 8000 = 8036.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // PCM format 1, one channel, the rate, bytes per second rate * 2 = 16000, block align 2 and 16
    // bits per sample, matching the samples written below.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (int i = 0; i < samples; ++i)
        out << qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
}

class RealMedia : public ::testing::Test {
protected:
    RealMedia() { writeTone(tone); }

    // folder must be declared before tone: members are initialized in declaration order, and
    // tone's initializer asks the folder for its path.
    QTemporaryDir folder;
    // The path has blanks: the commands carry it as it is.
    const QString tone = folder.filePath(QStringLiteral("Moje polka.wav"));
};

TEST_F(RealMedia, PlaysAWaveFileAndStopsIt) {
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output on this machine: playing cannot be heard or checked here";
    EXPECT_EQ(mciSendString("open " + tone + " type sequencer"), 0);
    EXPECT_EQ(mciSendString("play " + tone), 0);
    EXPECT_EQ(mciSendString("stop " + tone), 0);
    EXPECT_EQ(mciSendString("close " + tone), 0);
    // Once closed, the name refers to no open device, so stop answers NotOpen instead of
    // succeeding.
    EXPECT_EQ(mciSendString("stop " + tone), MediaCommands::NotOpen);
}

TEST_F(RealMedia, FailuresAreAnsweredQuietly) {
    const QString missing = folder.filePath(QStringLiteral("není.mid"));
    // A missing file fails at open, and the later commands on it answer NotOpen because nothing
    // was opened.
    EXPECT_EQ(mciSendString("open " + missing + " type sequencer"), MediaCommands::FileNotFound);
    EXPECT_EQ(mciSendString("play " + missing), MediaCommands::NotOpen);
    EXPECT_EQ(mciSendString("stop " + missing), MediaCommands::NotOpen);
    EXPECT_EQ(mciSendString("close " + missing), MediaCommands::NotOpen);
    // An unknown verb is Unrecognized even when the file exists.
    EXPECT_EQ(mciSendString("rewind " + tone), MediaCommands::Unrecognized);
    // A file opened twice stays one device; without a sound output the play fails and nothing waits.
    EXPECT_EQ(mciSendString("open " + tone + " type sequencer"), 0);
    // The second open of the same path is refused instead of making another device.
    EXPECT_EQ(mciSendString("open " + tone + " type sequencer"), MediaCommands::AlreadyOpen);
    const int played = mciSendString("play " + tone);
    // With an output present the play result is left unchecked, so the test passes on machines
    // with or without sound.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        EXPECT_EQ(played, MediaCommands::NoOutput);
    }
    EXPECT_EQ(mciSendString("stop " + tone), 0);
    EXPECT_EQ(mciSendString("close " + tone), 0);
}

} // namespace
