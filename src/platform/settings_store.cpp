/*
 * Reads and writes text settings in a per-user INI store named by `application`, each value under
 * the key "section/key".
 */
#include "platform/settings_store.h"

#include <QSettings>

namespace {
const QString application = QStringLiteral("Varimon12");
}

namespace settings {

QString get(const QString& section, const QString& key, const QString& defaultValue) {
    // A fresh QSettings on each call, so every read sees what the last save wrote.
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    return store.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void save(const QString& section, const QString& key, const QString& value) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.setValue(section + QLatin1Char('/') + key, value);
    // sync writes the file now and does not wait until the store is destroyed.
    store.sync();
}

} // namespace settings
