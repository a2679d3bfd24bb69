#pragma once

#include "platform/failure.h"

#include <QString>

namespace excel {

// The name the component's failures carry as their source.
inline QString failureSource() {
    return QStringLiteral("Tonarka Tabulky");
}

} // namespace excel
