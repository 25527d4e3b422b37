#pragma once
// A polish of the catalog: its kind and its colour identifier, the "_ColorID" of its
// material. Only polishes marked showable appear on the collection boards.
#include "engine/core/ContentReader.h"
#include "game/data/ContentWrites.h"
#include "game/data/EPaintType.h"
#include "game/data/HomeItemSO.h"

namespace Game {

class PaintHomeItemSO : public HomeItemSO {
public:
    using HomeItemSO::HomeItemSO;

    bool Showable() const { return s; }
    void SetShowable(bool value) { s = value; }
    EPaintType PaintType() const { return paintType; }
    void SetPaintType(EPaintType value) { paintType = value; }
    float ColorID() const { return colorID; }
    void SetColorID(float value) { colorID = value; }

    static PaintHomeItemSO Read(const Engine::ContentNode& node);
    ContentJson ToJson() const;

private:
    bool s = false;
    EPaintType paintType = EPaintType::Glossy;
    float colorID = 0;
};

}  // namespace Game
