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
const QString copiesKey = QStringLiteral("Options/RescuedFiles");
const QString lostKey = QStringLiteral("Options/LostChanges");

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

// Writes `paths` under `key` of `settings`, or removes the key when there are none.
void writePaths(QSettings& settings, const QString& key, const QStringList& paths) {
    if (paths.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, paths);
}

// What `settings` remembers.
Remembered rememberedIn(const QSettings& settings) {
    return {settings.value(copiesKey).toStringList(), settings.value(lostKey).toStringList()};
}

// Changes what is remembered with `change` while no other copy of the program changes it.
template <typename Change> void changeRemembered(Change change) {
    const QString ini = store().fileName();
    QDir().mkpath(QFileInfo(ini).absolutePath());
    QLockFile lock(ini + QStringLiteral(".rescued.lock"));
    // Without the lock the change is made all the same, rather than lost.
    waitForLock(lock);
    QSettings settings = store();
    Remembered remembered = rememberedIn(settings);
    change(remembered);
    writePaths(settings, copiesKey, remembered.copies);
    writePaths(settings, lostKey, remembered.lost);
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
    changeRemembered([&path](Remembered& remembered) { remembered.copies << path; });
}

void rememberLost(const QString& path) {
    changeRemembered([&path](Remembered& remembered) { remembered.lost << path; });
}

Remembered remembered() {
    return rememberedIn(store());
}

void forget(const Remembered& told) {
    changeRemembered([&told](Remembered& remembered) {
        for (const QString& path : told.copies)
            remembered.copies.removeOne(path);
        for (const QString& path : told.lost)
            remembered.lost.removeOne(path);
    });
}

} // namespace excel::rescue
