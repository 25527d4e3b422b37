/*
 * Renders chosen cameras offscreen and saves the result as a PNG. Capture starts a coroutine that
 * waits for the end of the frame and then calls TakePicture, which renders, encodes, picks a free
 * name, writes the file and raises the signal. Each step that fails logs an error and ends the
 * attempt, so listeners hear only of files that were written.
 */
#include "engine/capture/ScreenCapture.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "engine/capture/PictureName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTarget.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/WholeFile.h"

namespace Engine {

namespace {
std::tm LocalTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
}  // namespace

void ScreenCapture::SetCameras(const std::vector<Camera*>& cameras) {
    cameras_.assign(cameras.begin(), cameras.end());
}

void ScreenCapture::SetSize(int width, int height) {
    // A size of zero or less becomes 1, so the render target always has at least one pixel.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void ScreenCapture::Capture() {
    if (!gameObject().ActiveInHierarchy()) {
        Log::Error("ScreenCapture on '{}': cannot take a picture from an inactive object",
                   gameObject().Name());
        return;
    }
    StartCoroutine(IECapture());
}

Routine ScreenCapture::IECapture() {
    co_await WaitForEndOfFrame{};
    TakePicture();
}

std::vector<Camera*> ScreenCapture::ChosenCameras() const {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) cameras.push_back(camera.Get());
    }
    // The main camera stands in only when no cameras were set. If some were set but none is left,
    // the result is empty and TakePicture reports it.
    if (cameras_.empty()) {
        if (Camera* main = Camera::Main()) cameras.push_back(main);
    }
    return cameras;
}

void ScreenCapture::TakePicture() {
    const std::vector<Camera*> cameras = ChosenCameras();
    if (cameras.empty()) {
        Log::Error("ScreenCapture on '{}': no camera to take a picture with", gameObject().Name());
        return;
    }
    RenderTarget target(width_, height_, "Capture");
    World::Current().Service<RenderService>().RenderCameras(cameras, target);
    const std::vector<std::uint8_t> png = EncodePng(target.color());
    if (png.empty()) {
        Log::Error("ScreenCapture: the picture could not be encoded as PNG");
        return;
    }
    const std::filesystem::path folder = DataFolder::PicturesPath();
    // The name is chosen right before writing, so a second capture in the same second finds the
    // first file on disk and takes the "_2" name.
    const PictureNameResult name = FreePictureName(namePattern_, folder, LocalTimeNow());
    if (name.name.empty()) {
        Log::Error("ScreenCapture: {}", name.error);
        return;
    }
    const std::filesystem::path path = folder / name.name;
    const WriteResult written = WholeFile::Write(path, png);
    if (!written.Ok()) {
        Log::Error("ScreenCapture: {}", written.Error());
        return;
    }
    pictureWritten.Raise({path.string(), width_, height_});
}

}  // namespace Engine
