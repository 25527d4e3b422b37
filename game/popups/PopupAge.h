#pragma once
// The age question: a scrolling list of "1" to "99" with "-" (no answer) among them. The
// entry under the list's scroll position becomes the chosen one once the list slows
// down; confirming sends it to analytics as "user_age" (-1 for "-").
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/core/Template.h"
#include "engine/ui/ListView.h"
#include "game/popups/BasePopup.h"
#include "game/popups/PopupAgeCell.h"

namespace Game {

class PopupAge : public BasePopup, public Engine::IListViewDataSource {
public:
    static constexpr float kCellSize = 140.0f;
    static constexpr float kSettledSpeed = 50.0f;  // units per second
    static constexpr int kFirstIndex = 8;

    // Set on the template.
    Engine::Ref<Engine::ListView> scroller;
    Engine::Template cellTemplate;

    void SetCloseCallback(std::function<void()> action) { closeCallback = std::move(action); }
    // The confirm button.
    void LogAge();

    const std::vector<AgeData>& Data() const { return _data; }
    int ChosenIndex() const { return oldIDX; }

    int GetNumberOfCells(Engine::ListView& list) override;
    float GetCellViewSize(Engine::ListView& list, int dataIndex) override;
    Engine::ListCellView* GetCellView(Engine::ListView& list, int dataIndex,
                                      int cellIndex) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadData();
    void OnPopupClose();
    void OnScrolled();

    std::vector<AgeData> _data;
    int oldIDX = kFirstIndex;
    std::function<void()> closeCallback;
    Engine::ConnectionId scrollConnection = 0;
};

}  // namespace Game
