#pragma once
// What a whole-file read or write came to. A read tells a missing file apart from one
// that exists but cannot be read: a missing save is normal on a first start, an
// unreadable one is worth a line in the log.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes;  // the whole file when Ok
    std::string error;                // what happened when not Ok, naming the file

    bool Ok() const { return status == ReadStatus::Ok; }
    std::string_view Text() const {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

// A write or delete either happened or failed with a message naming the file. There is
// no default value, so no code path can report success without saying so.
class [[nodiscard]] WriteResult {
public:
    static WriteResult Done() { return WriteResult{{}}; }
    static WriteResult Failed(std::string error) {
        return WriteResult{error.empty() ? std::string("failed for an unknown reason")
                                         : std::move(error)};
    }

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    explicit WriteResult(std::string error) : error_(std::move(error)) {}
    std::string error_;
};

}  // namespace Engine
