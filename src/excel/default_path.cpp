#include "excel/default_path.h"

#include <QSettings>
#include <QStandardPaths>

namespace excel::defaults {

namespace {
const QString application = QStringLiteral("TonarkaTabulky");
const QString key = QStringLiteral("Options/DefaultFilePath");
} // namespace

QString filePath() {
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(key, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).toString();
}

void setFilePath(const QString& path) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(key, path);
    store.sync();
}

} // namespace excel::defaults
