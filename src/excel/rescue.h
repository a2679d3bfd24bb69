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

// Remembers, in the component's per-user store, that a workbook's changes were saved to `path`.
void remember(const QString& path);
// The paths remembered and not yet forgotten, oldest first.
QStringList remembered();
// Forgets the remembered `paths`; paths remembered since they were read stay remembered.
void forget(const QStringList& paths);

} // namespace excel::rescue
