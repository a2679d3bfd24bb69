#include "excel/rescue.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace excel::rescue {

namespace {

const QString application = QStringLiteral("TonarkaTabulky");
const QString key = QStringLiteral("Options/RescuedFiles");

QSettings store() {
    return {QSettings::IniFormat, QSettings::UserScope, application, application};
}

} // namespace

QString freePath(const QString& folder, const QString& fileName) {
    const QString stem = QFileInfo(fileName).completeBaseName();
    const QDir dir(folder);
    for (int copy = 1;; ++copy) {
        const QString number = copy == 1 ? QString() : QLatin1Char(' ') + QString::number(copy);
        const QString path =
            dir.filePath(stem + QStringLiteral(" (neuložené změny") + number + QStringLiteral(").xls"));
        // A dangling link is a name in use too.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

void remember(const QString& path) {
    QSettings settings = store();
    settings.setValue(key, settings.value(key).toStringList() << path);
    settings.sync();
}

QStringList takeRemembered() {
    QSettings settings = store();
    const QStringList paths = settings.value(key).toStringList();
    if (!paths.isEmpty()) {
        settings.remove(key);
        settings.sync();
    }
    return paths;
}

} // namespace excel::rescue
