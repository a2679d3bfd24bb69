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
    // Written by this program for this user on this host (also one left by a run that was killed).
    bool ours = false;
};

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
    // Who holds the workbook's lock file; none when it has none or its line is not of the lock's form.
    static std::optional<LockHolder> holder(const QString& workbookPath);

private:
    QString path_;
    // The line written into the lock file; empty when another program holds it.
    QByteArray line_;
};

} // namespace excel
