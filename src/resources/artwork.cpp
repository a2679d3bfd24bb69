/*
 * Turns pool and bitmap lookups into pictures, throwing a Failure instead of ever returning a null
 * one.
 */
#include "resources/artwork.h"

#include "platform/failure.h"
#include "resources/faces.h"

Picture poolPicture(Pool pool, int index) {
    Picture picture = artwork::trebleFace(pool, index);
    // A bass pool has no treble face, so only index 0 falls back to its single face; index 1 of a
    // bass pool stays null and throws.
    if (picture.isNull() && index == 0)
        picture = artwork::bassFace(pool);
    if (picture.isNull())
        throw Failure(Failure::NoSuchElement, QStringLiteral("poolPicture"));
    return picture;
}

Picture bitmap(int id) {
    const Picture picture = id == 102 ? artwork::staffPressedFace() : artwork::notationBitmap(id);
    if (picture.isNull())
        throw Failure(326, QStringLiteral("LoadResPicture"));
    return picture;
}
