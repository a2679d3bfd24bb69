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
    for (int i = 0; i <= 24; ++i) {
        Label& label = f.lblCisKnofl(i);
        label.setCaption(loadResString(101 + i));
        label.setTop(i <= 12 ? 7440 - 600 * i : 6840 - 600 * (i - 13));
    }
}

void KeyboardLayout::ZobrazCislovani(bool shown) {
    for (const auto& [i, label] : f.lblCisKnofl)
        label->setVisible(shown);
}
