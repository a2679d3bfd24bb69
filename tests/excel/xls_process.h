#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// How an open or a save in a process of its own ended.
enum class Ending { Done, Failure1004, OtherFailure, Crash, NameTaken };

struct Called {
    Ending ending;
    // The failure's description.
    QString description;
};

// The user, primary group and supplementary groups a process runs as, by name.
struct Account {
    QString user;
    QString group;
    QStringList groups;
};

// Starts the xls_call program in `process` with `arguments` (as its usage says), as `account` when one is
// given.
void startXls(QProcess& process, const QStringList& arguments, const Account* account = nullptr);
// Opens or saves a workbook in a fresh process of the xls_call program (its arguments as its usage says),
// as `account` when one is given, and tells how it ended.
Called callXls(const QStringList& arguments, const Account* account = nullptr);
