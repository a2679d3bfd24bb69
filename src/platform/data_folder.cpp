/*
 * Finds the data folder: a folder set by setDataFolder wins, else the executable's folder when it
 * holds either marker XML file, else the build-time install folder.
 */
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString overridden;
}

QString dataFolder() {
    if (!overridden.isEmpty())
        return overridden;
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(beside + QStringLiteral("/konverze.xml")) ||
        QFileInfo::exists(beside + QStringLiteral("/varimon.xml")))
        return beside;
    return QStringLiteral(TONARKA_DATA_INSTALL_DIR);
}

QString dataFile(const QString& name) {
    // QDir::filePath returns `name` unchanged when it is already absolute.
    return QDir(dataFolder()).filePath(name);
}

void setDataFolder(const QString& folder) {
    overridden = folder;
}
