#include "excel/rescue.h"

#include "platform/files.h"

#include <QDir>
#include <QFile>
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

QString copyPath(const QString& folder, const QString& fileName, int copy) {
    const QString number = copy == 1 ? QString() : QLatin1Char(' ') + QString::number(copy);
    const QByteArray tail =
        QFile::encodeName(QStringLiteral(" (neuložené změny") + number + QStringLiteral(").xls"));
    const QByteArray stem = QFile::encodeName(QFileInfo(fileName).completeBaseName());
    return QDir(folder).filePath(
        QFile::decodeName(leftOnCharacter(stem, longestName(folder) - tail.size()) + tail));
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
