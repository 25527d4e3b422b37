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
// in lists, maps and other records. A field's type may be anything nlohmann::json
// converts: numbers, bools, strings, enumerations, standard containers, LData holders
// and records that list their own fields.
//
// Reading goes by name: a field the data does not hold keeps the value its member was
// initialised with (so that value is its default), a name the list does not know is
// ignored, and a field of the wrong type fails the whole read with a DataFieldError
// naming the field ("collectionItemData: id: type must be number, but is string").
#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace LFramework {

class DataFieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
        try {
            field->get_to(member);
        } catch (const std::exception& error) {
            throw DataFieldError(fmt::format("{}: {}", name, error.what()));
        }
    }

    DataFields(const DataFields&) = delete;
    DataFields& operator=(const DataFields&) = delete;

private:
    template <class, class>
    friend struct nlohmann::adl_serializer;

    static DataFields Writing(nlohmann::json& record) { return DataFields(&record, nullptr); }
    static DataFields Reading(const nlohmann::json& record) { return DataFields(nullptr, &record); }
    DataFields(nlohmann::json* written, const nlohmann::json* read)
        : written_(written), read_(read) {}

    nlohmann::json* written_;     // set while writing
    const nlohmann::json* read_;  // set while reading
};

template <class T>
concept HasPersistentFields = requires(T& value, DataFields& field) {
    value.PersistentFields(field);
};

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

    static void from_json(const json& data, T& value) {
        if (!data.is_object()) {
            throw LFramework::DataFieldError(
                fmt::format("expected a record of named fields, found {}", data.type_name()));
        }
        auto field = LFramework::DataFields::Reading(data);
        value.PersistentFields(field);
    }
};

NLOHMANN_JSON_NAMESPACE_END
