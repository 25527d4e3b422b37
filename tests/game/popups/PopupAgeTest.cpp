// The age question: "1" to "99" with "-" at place 10, the entry under the scroll
// position chosen once the list settles, and the confirmation sent as "user_age".
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/services/LocalAnalyticsSink.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "framework/popups/PopupHelper.h"
#include "game/popups/PopupAge.h"
#include "game/services/HandleFireBase.h"
#include "tests/engine/services/JsonLines.h"
#include "tests/framework/popups/PopupTestWorld.h"

namespace {

// Builds an age dialog around a real scrolling list, moves the list by position and checks which
// entry ends up selected, how its cell looks and what reaches the analytics file. Open wires the
// dialog, list and cell template together and steps frames before handing the dialog over.
// ScrollTo then stands in for the player's drag. AgeEvents reads the sent events back from disk,
// so the confirmation is tested through to its stored form.
class PopupAgeTest : public Testing::PopupTestWorld {
protected:
    Engine::Ref<Game::PopupAge> Open() {
        const Engine::Template age{
            "PopupAge", [] {
                auto* behaviour = BuildPanel<LFramework::PopupBehaviour>("PopupAge", {});
                auto& go = behaviour->gameObject();
                auto* list =
                    Engine::GameObject::Create<Engine::RectTransform>("List", &go.transform());
                list->SetLayer(Engine::kUILayer);
                auto& listRect = static_cast<Engine::RectTransform&>(list->transform());
                // The list gets a fixed size and the viewport stretches to it, which gives the
                // scroll view a bounded window over its content.
                listRect.SetSizeDelta({400, 420});
                auto* viewport =
                    Engine::GameObject::Create<Engine::RectTransform>("Viewport", &listRect);
                auto& viewportRect = static_cast<Engine::RectTransform&>(viewport->transform());
                viewportRect.StretchToParent();
                viewport->AddComponent<Engine::RectMask2D>();
                auto* content =
                    Engine::GameObject::Create<Engine::RectTransform>("Content", &viewportRect);
                auto* scroll = list->AddComponent<Engine::ScrollRect>();
                scroll->SetViewport(&viewportRect);
                scroll->SetContent(&static_cast<Engine::RectTransform&>(content->transform()));
                auto* popup = go.AddComponent<Game::PopupAge>();
                // The dialog's links are plain fields, all set inside the template and so before
                // the first stepped frame.
                popup->popupBehaviour = behaviour;
                popup->scroller = list->AddComponent<Engine::ListView>();
                // The list makes its cells through this inner template. The text component sits on
                // the cell object itself, and the view is pointed at it before the cell is
                // returned.
                popup->cellTemplate = {
                    "AgeCell", [] {
                        auto* cell = Engine::GameObject::Create<Engine::RectTransform>("AgeCell");
                        cell->SetLayer(Engine::kUILayer);
                        auto* view = cell->AddComponent<Game::AgeCellView>();
                        view->txtAge = cell->AddComponent<Engine::Text>();
                        return cell;
                    }};
                return &go;
            }};
        Engine::Ref<Game::PopupAge> popup = LFramework::PopupHelper::Create<Game::PopupAge>(age);
        // The dialog is returned only after two frames, so tests start with the list already set
        // up.
        StepFrames(2);
        return popup;
    }

    // Settles the list at the scroll position that rounds to entry `index`.
    void ScrollTo(Game::PopupAge& popup, int index) {
        // Speed is zeroed first, so leftover movement can't carry the list away from the position
        // set next.
        popup.scroller->SetLinearVelocity(0);
        // A hundred entries have 99 steps between them, so index 0 maps to position 0 and index 99
        // to the full scroll size. Index 29 gives 29/99 of it. The float divisor keeps the
        // division from being cut to a whole number.
        popup.scroller->SetScrollPosition(popup.scroller->ScrollSize() * index / 99.0f);
        StepFrames(2);
    }

    std::vector<nlohmann::ordered_json> AgeEvents() const {
        std::vector<nlohmann::ordered_json> events;
        for (auto& line :
             Testing::ReadJsonLines(dataFolder().Path() / Engine::LocalAnalyticsSink::kFileName)) {
            // A line without a name yields an empty string and is passed over instead of throwing.
            if (line.value("name", "") == "user_age") events.push_back(line);
        }
        return events;
    }
};

TEST_F(PopupAgeTest, EntriesAreOneToNinetyNineWithNoAnswerAtPlaceTen) {
    Engine::Ref<Game::PopupAge> popup = Open();
    const auto& data = popup->Data();
    // Stops the test on a wrong size, since the lines below index up to 99.
    ASSERT_EQ(data.size(), 100u);
    EXPECT_EQ(data[0].value, "1");
    EXPECT_EQ(data[9].value, "10");
    // The extra entry shifts the rest: below place 10 the value is the index plus one, as in index
    // 9 holding "10". Above it index and value agree, as in index 11 holding "11".
    EXPECT_EQ(data[10].value, "-");
    EXPECT_EQ(data[11].value, "11");
    EXPECT_EQ(data[99].value, "99");
}

TEST_F(PopupAgeTest, TheSettledEntryIsChosenAndConfirmedAsUserAge) {
    // The analytics component must exist, and gets a second to start, before a dialog sends its
    // answer.
    Engine::GameObject::Create("firebase")->AddComponent<Game::HandleFireBase>();
    StepSeconds(1.0f);
    struct Case {
        int index;
        std::string sent;
    };
    // Index 10 is the "-" entry and goes out as "-1", not as its shown text. Index 29 goes out as
    // the number it shows.
    for (const Case& c : {Case{10, "-1"}, Case{29, "29"}}) {
        int closed = 0;
        Engine::Ref<Game::PopupAge> popup = Open();
        popup->SetCloseCallback([&] { ++closed; });
        ScrollTo(*popup, c.index);
        EXPECT_EQ(popup->ChosenIndex(), c.index);
        EXPECT_TRUE(popup->Data()[static_cast<size_t>(c.index)].selected);
        popup->LogAge();
        StepFrames(3);
        // The reference tests false once the dialog is gone, so it must not be dereferenced after
        // this.
        EXPECT_FALSE(popup);
        EXPECT_EQ(closed, 1);
        const auto events = AgeEvents();
        ASSERT_FALSE(events.empty());
        // The file keeps the events of earlier passes, so the newest line is the one that belongs
        // to this case.
        EXPECT_EQ(events.back()["parameters"]["zt_value"], c.sent);
    }
    // One event for each of the two cases. The last-line check above would miss a duplicate or an
    // event sent by mere scrolling, and this count catches both.
    EXPECT_EQ(AgeEvents().size(), 2u);
}

TEST_F(PopupAgeTest, TheChosenCellGrowsAndTheOthersShrink) {
    Engine::Ref<Game::PopupAge> popup = Open();
    ScrollTo(*popup, 20);
    // Gives the size change time to finish, because the font sizes below are compared for exact
    // equality.
    StepSeconds(0.2f);
    const Engine::ListCellView* chosen = popup->scroller->GetCellViewAtDataIndex(20);
    ASSERT_NE(chosen, nullptr);
    // Walks just the cells the list has active, not all hundred entries. Each cell's data index
    // leads back to its entry, so both size and text are checked against the data it should show.
    for (Engine::ListCellView* cell : popup->scroller->ActiveCellViews()) {
        const auto* age = static_cast<Game::AgeCellView*>(cell);
        const bool selected = popup->Data()[static_cast<size_t>(cell->DataIndex())].selected;
        EXPECT_EQ(age->txtAge->FontSize(), selected ? 140.0f : 100.0f) << cell->DataIndex();
        EXPECT_EQ(age->txtAge->GetText(),
                  popup->Data()[static_cast<size_t>(cell->DataIndex())].value);
    }
}

}  // namespace
