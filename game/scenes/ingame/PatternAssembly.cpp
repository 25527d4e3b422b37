/*
 * Hangs a pattern component on a nail's pattern layer, which must already be set, and points the
 * nail back at it.
 */
#include "game/scenes/ingame/PatternAssembly.h"

namespace Game {

PatternUI& BuildPatternUI(Nail& nail, EDesignType designType) {
    NailLayer& layer = *nail.patternLayer;
    auto* pattern = layer.gameObject().AddComponent<PatternUI>();
    pattern->render = layer.MainMesh();
    pattern->nailID = nail.ID();
    pattern->designType = designType;
    nail.patternUI = pattern;
    return *pattern;
}

}  // namespace Game
