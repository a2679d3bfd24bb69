#pragma once

class Form1;

// The staff page: sixteen consecutive grips of the song, each in a small staff of its own with its syllable
// below, the current grip's column marked in red.
class StaffPage {
public:
    explicit StaffPage(Form1& form) : f(form) {}

    // Draws the page with the current row in column 1 and marks that column; the cursor ends in column B
    // of the current row. Failures of the song reach the caller.
    void ZobrazStrankuNot();
    // Draws the grip of the page's row `sloupec` - 1 into column `sloupec`; false when the page ends here.
    // Tells the user about every failure and then gives false.
    bool ZobrazHmatVNotach(int sloupec);
    // Moves the red mark to the current grip, or draws a new page when the grip is not on this one.
    void OznacAktualniHmat();
    // Hides every note head, flat and sharp of the page.
    void SkryjNoty();
    // Clears the syllables under the page.
    void SmazSlabiky();

private:
    // Colours column `sloupec` as the current one and every other column in the ordinary colour.
    void markColumn(int sloupec);
    // Draws the tones of one column, reading them below the selection; false when the page ends here.
    bool drawColumn(int sloupec);

    Form1& f;
};
