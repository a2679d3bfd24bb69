#pragma once

#include <QString>

// Tells the user that bass `name` has no entry in varimon.xml or that the file could not be read.
void msgNoSuchBass(const QString& name);
