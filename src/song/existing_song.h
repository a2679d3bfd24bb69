#pragma once

#include <QString>

// Asks whether an existing song of that path may be deleted, and deletes it while the user says Yes; true
// when the file is still there afterwards (the user kept it, or it cannot be deleted).
bool FileExists(const QString& soubor);
