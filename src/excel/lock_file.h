#pragma once

#include <QByteArray>
#include <QString>

namespace excel {

// Marks a workbook file in use the way office programs on this desktop do: the lock file
// ".~lock.<file name>#" beside the file at the end of its links, one line
// ",<user>,<host>,<dd.mm.yyyy hh:mm>,<home folder URL>;". A lock that another program holds is left alone;
// one of ours left by a run that was killed is replaced.
class LockFile {
public:
    explicit LockFile(const QString& workbookPath);
    // Removes the lock file while it still holds the line written here.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // The lock file this object marked the workbook with (or found held by another program).
    const QString& path() const { return path_; }
    // The lock file that marks that workbook in use.
    static QString pathFor(const QString& workbookPath);

private:
    QString path_;
    // The line written into the lock file; empty when another program holds it.
    QByteArray line_;
};

} // namespace excel
