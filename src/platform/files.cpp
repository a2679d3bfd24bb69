#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace {

// The most links followed for one path, as many as the system follows.
constexpr int maxLinks = 40;
// The longest file name where the folder does not say: the system's usual limit.
constexpr long usualNameMax = 255;

// The real place of an existing file or folder `path` (no links, no "." or ".."), empty when there is none.
QByteArray realPath(const QByteArray& path) {
    char* real = ::realpath(path.isEmpty() ? "/" : path.constData(), nullptr);
    if (!real)
        return {};
    QByteArray result(real);
    std::free(real);
    return result;
}

} // namespace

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

std::optional<QString> reachableEnd(const QString& path) {
    QByteArray current = QFile::encodeName(
        path.startsWith(QLatin1Char('/')) ? path : QDir::currentPath() + QLatin1Char('/') + path);
    for (int links = 0; links <= maxLinks; ++links) {
        if (const QByteArray real = realPath(current); !real.isEmpty())
            return QFile::decodeName(real);
        // The end does not exist: the folder's real place, then the name in it, which may be a link.
        const qsizetype slash = current.lastIndexOf('/');
        QByteArray folder = realPath(current.left(slash));
        if (folder.isEmpty())
            return std::nullopt;
        if (folder == "/")
            folder.clear();
        const QByteArray place = folder + '/' + current.mid(slash + 1);
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(place.constData(), target.data(), target.size());
        if (length < 0)
            return QFile::decodeName(place);
        current = QByteArray(target.data(), length);
        if (!current.startsWith('/'))
            current.prepend(folder + '/');
    }
    return std::nullopt;
}

QString endOfLinks(const QString& path) {
    return reachableEnd(path).value_or(path);
}

qsizetype longestName(const QString& folder) {
    const long nameMax = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return nameMax > 0 ? nameMax : usualNameMax;
}

QByteArray leftOnCharacter(const QByteArray& text, qsizetype length) {
    length = std::clamp<qsizetype>(length, 0, text.size());
    // The bytes 10xxxxxx continue a UTF-8 character: the cut goes before the character they belong to.
    while (length > 0 && length < text.size() && (static_cast<uchar>(text[length]) & 0xc0) == 0x80)
        --length;
    return text.left(length);
}
