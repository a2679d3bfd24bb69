#pragma once

#include <QString>
#include <QStringList>

// Copies that keep a workbook's changes when its own file cannot take them and no one can be asked where
// they should go (the session ends), and the component's memory of them until the program tells the user.
namespace excel::rescue {

// The path in `folder` of the `copy`th copy (from 1) of the workbook file `fileName`:
// "Polka (neuložené změny).xls", then "Polka (neuložené změny 2).xls", ...; the part from `fileName` is
// shortened on a character boundary where the name would be longer than the folder takes.
QString copyPath(const QString& folder, const QString& fileName, int copy);

// What the component remembers of earlier endings until the program tells the user: the copies that keep a
// workbook's changes, and the workbook files whose changes no folder took; each oldest first.
struct Remembered {
    QStringList copies;
    QStringList lost;

    bool isEmpty() const { return copies.isEmpty() && lost.isEmpty(); }
    bool operator==(const Remembered&) const = default;
};

// Remembers, in the component's per-user store, that a workbook's changes were saved to `path`.
void remember(const QString& path);
// Remembers that the changes of the workbook of the file `path` could be saved nowhere.
void rememberLost(const QString& path);
// What is remembered and not yet forgotten.
Remembered remembered();
// Forgets what `told` holds; what was remembered since it was read stays remembered.
void forget(const Remembered& told);

} // namespace excel::rescue
