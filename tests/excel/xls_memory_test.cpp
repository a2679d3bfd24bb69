#include "excel/format/xls_file.h"
#include "song_books.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace excel;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif

// The address space the process takes now, in bytes.
rlim_t addressSpaceInUse() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

// How a call ended in a child process whose address space may grow by `bytes` more, as `ulimit -v` sets it.
enum class Ending { Failure1004, Other, Crash };

struct Ended {
    Ending ending;
    QString description;
};

Ended underMemoryLimit(rlim_t bytes, const std::function<void()>& call) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {Ending::Other, {}};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const rlim_t limit = addressSpaceInUse() + bytes;
        const rlimit space{limit, limit};
        ::setrlimit(RLIMIT_AS, &space);
        int code = 1;
        try {
            call();
        } catch (const Failure& failure) {
            const QByteArray description = failure.description().toUtf8();
            if (::write(pipe[1], description.constData(), description.size()) == description.size() &&
                failure.number() == Failure::ApplicationDefined)
                code = 0;
        } catch (...) {
            // Nothing in the program catches anything else: it would end there.
            code = 2;
        }
        ::_exit(code);
    }
    ::close(pipe[1]);
    QByteArray description;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        description.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return {Ending::Crash, {}};
    return {WEXITSTATUS(status) == 0 ? Ending::Failure1004 : Ending::Other, QString::fromUtf8(description)};
}

constexpr rlim_t megabytes = 1024 * 1024;

QString fixturePath(const char* name) {
    return QStringLiteral(TONARKA_FIXTURES_DIR "/") + QString::fromUtf8(name);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class XlsMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (addressSanitizer)
            GTEST_SKIP() << "the address sanitizer's shadow memory leaves no room for a limit";
    }
};

} // namespace

// A sheet entry whose substream would start far beyond the stream asks for no memory on its account.
TEST_F(XlsMemory, SheetEntryBeyondTheStreamIsRefusedAsDamaged) {
    const Ended ended =
        underMemoryLimit(1024 * megabytes, [] { xls::load(fixturePath("sheet_offset_beyond_stream.xls")); });
    EXPECT_EQ(ended.ending, Ending::Failure1004);
    EXPECT_EQ(ended.description, QStringLiteral("Sešit je poškozený."));
}

// Running out of memory while opening or saving refuses the workbook with failure 1004 and leaves the file.
TEST_F(XlsMemory, OutOfMemoryIsFailure1004AndTheFileStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("píseň.xls"));
    const auto book = makeSongBook(1, 20000, 20);
    xls::save(*book, path);
    const QByteArray before = contents(path);
    ASSERT_GT(before.size(), 4 * qsizetype(megabytes));
    book->sheet(0).setValue(1, 1, QStringLiteral("nové"));

    const std::pair<const char*, std::function<void()>> calls[] = {
        {"open",
         [&] {
             xls::load(path);
         }},
        {"save",
         [&] {
             xls::save(*book, path);
         }},
    };
    for (const auto& [name, call] : calls) {
        const Ended ended = underMemoryLimit(megabytes, call);
        EXPECT_EQ(ended.ending, Ending::Failure1004) << name;
        EXPECT_EQ(ended.description, QStringLiteral("Na sešit nestačí paměť.")) << name;
        EXPECT_EQ(contents(path), before) << name;
    }
}
