#pragma once
// An amount of one resource: a price to pay or a reward to earn ("5 Coin"). It can sit
// in a data block or in a catalog record.
#include <string>

#include "framework/data/DataFields.h"
#include "framework/data/LResourceType.h"

namespace LFramework {

class LResourceValue {
public:
    LResourceValue() = default;
    LResourceValue(LResourceType resource, int value) : _type(resource), _count(value) {}

    LResourceType Type() const { return _type; }
    int Count() const { return _count; }

    // Gives the player Count of Type.
    void AddSelf() const;
    // Raises this amount itself; the player's amount is left alone.
    void AddValue(int count) { _count += count; }
    // Whether the player has at least Count of Type.
    bool IsAffordable() const;
    // Takes Count of Type from the player when affordable; whether it did.
    bool Spend() const;

    // "5 Coin".
    std::string ToString() const;

    void PersistentFields(DataFields& field) {
        field("_type", _type);
        field("_count", _count);
    }

private:
    LResourceType _type = LResourceType::Free;
    int _count = 0;
};

}  // namespace LFramework
