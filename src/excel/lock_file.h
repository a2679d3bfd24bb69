#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace excel {

// Who marks a workbook in use, as its lock file says.
struct LockHolder {
    // The name an office program shows for the holder: the user's full name, else the login name.
    QString user;
    // When the workbook was marked, as written ("dd.mm.yyyy hh:mm").
    QString time;
    // Written by this program for this user on this host and held by no running copy of it: one left by a
    // copy that was killed.
    bool ours = false;
};

// Marks a workbook file in use the way office programs on this desktop do: the lock file
// ".~lock.<file name>#" beside the file at the end of its links, one line
// ",<user>,<host>,<dd.mm.yyyy hh:mm>,<home folder URL>;". The copy of the program that marks it keeps an
// advisory lock on the lock file for as long as it has the workbook open, so another copy (or another
// component of this one) finds the workbook in use. A lock that another program or a running copy holds is
// left alone, whatever it says; one that no running program holds and that holds a line of ours or none of
// the lock's form (left by a copy that was killed) is taken over.
class LockFile {
public:
    explicit LockFile(const QString& workbookPath);
    // Removes the lock file, wherever its folder has been moved, while it still holds the line written here.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // The lock file this object marked the workbook with (or found held by another program).
    const QString& path() const { return path_; }
    // True while this object marks the workbook in use.
    bool marks() const { return file_ >= 0; }
    // The lock file that marks that workbook in use.
    static QString pathFor(const QString& workbookPath);
    // Who holds the workbook's lock file; none when it has none, or when no running program holds it and its
    // line is not of the lock's form. A lock file that may not be read, or that a running program holds
    // without a line of the lock's form, is held by its owner since its last change.
    static std::optional<LockHolder> holder(const QString& workbookPath);

private:
    QString path_;
    // The lock file's name in its folder.
    QByteArray name_;
    // The lock file's folder, kept open so that the lock is found wherever the folder is moved; -1 while this
    // object does not mark the workbook.
    int folder_ = -1;
    // The lock file, open and advisory-locked for as long as this object marks the workbook; -1 while it does
    // not.
    int file_ = -1;
    // The line written into the lock file; empty when another program holds it.
    QByteArray line_;
};

} // namespace excel
