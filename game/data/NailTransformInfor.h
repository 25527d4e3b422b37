#pragma once
// A pose of the whole hand or foot that brings one nail into view: a rotation about the
// view axis (degrees), a position (world, or anchored for the five-nail overview) and a
// uniform scale.
#include "engine/core/ContentReader.h"

namespace Game {

class NailTransformInfor {
public:
    NailTransformInfor() = default;
    NailTransformInfor(float rotationZ, float x, float y, float scale)
        : rotationZ(rotationZ), x(x), y(y), scale(scale) {}

    float RotationZ() const { return rotationZ; }
    void SetRotationZ(float value) { rotationZ = value; }
    float X() const { return x; }
    void SetX(float value) { x = value; }
    float Y() const { return y; }
    void SetY(float value) { y = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    static NailTransformInfor Read(const Engine::ContentNode& node);

private:
    float rotationZ = 0;
    float x = 0;
    float y = 0;
    float scale = 1;
};

}  // namespace Game
