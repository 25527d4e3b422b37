#pragma once
// A persistent data block: a class with one live instance, read from its own save file
// in the data folder the first time anything asks for it, and written back whole at
// every save point: when the application goes to the background (not when it comes
// back), when it quits and whenever the active scene changes. Clearing all data
// forgets the instance and deletes the file; the next use starts a fresh block, which
// the next save point writes.
//
// T derives from LDataBlock<T>, names itself, and lists its persistent fields (see
// DataFields.h); member initialisers are the defaults, for a fresh block and for
// fields an older file lacks alike:
//
//   class DataMain : public LFramework::LDataBlock<DataMain> {
//   public:
//       static constexpr std::string_view kFullTypeName = "Game.DataMain";
//       void PersistentFields(LFramework::DataFields& field) {
//           field("currentLevel", currentLevel);
//       }
//   private:
//       int currentLevel = 0;
//   };
//
// The save file is named by the full type name. A file that is partly wrong loads what
// is right; one that cannot be used at all is set aside before anything saves over it
// (see DataHelper.h). A save that fails (a full disk, say) leaves the previous file
// intact and says so in one error line, not again until it has succeeded; the game
// goes on with the block in memory and writes it again at the next save point.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "framework/data/DataFields.h"
#include "framework/data/DataHelper.h"
#include "framework/lifecycle/LGameMaster.h"

namespace LFramework {

template <class T>
class LDataBlock {
public:
    static constexpr std::string_view FileName() { return T::kFullTypeName; }

    // The live instance: loaded from the save file, or made fresh when there is none
    // (or it cannot be used), and initialised once.
    static T& Instance() {
        State& state = Shared();
        if (!state.instance) {
            state.instance = DataHelper::Load<T>(FileName(), state.fileInTheWay);
            if (!state.instance) state.instance = std::make_unique<T>();
            static_cast<LDataBlock&>(*state.instance).Init();
        }
        return *state.instance;
    }

    // Writes the live instance, which need not be the object this is called on.
    void Save() { SaveInstance(); }

    // Forgets the live instance and deletes the save file.
    static void Delete() {
        State& state = Shared();
        // References to the old block and its holders may still be held (a component
        // watching a switch), so it is kept, silent, rather than destroyed under them.
        if (state.instance) state.forgotten.push_back(std::move(state.instance));
        state.fileInTheWay = false;
        if (const Engine::WriteResult result = DataHelper::Delete(FileName()); !result.Ok()) {
            Engine::Log::Error("{} not cleared: {}", FileName(), result.Error());
        }
    }

    virtual ~LDataBlock() = default;
    LDataBlock(const LDataBlock&) = delete;
    LDataBlock& operator=(const LDataBlock&) = delete;

protected:
    LDataBlock() = default;

    // Runs once on every instance that Instance installs, which Instance already
    // returns. The base makes the block save at the save points and go when all data
    // is cleared; a block that overrides this calls it first.
    virtual void Init() { ListenToLifecycle(); }

private:
    struct State {
        std::unique_ptr<T> instance;
        std::vector<std::unique_ptr<T>> forgotten;
        bool listening = false;
        // An unusable save file that could not be set aside: no save may replace it.
        bool fileInTheWay = false;
    };

    static State& Shared() {
        static State state;
        static const Engine::StaticState::Registration reset{[] { Shared() = State{}; }};
        return state;
    }

    // One subscription per block type: each save point writes the live instance once,
    // however many instances have come and gone.
    static void ListenToLifecycle() {
        State& state = Shared();
        if (state.listening) return;
        state.listening = true;
        LGameMaster::OnGamePaused.Add(&SaveWhenPaused);
        LGameMaster::OnGameQuit.Add(&SaveInstance);
        LGameMaster::OnSceneChanged.Add(&SaveInstance);
        LGameMaster::OnClearData.Add(&Delete);
    }

    static void SaveWhenPaused(bool paused) {
        if (paused) SaveInstance();
    }

    static void SaveInstance() {
        T& block = Instance();
        State& state = Shared();
        if (state.fileInTheWay) {
            state.fileInTheWay = !DataHelper::SetAsideUnusable(FileName(), "it could not be read");
            if (state.fileInTheWay) {
                DataHelper::NoteSaveResult(
                    FileName(), Engine::WriteResult::Failed(
                                    "the unusable file in its place could not be set aside"));
                return;
            }
        }
        DataHelper::NoteSaveResult(FileName(), DataHelper::Save(block, FileName()));
    }
};

}  // namespace LFramework
