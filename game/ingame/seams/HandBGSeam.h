#pragma once
// What the hand set asks of the skin picture behind its nails (HandBG): show one skin
// colour. HandBG derives from this.
#include "framework/events/MessengerBehaviour.h"
#include "game/data/HandBGInfor.h"

namespace Game {

class HandBGSeam : public MessengerBehaviour {
public:
    // The whole picture and the part pictures of that skin colour.
    virtual void ChangrSprite(const HandBGInfor& infor) = 0;
};

}  // namespace Game
