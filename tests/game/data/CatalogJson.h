/*
 * Builds the JSON of a small catalog by value, so a test can still change a key before it writes
 * or reads the document. EmptyCatalog gives the outer object, and the record functions give the
 * entries a test puts into its lists.
 */
#pragma once
// Catalog records as the content files write them, for tests that build small
// catalogs.
#include <string>

#include <nlohmann/json.hpp>

namespace Testing {

// Nothing here ties paintType to a list, so the caller must add the record to the matching one.
// The -1 defaults stand for an item not placed on a map or board.
inline nlohmann::json PaintRecord(int id, const std::string& paintType, double colorID,
                                  bool owned = false, int mapID = -1, int boardID = -1) {
    return {
        {"u", owned},          {"mapID", mapID}, {"boardID", boardID},     {"id", id},
        {"itemType", "Paint"}, {"s", false},     {"paintType", paintType}, {"colorID", colorID}};
}

// A pattern has no colour of its own, so colorID is fixed at -1.
inline nlohmann::json PatternRecord(int id, const std::string& picture, bool owned = false,
                                    int mapID = -1, int boardID = -1) {
    return {{"u", owned},         {"mapID", mapID},        {"boardID", boardID},
            {"id", id},           {"itemType", "Pattern"}, {"colorID", -1},
            {"preview", picture}, {"patternType", "Scale"}};
}

inline nlohmann::json StickerRecord(int id, const std::string& picture, bool owned = false,
                                    int mapID = -1, int boardID = -1) {
    return {{"u", owned}, {"mapID", mapID},        {"boardID", boardID},
            {"id", id},   {"itemType", "Sticker"}, {"preview", picture}};
}

// json::array() makes an untouched list come out as [] and not as null.
inline nlohmann::json EmptyCatalog() {
    return {{"listPaint", nlohmann::json::array()},
            {"listPaintGradient", nlohmann::json::array()},
            {"listPaintGlitter", nlohmann::json::array()},
            {"listPattern", nlohmann::json::array()},
            {"listSticker", nlohmann::json::array()},
            {"temps", nlohmann::json::array()}};
}

}  // namespace Testing
