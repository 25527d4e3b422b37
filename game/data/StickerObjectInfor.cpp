/*
 * Turns a placement into JSON and back through the same three keys. The spelling
 * "localPositonValue" is part of the data format, so Read and ToJson must change together.
 */
#include "game/data/StickerObjectInfor.h"

#include "game/data/ContentReads.h"

namespace Game {

StickerObjectInfor StickerObjectInfor::Read(const Engine::ContentNode& node) {
    return {node["localRotateValue"].Float(), ReadVector2(node["localPositonValue"]),
            ReadVector2(node["localScaleValue"])};
}

ContentJson StickerObjectInfor::ToJson() const {
    ContentJson json = ContentJson::object();
    json["localRotateValue"] = JsonFloat(localRotateValue);
    json["localPositonValue"] = JsonVector2(localPositonValue);
    json["localScaleValue"] = JsonVector2(localScaleValue);
    return json;
}

}  // namespace Game
