// glamoria-bake: bakes the art of assets/art into the build's content folder, or renders
// contact sheets of a bake for review.
//   glamoria-bake bake --art DIR --out DIR --cache DIR [--threads N]
//   glamoria-bake contact-sheet --content DIR --out DIR [--font FILE]
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "tools/bake/Baker.h"
#include "tools/bake/ContactSheet.h"

namespace {

constexpr const char* kUsage =
    "usage: glamoria-bake bake --art DIR --out DIR --cache DIR [--threads N]\n"
    "       glamoria-bake contact-sheet --content DIR --out DIR [--font FILE]\n";

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

// Reads name and value pairs after the command, so "--threads 4" becomes options["threads"] = "4".
// A repeated option keeps its last value. Names are not compared with a known list, so a misspelt
// optional one has no effect.
std::map<std::string, std::string> ParseOptions(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (!key.starts_with("--")) throw std::invalid_argument("unexpected argument " + key);
        options[key.substr(2)] = argv[i + 1];
    }
    // The program name, the command and complete pairs make argc even. The loop stops before a
    // lone last argument, and the odd count reveals it.
    if (argc % 2 != 0) throw std::invalid_argument("an option is missing its value");
    return options;
}

// Checks presence only; an empty value is returned as it is.
std::string Require(const std::map<std::string, std::string>& options, const std::string& key) {
    const auto it = options.find(key);
    if (it == options.end()) throw std::invalid_argument("--" + key + " is required");
    return it->second;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Copied before the try block so that the handler can name the command in its message.
    const std::string command = argv[1];
    try {
        // Options are parsed before the command is recognised, so malformed options exit with 1
        // even for an unknown command, which otherwise prints the usage and exits with 2.
        const auto options = ParseOptions(argc, argv);
        if (command == "bake") {
            Tools::Bake::BakeOptions bake;
            bake.artRoot = Require(options, "art");
            bake.outDir = Require(options, "out");
            bake.cacheDir = Require(options, "cache");
            // Without the option, BakeOptions keeps its own default. std::stoi throws on text that
            // does not start with a number, and the handler below reports it.
            if (options.contains("threads")) bake.threads = std::stoi(options.at("threads"));
            const auto r = Tools::Bake::Bake(bake);
            std::printf(
                "bake: %d pictures (%d drawn, %d from the cache), %d textures (%d written, %d "
                "atlas pages), %d stale files removed, %.2f s\n",
                r.pictures, r.rendered, r.reused, r.textures, r.texturesWritten, r.atlasPages,
                r.removed, r.seconds);
            return 0;
        }
        if (command == "contact-sheet") {
            Tools::Bake::ContactSheetOptions sheet;
            sheet.contentDir = Require(options, "content");
            sheet.outDir = Require(options, "out");
            sheet.fontFile = options.contains("font") ? options.at("font") : kDefaultFont;
            const int pages = Tools::Bake::RenderContactSheets(sheet);
            std::printf("contact-sheet: %d pages in %s\n", pages, sheet.outDir.c_str());
            return 0;
        }
        std::fputs(kUsage, stderr);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glamoria-bake %s: %s\n", command.c_str(), e.what());
        return 1;
    }
}
