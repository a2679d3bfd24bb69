#include "excel/default_path.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace excel::defaults {

namespace {
const QString application = QStringLiteral("TonarkaTabulky");
const QString key = QStringLiteral("Options/DefaultFilePath");

// The path in force in this process and the one in the per-user store, read once.
struct Remembered {
    bool loaded = false;
    bool writeQueued = false;
    QString stored;
    QString current;
};

Remembered& remembered() {
    static Remembered value;
    return value;
}

// The remembered path, read from the store the first time.
Remembered& loaded() {
    Remembered& path = remembered();
    if (!path.loaded) {
        const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
        path.stored =
            store.value(key, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
        path.current = path.stored;
        path.loaded = true;
    }
    return path;
}

// Writes the path in force to the store when it differs from the stored one.
void writeBack() {
    Remembered& path = remembered();
    path.writeQueued = false;
    if (path.current == path.stored)
        return;
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(key, path.current);
    path.stored = path.current;
}
} // namespace

QString filePath() {
    return loaded().current;
}

void setFilePath(const QString& path) {
    Remembered& remembered = loaded();
    remembered.current = path;
    if (!QCoreApplication::instance()) {
        writeBack();
        return;
    }
    if (!remembered.writeQueued) {
        qAddPostRoutine(writeBack);
        remembered.writeQueued = true;
    }
}

} // namespace excel::defaults
