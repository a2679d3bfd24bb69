#pragma once

#include <QString>

// The notice shown before the mail program starts, and the mail link handed to it.
namespace mail {
QString notice();
QString link();
} // namespace mail
