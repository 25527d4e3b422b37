// Every save block and the settings store, read from a file holding the input.
#include <cstdint>
#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/data/DataHelper.h"
#include "framework/data/LDataProduct.h"
#include "framework/data/LDataResource.h"
#include "framework/data/LDataSettings.h"
#include "game/data/DataMain.h"
#include "tests/fuzz/FuzzFiles.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

// Stores the input under the block type's own file name, then loads it through the helper by that
// same name, so path and decoder cannot drift apart.
template <class Block>
void Load(const std::uint8_t* data, std::size_t size) {
    Fuzzing::Put(std::string(Block::FileName()), data, size);
    (void)LFramework::DataHelper::Load<Block>(Block::FileName());
}

}  // namespace

int Fuzzing::SaveBlocks(const std::uint8_t* data, std::size_t size) {
    Engine::DataFolder::SetPath(Fuzzing::Scratch());
    // Set-aside copies of unusable files pile up otherwise.
    std::filesystem::remove_all(Fuzzing::Scratch());
    // The same bytes go through each block type in turn, so one seed exercises all four decoders.
    Load<Game::DataMain>(data, size);
    Load<LFramework::LDataSettings>(data, size);
    Load<LFramework::LDataResource>(data, size);
    Load<LFramework::LDataProduct>(data, size);
    Fuzzing::Put(std::string(Engine::PlayerPrefs::kFileName), data, size);
    // Comes after the file is written and before the first lookup, so the lookup does not depend
    // on settings held since an earlier input.
    Engine::PlayerPrefs::Reset();
    (void)Engine::PlayerPrefs::GetInt("RateShown");
    return 0;
}

GLAMORIA_FUZZ_ENTRY(Fuzzing::SaveBlocks)
