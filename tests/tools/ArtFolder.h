#pragma once
// A scratch art folder for one test: write manifests and SVGs into it, bake it into its
// own content and cache folders, and have it all removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/bake/Baker.h"
#include "tools/bake/Files.h"

namespace Testing {

class ArtFolder {
public:
    ArtFolder() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("glamoria-art-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "art");
    }
    ~ArtFolder() { std::filesystem::remove_all(root_); }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / "art" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::filesystem::path Art() const { return root_ / "art"; }
    std::filesystem::path Content(const std::string& name = "content") const {
        return root_ / name;
    }

    Tools::Bake::BakeOptions Options(const std::string& name = "content") const {
        Tools::Bake::BakeOptions o;
        o.artRoot = Art();
        o.outDir = root_ / name;
        o.cacheDir = root_ / (name + "-cache");
        o.threads = 2;
        return o;
    }
    Tools::Bake::BakeReport Bake(const std::string& name = "content") const {
        return Tools::Bake::Bake(Options(name));
    }

private:
    std::filesystem::path root_;
};

// A square SVG filled with one colour, with an optional inset so trimming has work.
inline std::string SquareSvg(const std::string& color, int size = 32, int inset = 0) {
    const std::string s = std::to_string(size), w = std::to_string(size - 2 * inset);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s +
           "\" viewBox=\"0 0 " + s + " " + s + "\"><rect x=\"" + std::to_string(inset) + "\" y=\"" +
           std::to_string(inset) + "\" width=\"" + w + "\" height=\"" + w + "\" fill=\"" + color +
           "\"/></svg>";
}

}  // namespace Testing
