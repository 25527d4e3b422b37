#pragma once
// Takes pictures of the scene: the chosen cameras render, in depth order, into an
// offscreen target of the set size at the end of the frame in which Capture was asked
// for; the picture is written as a PNG into the data folder's pictures folder, and then
// `pictureWritten` tells the full path. A capture that fails (no camera, a bad name, a
// write that does not happen) is logged as an error and reported to nobody.
//
// File names come from a pattern: "{time}" becomes the local date and time
// (20250131-142501), "{n}" the smallest number from 1 that makes the name new. A name
// that is taken already gets "_2", "_3"... before its extension, so no picture is ever
// written over another.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace Engine {

class Camera;

struct WrittenPicture {
    std::string path;
    int width = 0;
    int height = 0;
};

class ScreenCapture : public Component {
public:
    static constexpr const char* kDefaultNamePattern = "Glamoria_{time}.png";
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    // The cameras in the picture (each rendered whether or not it is switched on, so a
    // camera kept only for pictures may be off); none set: the main camera.
    void SetCameras(const std::vector<Camera*>& cameras);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    const std::string& NamePattern() const { return namePattern_; }
    void SetNamePattern(std::string pattern) { namePattern_ = std::move(pattern); }

    // One picture, taken at the end of this frame. Needs an active object.
    void Capture();

    Signal<const WrittenPicture&> pictureWritten;

private:
    Routine IECapture();
    void TakePicture();
    std::vector<Camera*> ChosenCameras() const;

    std::vector<Ref<Camera>> cameras_;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::string namePattern_ = kDefaultNamePattern;
};

}  // namespace Engine
