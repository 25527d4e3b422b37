/*
 * Turns a command line into one run of a content command and an exit code. RunCommand reads the
 * leading folder options, finds the command in a table that also lists the options it accepts,
 * parses the remaining words against that list and calls the handler. Handlers that edit go
 * through one path: load the workspace, stop if anything failed to load, change the loaded
 * objects, then save the difference. Loading a workspace also sets the global content folder and
 * sprite library, so picture names and picture metadata can only be asked for afterwards. A
 * mistake in the words is thrown as UsageError from any depth and ends as exit code 2, while other
 * exceptions end as 1.
 */
#include "tools/content/Commands.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/PuppetJson.h"
#include "engine/core/ContentError.h"
#include "engine/core/ParseJson.h"
#include "engine/render/Png.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/storage/WholeFile.h"
#include "game/data/ContentCheck.h"
#include "tools/bake/Manifest.h"
#include "tools/content/ContentWorkspace.h"
#include "tools/content/DataTool.h"
#include "tools/content/LevelGenerator.h"
#include "tools/content/LevelPreview.h"

namespace Tools::Content {

namespace {

namespace fs = std::filesystem;

// A command line mistake.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words after the command: positional ones and --name value options.
class Arguments {
public:
    // Splits the words in one pass, and positional words and options may be mixed freely. For "3
    // --out a.png" the positional list is {"3"} and the options are {out: a.png}. An option
    // missing from `options` is refused here, so a handler can only ask for names its table entry
    // lists.
    Arguments(std::vector<std::string> words, const std::vector<std::string>& options) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string& word = words[i];
            // Only a double dash marks an option, so a negative number such as "-1" stays
            // positional.
            if (!word.starts_with("--")) {
                positional_.push_back(word);
                continue;
            }
            const std::string name = word.substr(2);
            if (std::find(options.begin(), options.end(), name) == options.end()) {
                throw UsageError("unknown option " + word);
            }
            // There are no bare flags: each option consumes the next word, whatever it looks like,
            // and an option at the end of the line is an error.
            if (i + 1 >= words.size()) throw UsageError(word + " needs a value");
            // The extra increment steps over the value so that the loop does not read it again as
            // a positional word. A repeated option keeps its last value.
            options_[name] = words[++i];
        }
    }

    std::size_t Count() const { return positional_.size(); }
    const std::string& At(std::size_t i) const {
        // A missing word becomes a usage error with exit code 2 instead of an out-of-range read,
        // so handlers may index without checking the count first.
        if (i >= positional_.size()) throw UsageError("missing argument");
        return positional_[i];
    }
    int IntAt(std::size_t i) const { return ToInt(At(i)); }
    std::optional<std::string> Option(const std::string& name) const {
        const auto it = options_.find(name);
        return it == options_.end() ? std::nullopt : std::optional(it->second);
    }
    // Both bounds are inclusive: (0, 1) accepts no argument or one, and (4, 4) exactly four.
    void ExpectCount(std::size_t low, std::size_t high) const {
        if (positional_.size() < low || positional_.size() > high) {
            throw UsageError("wrong number of arguments");
        }
    }

    static int ToInt(const std::string& text) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end pointer must be
        // checked too: "12x" yields 12 with the end at "x" and is refused. Empty text, a leading
        // space or plus sign, and values beyond the range of int are refused as well.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw UsageError("\"" + text + "\" is not a whole number");
        }
        return value;
    }

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
};

// What each handler gets besides its words. The streams are references owned by the caller of
// RunCommand, so a Context must not outlive that call.
struct Context {
    WorkspaceFolders folders;
    std::ostream& out;
    std::ostream& err;
};

// Loads the content for an editing command; none (after printing why) when some of
// it cannot be read.
std::optional<ContentWorkspace> Open(const Context& context) {
    // Built in place inside the optional, since the constructor does the loading and the same
    // object is then handed to the caller.
    std::optional<ContentWorkspace> workspace(std::in_place, context.folders);
    if (workspace->LoadProblems().Empty()) return workspace;
    // Saving from partly loaded content could write incomplete documents over good files, so one
    // problem is enough to refuse the whole edit.
    for (const std::string& line : workspace->LoadProblems().Lines()) context.err << line << "\n";
    context.err << "glamoria-content: the content has problems; nothing was changed\n";
    return std::nullopt;
}

// Last step of an edit. The count covers deleted files as well as written ones, and a run that
// changes nothing still succeeds with 0. A failed write throws out of Save and reaches RunCommand,
// where it becomes exit code 1.
int Finish(ContentWorkspace& workspace, const Context& context) {
    const int files = workspace.Save(context.out);
    context.out << (files == 0 ? std::string("nothing changed\n")
                               : fmt::format("{} file{} changed\n", files, files == 1 ? "" : "s"));
    return 0;
}

// Runs `edit` on the loaded content and writes back what it changed.
int Edit(const Context& context, const std::function<void(ContentWorkspace&)>& edit) {
    std::optional<ContentWorkspace> workspace = Open(context);
    if (!workspace) return 1;
    // If the edit throws, for instance because a map number does not exist, Finish is never
    // reached and the files stay as they were. Handlers rely on this when they check or parse
    // arguments inside their edit.
    edit(*workspace);
    return Finish(*workspace, context);
}

// The library's picture names that start with `prefix`, without the 2x variants.
std::vector<std::string> PicturesStartingWith(const std::string& prefix) {
    // Reads the global sprite library, which points at the chosen bake only once a
    // ContentWorkspace has been constructed; call this from inside an edit.
    std::vector<std::string> names;
    for (const std::string& name : Engine::SpriteLibrary::Names()) {
        // The "@2x" names are the same pictures at twice the size, so keeping them would list
        // those pictures twice.
        if (name.starts_with(prefix) && !name.ends_with("@2x")) names.push_back(name);
    }
    return names;
}

// Searches by identifier, not by position in the list, and the first match wins. The reference
// leads to the loaded object itself, so changes made through it are seen by Save.
Game::MapDataSO& MapNumbered(Game::AuthoredContent& content, int id) {
    for (const Game::MapDataPtr& map : content.maps->AllMap()) {
        if (map->ID() == id) return *map;
    }
    throw UsageError(fmt::format("there is no map {}", id));
}

// Board identifiers are looked up within one map, so the map number is needed as well. An unknown
// map is reported by MapNumbered before any board is compared.
Game::CollectionBoardDataSO& BoardNumbered(Game::AuthoredContent& content, int map, int id) {
    for (const Game::CollectionBoardPtr& board : MapNumbered(content, map).CollectionData()) {
        if (board->ID() == id) return *board;
    }
    throw UsageError(fmt::format("map {} has no board {}", map, id));
}

// The puppets are baked with the pictures, so they are checked in the bake the tool
// reads, as the game reads them.
void CheckBakedPuppets(const std::filesystem::path& art, Game::ContentProblems& problems) {
    for (const std::string_view resource : {Game::kMascotPuppetPath, Game::kGiftBoxPuppetPath}) {
        // The resource paths begin with "Art", but the bake folder already stands for that
        // directory, so the prefix is taken off before joining: "Art/a/b.json" is read from
        // "b.json" in the folder "a" of the bake. The file is read straight from there because the
        // content folder points at the authored assets.
        const Engine::ReadResult read = Engine::WholeFile::Read(
            art / std::filesystem::path(resource).lexically_relative("Art"));
        if (!read.Ok()) {
            problems.Add(fmt::format("{}: {}", resource, read.error));
            // Going on to the next puppet lets one run report the problems of both.
            continue;
        }
        const Engine::JsonResult json = Engine::ParseJson(read.Text(), resource);
        // A JSON error is wrapped in a puppet result without a puppet, so the single check below
        // reports either a syntax error or a puppet that does not parse.
        const Engine::PuppetLoadResult puppet = json.Ok()
                                                    ? Engine::ParsePuppet(json.value, resource)
                                                    : Engine::PuppetLoadResult{nullptr, json.error};
        if (!puppet.Ok()) problems.Add(puppet.error);
    }
}

int Validate(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 0);
    // Constructs the workspace directly instead of calling Open: load problems must not end the
    // run here, because the later checks add theirs to the same report.
    ContentWorkspace workspace(context.folders);
    // A copy, since the workspace hands out its own list as const and the checks below append to
    // it.
    Game::ContentProblems problems = workspace.LoadProblems();
    Game::CheckContent(workspace.Content(), problems);
    CheckBakedPuppets(context.folders.art, problems);
    for (const std::string& line : problems.Lines()) context.err << line << "\n";
    if (!problems.Empty()) {
        context.err << fmt::format("glamoria-content: {} problem{}\n", problems.Lines().size(),
                                   problems.Lines().size() == 1 ? "" : "s");
        return 1;
    }
    const Game::AuthoredContent& content = workspace.Content();
    context.out << fmt::format(
        "the content is sound: {} levels; {} Glossy, {} Gradient and {} Glitter polishes, {} "
        "patterns, {} stickers; {} maps\n",
        content.levels->LevelList().size(), content.catalog->ListPaint().size(),
        content.catalog->ListPaintGradient().size(), content.catalog->ListPaintGlitter().size(),
        content.catalog->ListPattern().size(), content.catalog->ListSticker().size(),
        content.maps->AllMap().size());
    return 0;
}

int PatternsFromPictures(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 0);
    return Edit(context, [&](ContentWorkspace& workspace) {
        Game::DataFactorySO2& catalog = *workspace.Content().catalog;
        // The prefix replaces the catalog's temporary picture names before the list is rebuilt.
        // Without the option they stay as they were loaded.
        if (const auto prefix = args.Option("prefix"))
            catalog.SetTemps(PicturesStartingWith(*prefix));
        catalog.ApplieToPattern();
        // The bake records whether a pattern picture slides along the nail.
        std::vector<Game::PatternHomeItemSO> patterns = catalog.ListPattern();
        // Works on a copy of the rebuilt list and stores it back afterwards. It has to follow
        // ApplieToPattern, which would otherwise replace the list and lose the types set here.
        for (Game::PatternHomeItemSO& pattern : patterns) {
            const nlohmann::json meta = Engine::SpriteLibrary::Meta(pattern.PreviewName());
            // A picture whose metadata has no "patternType" reads as the empty string and keeps
            // the type it already has; only "Move" changes anything.
            if (meta.value("patternType", "") == "Move")
                pattern.SetPatternType(Game::EPatternType::Move);
        }
        catalog.SetListPattern(std::move(patterns));
    });
}

int StickersFromPictures(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 0);
    return Edit(context, [&](ContentWorkspace& workspace) {
        Game::DataFactorySO2& catalog = *workspace.Content().catalog;
        if (const auto prefix = args.Option("prefix"))
            catalog.SetTemps(PicturesStartingWith(*prefix));
        catalog.ApplieToSticker();
    });
}

int Unlock(const Context& context, const Arguments& args) {
    // At least one identifier must follow the type, so a bare "unlock paint" is refused instead of
    // loading and saving for nothing.
    if (args.Count() < 2) throw UsageError("unlock needs an item type and identifiers");
    const std::string type = args.At(0);
    if (type != "paint" && type != "pattern" && type != "sticker") {
        throw UsageError("the item type is paint, pattern or sticker");
    }
    std::vector<int> ids;
    // All identifiers are parsed before the content is loaded, so a mistyped number fails quickly
    // and no item is unlocked.
    for (std::size_t i = 1; i < args.Count(); ++i) ids.push_back(args.IntAt(i));
    return Edit(context, [&](ContentWorkspace& workspace) {
        Game::DataFactorySO2& catalog = *workspace.Content().catalog;
        for (const int id : ids) {
            if (type == "paint") catalog.UnlockPaint(id);
            if (type == "pattern") catalog.UnlockPattern(id);
            if (type == "sticker") catalog.UnlockSticker(id);
        }
    });
}

// Only reports: it opens the content with the same strictness as an edit but never calls Finish,
// so no file is written.
int Unused(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 0);
    std::optional<ContentWorkspace> workspace = Open(context);
    if (!workspace) return 1;
    const UnusedItems unused =
        ReportUnusedItems(*workspace->Content().catalog, *workspace->Content().levels);
    for (const Game::PaintHomeItemSO& paint : unused.paints) {
        context.out << fmt::format("paint {} ({} {})\n", paint.ID(), NameOf(paint.PaintType()),
                                   paint.ColorID());
    }
    for (const Game::PatternHomeItemSO& pattern : unused.patterns) {
        context.out << fmt::format("pattern {} ({})\n", pattern.ID(), pattern.PreviewName());
    }
    for (const Game::StickerHomeItemSO& sticker : unused.stickers) {
        context.out << fmt::format("sticker {} ({})\n", sticker.ID(), sticker.PreviewName());
    }
    context.out << fmt::format("{} polishes, {} patterns and {} stickers no level uses\n",
                               unused.paints.size(), unused.patterns.size(),
                               unused.stickers.size());
    return 0;
}

int GenerateIDs(const Context& context, const Arguments& args) {
    args.ExpectCount(4, 4);
    return Edit(context, [&](ContentWorkspace& workspace) {
        // The words are map, board, then the two bounds. They are parsed inside the edit, after
        // loading, yet a word that is not a number still throws before Save.
        BoardNumbered(workspace.Content(), args.IntAt(0), args.IntAt(1))
            .GenerateID(args.IntAt(2), args.IntAt(3));
    });
}

int BoardFromPictures(const Context& context, const Arguments& args) {
    args.ExpectCount(2, 2);
    return Edit(context, [&](ContentWorkspace& workspace) {
        Game::CollectionBoardDataSO& board =
            BoardNumbered(workspace.Content(), args.IntAt(0), args.IntAt(1));
        if (const auto prefix = args.Option("prefix"))
            board.SetTemps(PicturesStartingWith(*prefix));
        // The board's own item type selects what its pictures are matched to in the catalog, so
        // that type must already be right in the authored data.
        board.GetSOFromSprite(board.ItemType(), *workspace.Content().catalog);
    });
}

int SetMapAndBoard(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 1);
    return Edit(context, [&](ContentWorkspace& workspace) {
        Game::AuthoredContent& content = workspace.Content();
        // With a map number only that map writes its numbers into the catalog; without one, each
        // map does so in list order.
        if (args.Count() == 1) {
            MapNumbered(content, args.IntAt(0)).SetMapAndBoardID(*content.catalog);
            return;
        }
        for (const Game::MapDataPtr& map : content.maps->AllMap())
            map->SetMapAndBoardID(*content.catalog);
    });
}

// Colour tables from the palettes of the art, laid out as the game reads them.
int MakeColor(const Context& context, const Arguments& args) {
    // Works from the art palettes alone and opens no workspace, so it runs even while the authored
    // content has problems.
    args.ExpectCount(0, 0);
    const auto out = args.Option("out");
    if (!out) throw UsageError("make-color needs --out FOLDER");
    const fs::path art =
        args.Option("art-source").value_or(fs::path(context.folders.assets) / "art");
    const Bake::ArtSet set = Bake::LoadArt(art);
    const std::optional<std::string> only = args.Option("table");
    int made = 0;
    for (const Bake::ColorTableSpec& table : set.colorTables) {
        // The name must match in full, and without --table each table of the art is written.
        if (only && table.name != *only) continue;
        const Engine::ColorTable::Image image = Engine::ColorTable::MakeColor(table.bands);
        Engine::Texture texture(image.width, image.height, table.name);
        for (int row = 0; row < image.height; ++row) {
            for (int x = 0; x < image.width; ++x) {
                const Engine::ColorTable::Rgba c = image.At(x, row);
                // Rows are stored upside down relative to the table image: with 8 rows, row 0 goes
                // to texture row 7 and row 7 to row 0. Colours are premultiplied by their alpha on
                // the way.
                texture.SetPixel32(x, image.height - 1 - row,
                                   Engine::PremultiplyBytes(c.r, c.g, c.b, c.a));
            }
        }
        // Only the last part of the table name is kept, so a table called "a/b" is written as
        // "b.png" directly in the output folder.
        const fs::path file = fs::path(*out) / (fs::path(table.name).filename().string() + ".png");
        fs::create_directories(file.parent_path());
        // The first failed write ends the command, and tables written before it stay on disk.
        if (const std::string error = Engine::SavePng(texture, file.string()); !error.empty()) {
            context.err << error << "\n";
            return 1;
        }
        context.out << fmt::format("{}: {} bands from {}\n", file.string(), table.bands.size(),
                                   table.name);
        ++made;
    }
    // Reached with zero when --table matched no name, and also when the art has no colour tables
    // at all.
    if (made == 0) {
        context.err << "glamoria-content: no such colour table\n";
        return 1;
    }
    return 0;
}

// "7" or "0-29".
std::pair<int, int> LevelRange(const std::string& text) {
    // Splits at the first dash, so "0-29" gives {0, 29} and "7" gives {7, 7}. For "-1" the part
    // before the dash is empty and ToInt refuses it. The order of the ends is not checked here:
    // "5-2" gives {5, 2}, which the caller rejects.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        const int level = Arguments::ToInt(text);
        return {level, level};
    }
    return {Arguments::ToInt(text.substr(0, dash)), Arguments::ToInt(text.substr(dash + 1))};
}

int PreviewLevelCommand(const Context& context, const Arguments& args) {
    args.ExpectCount(1, 1);
    const auto out = args.Option("out");
    if (!out) throw UsageError("preview-level needs --out FILE.png");
    // -1 stands for the whole hand, with no nail zoomed in.
    const int nail = args.Option("nail") ? Arguments::ToInt(*args.Option("nail")) : -1;
    std::optional<ContentWorkspace> workspace = Open(context);
    if (!workspace) return 1;
    const auto [first, last] = LevelRange(args.At(0));
    const int count = static_cast<int>(workspace->Content().levels->LevelList().size());
    // Levels count from 0 and the upper end is included, so with 30 levels "0-29" passes and "30"
    // does not. The check has to wait until the content is open, because the level list gives the
    // count.
    if (first < 0 || last >= count || first > last) {
        throw UsageError(fmt::format("there is no level {} (of {})", args.At(0), count));
    }
    if (nail < -1 || nail >= Game::LevelInforDataSO::kNailCount)
        throw UsageError("--nail is 0 to 4");
    if (first != last && nail != -1) throw UsageError("--nail shows one level");
    // A range with equal ends, such as "7-7", is drawn as a single level and may therefore be
    // combined with --nail.
    const std::string error = first == last
                                  ? RenderLevelPreview(workspace->Content(), first, nail, *out)
                                  : RenderLevelSheet(workspace->Content(), first, last, *out);
    if (!error.empty()) {
        context.err << error << "\n";
        return 1;
    }
    context.out << fmt::format("{}: level {}{}\n", *out, args.At(0),
                               nail == -1 ? "" : fmt::format(", nail {} zoomed in", nail));
    return 0;
}

int GenerateLevelsCommand(const Context& context, const Arguments& args) {
    args.ExpectCount(0, 0);
    // Options that are not given leave the defaults of GeneratorSettings in place.
    GeneratorSettings settings;
    if (const auto seed = args.Option("seed"))
        settings.seed = static_cast<std::uint64_t>(Arguments::ToInt(*seed));
    if (const auto count = args.Option("count")) settings.count = Arguments::ToInt(*count);
    if (settings.count < 1) throw UsageError("--count must be at least 1");
    return Edit(context, [&](ContentWorkspace& workspace) {
        // The generator returns the paths of level files it no longer makes. They are only marked
        // here; Save deletes them together with writing the new ones, so an exception before that
        // point removes nothing.
        for (const std::string& stale : GenerateLevels(workspace.Content(), settings)) {
            workspace.Remove(stale);
        }
    });
}

using Command = std::function<int(const Context&, const Arguments&)>;

// `options` holds the names without their dashes, as Arguments compares them. A handler that reads
// a new option needs it listed in the table too, or the parser refuses it first.
struct CommandInfo {
    std::vector<std::string> options;
    Command run;
};

// Commands that run one catalog or level-list method on the loaded content.
Command EditWith(std::function<void(Game::AuthoredContent&)> edit) {
    // The edit is captured by copy because the returned command is kept in the static table, long
    // after this call has ended. The inner lambda may use references, since Edit runs it before
    // returning.
    return [edit](const Context& context, const Arguments& args) {
        args.ExpectCount(0, 0);
        return Edit(context, [&](ContentWorkspace& workspace) { edit(workspace.Content()); });
    };
}

const std::map<std::string, CommandInfo>& Commands() {
    // Built on the first call and kept for the whole run, so iterators from find stay valid and
    // can be compared with end() from a second call.
    static const std::map<std::string, CommandInfo> commands = {
        {"validate", {{}, Validate}},
        {"default-map-board-ids",
         {{}, EditWith([](Game::AuthoredContent& c) { c.catalog->DefaultMapBoardID(); })}},
        {"patterns-from-pictures", {{"prefix"}, PatternsFromPictures}},
        {"stickers-from-pictures", {{"prefix"}, StickersFromPictures}},
        {"reset-ids", {{}, EditWith([](Game::AuthoredContent& c) { c.catalog->ResetID(); })}},
        {"unlock", {{}, Unlock}},
        {"build-paint-lists", {{}, EditWith([](Game::AuthoredContent& c) {
                                   BuildPaintListsFromLevels(*c.catalog, *c.levels);
                               })}},
        {"mark-shown",
         {{}, EditWith([](Game::AuthoredContent& c) { MarkShownGlossy(*c.catalog, *c.levels); })}},
        {"unused", {{}, Unused}},
        {"force-pattern",
         {{}, EditWith([](Game::AuthoredContent& c) { c.levels->ForcePattern(); })}},
        {"force-paintable",
         {{}, EditWith([](Game::AuthoredContent& c) { c.levels->ForcePaintable(); })}},
        {"generate-ids", {{}, GenerateIDs}},
        {"board-from-pictures", {{"prefix"}, BoardFromPictures}},
        {"set-map-board", {{}, SetMapAndBoard}},
        {"make-color", {{"out", "table", "art-source"}, MakeColor}},
        {"preview-level", {{"out", "nail"}, PreviewLevelCommand}},
        {"generate-levels", {{"seed", "count"}, GenerateLevelsCommand}},
    };
    return commands;
}

}  // namespace

std::string UsageText() {
    return R"(usage: glamoria-content [--assets DIR] [--art DIR] COMMAND [ARGS]
       glamoria-content --help
  --assets DIR   the authored JSON to read and edit (default: the source tree's assets/)
  --art DIR      the bake to take pictures from (default: this build's content/Art)

  validate                        check that every reference resolves and the boards agree
  generate-levels [--seed S] [--count N]
                                  author the level list with the seeded generator
  preview-level N --out FILE.png [--nail K]
                                  render level N's five targets (or nail K zoomed in);
                                  N may be a range A-B, rendered as one sheet
  patterns-from-pictures [--prefix pattern/]
  stickers-from-pictures [--prefix sticker/]
                                  rebuild the pattern or sticker list from pictures
  default-map-board-ids           number the Glossy polishes by position, unplaced
  reset-ids                       unplace every Glossy polish, pattern and sticker
  unlock paint|pattern|sticker ID...
                                  own those items from the start
  build-paint-lists               build the Gradient and Glitter lists from the levels
  mark-shown                      show exactly the Glossy polishes some level uses
  unused                          list the items no level uses
  force-pattern                   round pattern colours to two decimals, into materials
  force-paintable                 round Glossy polish colours the same way
  generate-ids MAP BOARD A B      a board lists the identifiers A .. B-1
  board-from-pictures MAP BOARD [--prefix P]
                                  a board lists the items of its pictures
  set-map-board [MAP]             write map and board numbers into the items boards list
  make-color --out DIR [--table NAME] [--art-source DIR]
                                  the colour tables of the art palettes as PNG files
)";
}

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is recognised only as the sole word; "--help validate" falls through to the folder
    // options and is refused as unknown.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "help")) {
        out << UsageText();
        return 0;
    }
    Context context{WorkspaceFolders::Defaults(), out, err};
    std::size_t next = 0;
    try {
        // Folder options come in pairs before the command, hence the step of two: for "--assets d
        // validate" the index goes from 0 to 2, where the command stands. After the command, words
        // starting with "--" belong to that command.
        for (; next < args.size() && args[next].starts_with("--"); next += 2) {
            if (next + 1 >= args.size()) throw UsageError(args[next] + " needs a value");
            if (args[next] == "--assets") {
                context.folders.assets = args[next + 1];
            } else if (args[next] == "--art") {
                context.folders.art = args[next + 1];
            } else {
                throw UsageError("unknown option " + args[next]);
            }
        }
        if (next >= args.size()) throw UsageError("no command given");
        const auto command = Commands().find(args[next]);
        if (command == Commands().end()) throw UsageError("unknown command " + args[next]);
        // Parsed only after the lookup, because the accepted options depend on the command. When
        // the command is the last word the range is empty and so is the argument list.
        const Arguments arguments(std::vector<std::string>(args.begin() + next + 1, args.end()),
                                  command->second.options);
        return command->second.run(context, arguments);
    } catch (const UsageError& error) {
        err << "glamoria-content: " << error.what() << "\n\n" << UsageText();
        return 2;
    } catch (const std::exception& error) {
        err << "glamoria-content: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace Tools::Content
