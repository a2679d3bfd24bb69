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

namespace {

// Changes the remembered paths with `change`.
template <typename Change> void changeRemembered(Change change) {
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
