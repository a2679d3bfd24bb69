#pragma once

#include "forms/picture.h"

#include <QSize>

// The hidden picture pools of the main window; buttons copy their faces from them at run time.
enum class Pool {
    KnoflikVol,
    KnofCerv,
    KnofTlakSvetly,
    KnofTlakTmavy,
    KnofTahSvetly,
    KnofTahTmavy,
    KnofHnedy,
    KnofSvetleHnedy,
    BaVol,
    BaVolC,
    BaVolMriz,
    BaTlak1,
    BaTlakC,
    BaTlakMriz,
    BaTah1,
    BaTahC,
    BaTahMriz,
    BaCerv1,
    BaCerv2,
    BaStiskC,
    BaStiskMriz,
};

// The face at `index` of a hidden pool, named like "imgKnofTlakTmavy(1)": the treble pools hold the light
// face at 0 and the dark (black-key) face at 1, the bass pools one face at 0. Another index throws
// Failure 340.
Picture poolPicture(Pool pool, int index);

// The program's bitmap resource `id`, named like "bitmap 131": 102 a treble button pressed from the entry
// staff, 122 the staff page's flat, 123 the current column's filled red head, 124 a hollow black head,
// 131 and 132 the key-signature sharp and flat, 133 the natural. Another id throws Failure 326.
Picture bitmap(int id);

// The design pictures of the entry staff and the staff page.
Picture notePicture();       // red note head: imgNota, picNota
Picture sharpPicture();      // red sharp: imgKrizek, picKrizek
Picture flatPicture();       // red flat: imgBecko, picBecko
Picture naturalPicture();    // black natural: picOdrazka
Picture trebleClefPicture(); // imgHousKlic

// Control sizes in twips that the pictures are drawn for. A note or sign sits on its line or space when its
// control has this size and stands at the Top the staves give it: the head's centre, the flat's bowl and the
// sharp's and natural's middle lie that many twips below the control's Top.
namespace pictureSize {
inline constexpr QSize trebleButton{600, 570}; // imgDiskant, imgDiskantPom, imgKnof* pools, bitmap 102
inline constexpr QSize bassButton{240, 240};   // ImgBas, imgBa* pools
inline constexpr QSize entryNote{135, 110};    // imgNota 0..4, picNota: head centre 40 below the Top
inline constexpr QSize pageNote{120, 90};      // imgNota 5..84 (bitmaps 123, 124): head centre 37 below
inline constexpr QSize flat{90, 255};    // imgBecko, picBecko, picBeckoStup, bitmaps 122 and 132: 180 below
inline constexpr QSize sharp{90, 300};   // imgKrizek, picKrizek: 143 below; picKrizekStup (bitmap 131): 150
inline constexpr QSize natural{90, 300}; // picOdrazka (design and bitmap 133): 150 below
inline constexpr QSize trebleClef{255, 690}; // imgHousKlic: the curl's centre on the g1 line, 435 below
} // namespace pictureSize
