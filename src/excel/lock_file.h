#pragma once

#include <QString>

namespace excel {

// Marks a workbook file in use the way office programs on this desktop do: the lock file
// ".~lock.<file name>#" beside it, one line ",<user>,<host>,<dd.mm.yyyy hh:mm>,<home folder URL>;". A lock
// that another program holds is left alone; one of ours left by a run that was killed is replaced.
class LockFile {
public:
    explicit LockFile(const QString& workbookPath);
    // Removes the lock file when it is ours.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    const QString& workbookPath() const { return workbookPath_; }
    // The lock file that marks that workbook in use.
    static QString pathFor(const QString& workbookPath);

private:
    QString workbookPath_;
    bool held_ = false;
};

} // namespace excel
