#pragma once
// An image that shows nothing itself: where it is drawn, its sprite's alpha marks the
// canvas's mask buffer (the largest value wins where masks overlap). Graphics drawn after
// it on the same root canvas with a mask interaction show only inside the marked
// pixels (VisibleInsideMask) or only outside them (VisibleOutsideMask), softly along
// the picture's edge; the others ignore it. A hole that opens over a covering picture
// is an ImageMask with the cover after it, set to VisibleOutsideMask.
#include "engine/ui/Image.h"

namespace Engine {

class ImageMask : public Image {
public:
    ImageMask() { SetRaycastTarget(false); }

    bool WritesMask() const override { return true; }
};

}  // namespace Engine
