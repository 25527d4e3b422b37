#pragma once
// Whole-file reads, writes and deletes. A write replaces the file atomically and
// durably: the bytes go to a temporary file in the same folder, which is flushed to
// disk and renamed over the target, and then the folder itself is flushed. Whatever
// happens meanwhile (a crash, a full disk), the file holds either its old content or
// the new one, never a mix.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/FileResults.h"

namespace Engine {

class WholeFile {
public:
    static ReadResult Read(const std::filesystem::path& path);

    // Creates missing folders on the way.
    static WriteResult Write(const std::filesystem::path& path,
                             std::span<const std::uint8_t> bytes);
    static WriteResult Write(const std::filesystem::path& path, std::string_view text);

    // Removes the file; a file that is not there counts as removed.
    static WriteResult Delete(const std::filesystem::path& path);

    // Removes the temporary files that writes cut short by a crash or a kill left in
    // `folder`: those of processes that no longer run. Returns how many went.
    static int RemoveLeftovers(const std::filesystem::path& folder);

    // Tests stand in for a crash or a full disk here: the fault runs once the new
    // bytes sit complete in the temporary file, just before it would replace the
    // target. A non-empty answer fails the write with that message.
    using WriteFault = std::function<std::string(const std::filesystem::path& tempFile)>;
    static void SetWriteFault(WriteFault fault);

    // Where files live in memory until copied to lasting storage (the browser's file
    // system), the platform copies them here: after every write or removal that succeeded.
    using Persist = std::function<void()>;
    static void SetPersist(Persist persist);
};

}  // namespace Engine
