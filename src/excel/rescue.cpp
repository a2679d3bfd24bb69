#include "excel/rescue.h"

#include "platform/files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QThread>

namespace excel::rescue {

namespace {

const QString application = QStringLiteral("TonarkaTabulky");
const QString key = QStringLiteral("Options/RescuedFiles");

QSettings store() {
    return {QSettings::IniFormat, QSettings::UserScope, application, application};
}

// How long a copy waits for another one to finish changing the remembered paths, and how often it looks.
constexpr int lockWaitMs = 10000;
constexpr int lockPollMs = 5;

// Takes `lock` once no other copy holds it, unless it cannot be taken or the wait is over; a lock left by a
// copy that ended is taken over.
void waitForLock(QLockFile& lock) {
    const QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock() && lock.error() == QLockFile::LockFailedError && !deadline.hasExpired())
        QThread::msleep(lockPollMs);
}

// Changes the remembered paths with `change` while no other copy of the program changes them.
template <typename Change> void changeRemembered(Change change) {
    const QString ini = store().fileName();
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QLockFile lock(ini + QStringLiteral(".rescued.lock"));
    // Without the lock the change is made all the same, rather than lost.
    waitForLock(lock);
    QSettings settings = store();
    QStringList paths = settings.value(key).toStringList();
    change(paths);
    if (paths.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, paths);
    settings.sync();
}

} // namespace

QString copyPath(const QString& folder, const QString& fileName, int copy) {
    const QString number = copy == 1 ? QString() : QLatin1Char(' ') + QString::number(copy);
    const QByteArray tail =
        QFile::encodeName(QStringLiteral(" (neuložené změny") + number + QStringLiteral(").xls"));
    const QByteArray stem = QFile::encodeName(QFileInfo(fileName).completeBaseName());
    return QDir(folder).filePath(
        QFile::decodeName(leftOnCharacter(stem, longestName(folder) - tail.size()) + tail));
}

void remember(const QString& path) {
    changeRemembered([&path](QStringList& paths) { paths << path; });
}

QStringList remembered() {
    return store().value(key).toStringList();
}

void forget(const QStringList& paths) {
    changeRemembered([&paths](QStringList& list) {
        for (const QString& path : paths)
            list.removeOne(path);
    });
}

} // namespace excel::rescue
