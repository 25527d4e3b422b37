#pragma once
// One entry of the age question and the list cell that shows it: the chosen entry's
// text grows to 140, the others shrink to 100, each over a tenth of a second.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/Text.h"

namespace Game {

struct AgeData {
    std::string value;
    bool selected = false;
};

class AgeCellView : public Engine::ListCellView {
public:
    static constexpr float kSelectedSize = 140.0f;
    static constexpr float kUnselectedSize = 100.0f;
    static constexpr float kResizeSeconds = 0.1f;

    // Set on the cell template.
    Engine::Ref<Engine::Text> txtAge;

    // The entries the cell reads its own from (by its data index).
    void SetSource(const std::vector<AgeData>& entries) { data = &entries; }
    void RefreshCellView() override;

protected:
    void OnDestroy() override { sizeTween.Kill(); }

private:
    const std::vector<AgeData>* data = nullptr;
    Engine::Tween sizeTween;
};

}  // namespace Game
