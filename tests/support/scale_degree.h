#pragma once

#include <QList>
#include <QString>
#include <optional>

// A key column of konverze.xml: the key text, its element name and the pitch class of its tonic (c = 0).
struct KeyColumn {
    QString key;
    QString element;
    int tonic;
};

// The fifteen major keys in the order of the key lists.
extern const QList<KeyColumn> keyColumns;

// The pitch of a written name in semitones above "c,": lower-case letters with an optional octave digit,
// or a capitalised letter for the octave below "c,". Nothing for text that names no pitch.
std::optional<int> pitchOf(const QString& name);

// The scale degree (0 = tonic) of `pitch` in a key whose tonic has pitch class `tonic`; nothing when the
// pitch lies outside the key.
std::optional<int> degreeOf(int pitch, int tonic);

// The scale degree of tone name `name` in `key` ("G dur"); nothing for a name outside the key.
std::optional<int> degreeIn(const QString& name, const QString& key);
