#pragma once

#include <QString>

class Form1;

// The push and pull commands beside the buttons and beside the entry staff: each writes the entered grip
// into the current row, moves on and previews the grip already recorded in the next row.
class GripCommands {
public:
    explicit GripCommands(Form1& form);

    // "> Tlak" / "< Tah" beside the buttons: the grip entered on the buttons as push / pull.
    void cmdTlak_Click();
    void cmdTah_Click();
    // "> Tlak" / "< Tah" beside the entry staff: the grip entered on the staff as push / pull.
    void cmdTlakNoty_Click();
    void cmdTahNoty_Click();

    // Writes the grip entered on the buttons, previews the next row and advances the staff page.
    void ZapisHmatZKnofliku();
    // Writes the grip entered on the entry staff with direction `smer` and previews the next row; the
    // staff page stays where it is.
    void ZapisHmatZNot(const QString& smer);

private:
    // Shows the grip recorded in the new current row in its direction and colours the two
    // recorded-direction commands; a row without a direction shows nothing. False when the song cannot be
    // reached (the user has been told).
    bool ukazDalsiHmat();

    Form1& f;
};
