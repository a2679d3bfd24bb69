#pragma once

#include <QString>

// Staff heights of tone names.
class clsNoty {
public:
    // Where the note `Nota` stands on the staff: its accidental ("k" sharp, "b" flat, "" natural) and its
    // height in twips above "c," ("cis1," gives "k420"); empty when the name cannot be read. Tells the user
    // about every character it does not expect.
    QString UrciPolohuNoty(const QString& Nota) const;
};
