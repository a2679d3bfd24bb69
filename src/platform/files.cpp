#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool FldExist(const QString& cesta) {
    const QString current = QDir::currentPath();
    if (!QDir::setCurrent(cesta))
        return false;
    QDir::setCurrent(current);
    return true;
}

bool fileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

bool makeFolder(const QString& path) {
    return QDir().mkdir(path);
}

bool deleteFile(const QString& path) {
    return QFile::remove(path);
}

QString nearestFolder(const QString& path) {
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo(folder).isDir() && !QDir(folder).isRoot())
        folder = QFileInfo(folder).path();
    return folder;
}
