#pragma once

#include <QString>

// Tells the user that the tone name `tone` of the song names no tone of the instrument.
void msgToneNotFound(const QString& tone);
// Tells the user that a staff height came with a sign prefix other than "b" or "k".
void msgUnknownSemitone();
// Tells the user that a note on the entry staff reads as no note name and will not be used.
void msgInvalidStaffNote();
