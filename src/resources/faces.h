#pragma once

#include "forms/picture.h"
#include "resources/artwork.h"

namespace artwork {

// The face at `index` (0 light, 1 dark) of a treble pool; null for a bass pool or another index.
Picture trebleFace(Pool pool, int index);

// The one face of a bass pool; null for a treble pool.
Picture bassFace(Pool pool);

// Bitmap 102: the red face of a treble button pressed from the entry staff.
Picture staffPressedFace();

// A notation bitmap (122, 123, 124, 131, 132, 133); null for another id.
Picture notationBitmap(int id);

} // namespace artwork
