#pragma once
// How a data block, or a record kept inside one, names its persistent fields. One
// member function lists them, and serves both for writing a save file and for reading
// it back:
//
//   class HomeItemDataSaver {
//   public:
//       void PersistentFields(LFramework::DataFields& field) {
//           field("id", id);
//           field("itemType", itemType);
//       }
//   private:
//       int id = -1;
//       EItemType itemType = EItemType::Pattern;
//   };
//
// A type with such a list converts to and from nlohmann::json by itself, so it can sit
// in lists, maps and other records. A field's type may be a bool, a number, an
// enumeration, a string, a vector or map of these, an LData holder, a record that lists
// its own fields, or anything else nlohmann::json converts.
//
// Reading goes by name and never loses more than the one value that is wrong: a field
// the data does not hold keeps the value its member was initialised with (so that value
// is its default), a name the list does not know is ignored, a field of the wrong type
// or out of its type's range keeps its default too, and an entry of a list or map that
// is wrong is left out while the others stay. Numbers are checked against the member's
// type: 2^32 + 3 is no int, 1.5 no integer, NaN and infinity no number at all. Each such
// value is reported as a problem naming its path ("collectionItemData[2]: id: 2.5 is
// not an integer; it keeps its default").
#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"
#include "framework/data/LData.h"

namespace LFramework {

class DataFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a read left at its default or left out, one line per value.
using DataProblems = std::vector<std::string>;

class DataFields;

template <class T>
concept HasPersistentFields = requires(T& value, DataFields& field) {
    value.PersistentFields(field);
};

namespace FieldReading {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsHolder : std::false_type {};
template <class T>
struct IsHolder<LData<T>> : std::true_type {};

// Reads `data` into `out`. A scalar that does not fit throws DataFieldError and leaves
// `out` alone; a container keeps the entries that fit and reports the others, each
// under `path`.
template <class T>
void Read(const nlohmann::json& data, T& out, const std::string& path, DataProblems& problems);

}  // namespace FieldReading

class DataFields {
public:
    template <class T>
    void operator()(std::string_view name, T& member) {
        if (written_) {
            (*written_)[std::string(name)] = member;
            return;
        }
        const auto field = read_->find(name);
        if (field == read_->end()) return;
        const std::string path =
            prefix_.empty() ? std::string(name) : prefix_ + ": " + std::string(name);
        try {
            FieldReading::Read(*field, member, path, *problems_);
        } catch (const DataFieldError& error) {
            problems_->push_back(fmt::format("{}: {}; it keeps its default", path, error.what()));
        }
    }

    // Reads the fields of `value` from `record`, reporting into `problems` what was left
    // at its default; throws DataFieldError only when `record` is no record at all.
    template <class T>
    requires HasPersistentFields<T>
    static void Read(const nlohmann::json& record, T& value, DataProblems& problems,
                     const std::string& path = {}) {
        if (!record.is_object()) {
            throw DataFieldError(
                fmt::format("expected a record of named fields, found {}", record.type_name()));
        }
        DataFields field(nullptr, &record, &problems, path);
        value.PersistentFields(field);
    }

    DataFields(const DataFields&) = delete;
    DataFields& operator=(const DataFields&) = delete;

private:
    template <class, class>
    friend struct nlohmann::adl_serializer;

    static DataFields Writing(nlohmann::json& record) {
        return DataFields(&record, nullptr, nullptr, {});
    }
    DataFields(nlohmann::json* written, const nlohmann::json* read, DataProblems* problems,
               std::string prefix)
        : written_(written), read_(read), problems_(problems), prefix_(std::move(prefix)) {}

    nlohmann::json* written_;     // set while writing
    const nlohmann::json* read_;  // set while reading
    DataProblems* problems_;      // set while reading
    std::string prefix_;          // the path of the record being read
};

namespace FieldReading {

template <class T>
void Read(const nlohmann::json& data, T& out, const std::string& path, DataProblems& problems) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!data.is_boolean()) {
            throw DataFieldError(fmt::format("expected true or false, found {}", data.type_name()));
        }
        out = data.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (std::string problem = Engine::NumberProblem<T>(data); !problem.empty()) {
            throw DataFieldError(problem);
        }
        out = data.get<T>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> value{};
        Read(data, value, path, problems);
        out = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!data.is_string()) {
            throw DataFieldError(fmt::format("expected a text, found {}", data.type_name()));
        }
        out = data.get<std::string>();
    } else if constexpr (IsHolder<T>::value) {
        auto value = out.Data();
        Read(data, value, path, problems);
        out = T(std::move(value));
    } else if constexpr (IsVector<T>::value) {
        if (!data.is_array()) {
            throw DataFieldError(fmt::format("expected a list, found {}", data.type_name()));
        }
        T list;
        for (std::size_t i = 0; i < data.size(); ++i) {
            const std::string at = fmt::format("{}[{}]", path, i);
            typename T::value_type entry{};
            try {
                Read(data[i], entry, at, problems);
                list.push_back(std::move(entry));
            } catch (const DataFieldError& error) {
                problems.push_back(fmt::format("{}: {}; it is left out", at, error.what()));
            }
        }
        out = std::move(list);
    } else if constexpr (IsMap<T>::value) {
        // As nlohmann::json writes maps: an object for text keys, else a list of pairs.
        using Key = typename T::key_type;
        T map;
        const auto add = [&](const nlohmann::json& key, const nlohmann::json& value,
                             const std::string& at) {
            try {
                Key k{};
                typename T::mapped_type v{};
                Read(key, k, at, problems);
                Read(value, v, at, problems);
                map.emplace(std::move(k), std::move(v));
            } catch (const DataFieldError& error) {
                problems.push_back(fmt::format("{}: {}; it is left out", at, error.what()));
            }
        };
        if constexpr (std::is_same_v<Key, std::string>) {
            if (!data.is_object()) {
                throw DataFieldError(fmt::format("expected a record, found {}", data.type_name()));
            }
            for (const auto& [key, value] : data.items()) {
                add(nlohmann::json(key), value, fmt::format("{}[{:?}]", path, key));
            }
        } else {
            if (!data.is_array()) {
                throw DataFieldError(fmt::format("expected a list, found {}", data.type_name()));
            }
            for (std::size_t i = 0; i < data.size(); ++i) {
                const nlohmann::json& pair = data[i];
                const std::string at = fmt::format("{}[{}]", path, i);
                if (!pair.is_array() || pair.size() != 2) {
                    problems.push_back(
                        fmt::format("{}: expected a key and a value; it is left out", at));
                    continue;
                }
                add(pair[0], pair[1], at);
            }
        }
        out = std::move(map);
    } else if constexpr (HasPersistentFields<T>) {
        T record{};
        DataFields::Read(data, record, problems, path);
        out = std::move(record);
    } else {
        try {
            data.get_to(out);
        } catch (const std::exception& error) {
            throw DataFieldError(error.what());
        }
    }
}

}  // namespace FieldReading

}  // namespace LFramework

NLOHMANN_JSON_NAMESPACE_BEGIN

template <class T>
requires LFramework::HasPersistentFields<T>
struct adl_serializer<T, void> {
    static void to_json(json& data, const T& value) {
        data = json::object();
        auto field = LFramework::DataFields::Writing(data);
        // Writing only reads the members, which the list hands out as references.
        const_cast<T&>(value).PersistentFields(field);
    }

    // Outside a save file, a record converts whole or not at all: the first problem
    // fails the conversion.
    static void from_json(const json& data, T& value) {
        LFramework::DataProblems problems;
        T read{};
        LFramework::DataFields::Read(data, read, problems);
        if (!problems.empty()) throw LFramework::DataFieldError(problems.front());
        value = std::move(read);
    }
};

NLOHMANN_JSON_NAMESPACE_END
