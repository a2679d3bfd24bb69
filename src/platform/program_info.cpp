/*
 * Each function returns a fixed text literal; none reads settings or the environment.
 */
#include "platform/program_info.h"

namespace program {

QString title() {
    return QStringLiteral("Tonarka");
}

QString contactText() {
    return QStringLiteral("Tonarka, podpora@tonarka.cz");
}

QString mailAddress() {
    return QStringLiteral("podpora@tonarka.cz");
}

} // namespace program
