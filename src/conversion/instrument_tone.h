#pragma once

#include <QString>

// The converted tone name `ton` as it stands when it is a tone of the instrument, else
// "Nepřekonvertováno!".
QString tonNastroje(const QString& ton);
