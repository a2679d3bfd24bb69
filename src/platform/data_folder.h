#pragma once

#include <QString>

// The folder of the program's data files: beside the executable, else the installed share folder.
QString dataFolder();
// The path of a data file of the program's folder.
QString dataFile(const QString& name);
// Points the data folder elsewhere (tests); an empty folder restores the lookup.
void setDataFolder(const QString& folder);
