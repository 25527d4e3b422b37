#pragma once
// A popup that shows one message.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/popups/PopupBehaviour.h"

namespace LFramework {

class PopupMessage : public PopupBehaviour {
public:
    // Set on the template.
    Engine::Ref<Engine::Text> _txtContent;

    void Construct(std::string msg);
};

}  // namespace LFramework
