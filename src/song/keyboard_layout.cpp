#include "song/keyboard_layout.h"

#include "resources/strings.h"
#include "song/form1.h"

void KeyboardLayout::RozmistiBasy() {
    const int firstLeft = f.ImgBas(1).left();
    for (int column = 1; column <= 6; ++column)
        for (int k = 1; k <= 20; ++k) {
            Image& bass = f.ImgBas(20 * (column - 1) + k);
            bass.setTop(1260 + 150 * (column - 1) + 300 * k);
            if (column > 1)
                bass.setLeft(firstLeft - 300 * (column - 1));
        }
}

void KeyboardLayout::OznacKnoflikyPismeny() {
    // Labels 13..24 carry the second column's scheme; 13..15 stand in the right column by design and
    // would cover labels 1..3 there, so the whole scheme goes into the left column.
    const int leftColumn = f.lblCisKnofl(16).left();
    for (int i = 0; i <= 24; ++i) {
        Label& label = f.lblCisKnofl(i);
        label.setCaption(loadResString(101 + i));
        if (i <= 12)
            label.setTop(7440 - 600 * i);
        else
            label.move(leftColumn, 6840 - 600 * (i - 13), label.width(), label.height());
    }
}

void KeyboardLayout::ZobrazCislovani(bool shown) {
    for (const auto& [i, label] : f.lblCisKnofl)
        label->setVisible(shown);
}
