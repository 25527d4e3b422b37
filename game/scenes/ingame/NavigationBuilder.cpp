/*
 * Creates the navigation objects first and then hands the step, slide and pop components on them
 * the references they work with. A tap runs from a button's onClick through a checked Ref to the
 * component that acts on it, so the builders hold no navigation logic themselves. The two public
 * builders share no state and can be called on their own. Each returns pointers to the components
 * it made, for the caller to wire further. The step tabs and the arrow entries both come from the
 * kTabs table, so one row there yields a tab and an entry in each arrow.
 */
#include "game/scenes/ingame/NavigationBuilder.h"

#include <array>
#include <string>
#include <string_view>

#include "framework/popups/BackKey.h"
#include "game/ingame/ui/ButtonChangeStep.h"
#include "game/ingame/ui/UIMove.h"
#include "game/ingame/ui/UIScale.h"
#include "game/scenes/ingame/IngameUILayout.h"

namespace Game {

namespace {

using namespace IngameUILayout;

constexpr Engine::Vector2 kButtonSize = kNavigationButtonSize;
// Shrinks the 160 x 168 icon to 72 x 75.6 units, small enough to sit as a badge on the button.
constexpr float kDesignIconScale = 0.45f;
constexpr Engine::Vector2 kTabSize{170, 150};
constexpr float kTabSpacing = 180;
// The tabs and, at their ends, the arrows stand in one row above the banner.
constexpr float kTabsY = kBottomRowY;
constexpr float kArrowsY = kTabsY;
// The arrow is 160 wide, so at 455 it spans 375 to 535: clear of the last tab, which ends at 270 +
// 85 = 355, and inside the canvas's half width of 540.
constexpr float kArrowX = 455;

// Slides the button in from the right edge to its corner place.
UIMove* AddCornerSlide(Engine::RectTransform& button) {
    return &AddHorizontalSlide(button, kCornerButtonPosition.x, kCornerButtonOutX);
}

// Sets the icon 48 right and 50.4 down from the button's middle. It takes no raycasts, so a tap on
// it still reaches the button beneath.
Engine::GameObject* AddDesignIcon(Engine::Transform& button, const std::string& name,
                                  std::string_view sprite) {
    Engine::Image* icon = AddImage(button, name, sprite, kCentre, kButtonSize,
                                   {kButtonSize.x * 0.3f, -kButtonSize.y * 0.3f});
    icon->SetRaycastTarget(false);
    icon->transform().SetLocalScale({kDesignIconScale, kDesignIconScale, 1});
    return &icon->gameObject();
}

// `name` serves both as part of the object names and as part of the tab's sprite path, so it has
// to match the art.
struct TabArt {
    EIngameState state;
    std::string_view name;
};
// The order here is the left-to-right order of the tabs and the order of the returned `tabs` list.
constexpr std::array<TabArt, 4> kTabs{{{EIngameState::Drawing, "paint"},
                                       {EIngameState::Pattern, "pattern"},
                                       {EIngameState::Sticker, "sticker"},
                                       {EIngameState::Finish, "finish"}}};

// The step component sits on the root while the button and its pictures sit in a child container,
// so the container can be scaled or switched off without touching the component.
FDButtonChangeStep* BuildTab(Engine::Transform& bar, const TabArt& art, float x) {
    const std::string name(art.name);
    Engine::RectTransform& root = AddRect(bar, "Tab-" + name, kCentre, kTabSize, {x, 0});
    auto* tab = root.gameObject().AddComponent<FDButtonChangeStep>();
    tab->ingameState = art.state;
    Engine::Button* button = AddButton(root, "Container", {}, kCentre, kTabSize, {0, 0});
    // The button was given no sprite; its image is made transparent and serves only as the tap
    // area behind the red and green pictures.
    button->gameObject().GetComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    tab->container = &button->gameObject();
    Engine::Transform& looks = button->transform();
    tab->redBG =
        &AddImage(looks, "Red", "ui/tab/" + name + "-red", kCentre, kTabSize, {0, 0})->gameObject();
    tab->greenBG = &AddImage(looks, "Green", "ui/tab/" + name + "-green", kCentre, kTabSize, {0, 0})
                        ->gameObject();
    // The tab starts in its red look; red and green lie on the same spot, so just one of them
    // should be on.
    tab->greenBG->SetActive(false);
    auto* pop = button->gameObject().AddComponent<UIScale>();
    pop->container = &RectOf(button->gameObject());
    tab->uiTween = pop;
    // The Ref is tested at tap time, so a tap after the component is gone does nothing.
    button->onClick.Subscribe([tab = Engine::Ref<FDButtonChangeStep>(tab)] {
        if (tab) tab->OnClick();
    });
    return tab;
}

// An arrow whose entries are step buttons, one per step it can lead to; only the entry
// of the offered step shows.
ButtonNext* BuildArrow(Engine::Transform& bar, EDirection direction) {
    const bool right = direction == EDirection::Right;
    const float x = right ? kArrowX : -kArrowX;
    // The arrow is a child of the bar, which already stands at kTabsY, so its height is given
    // relative to that: 0 while both share one row.
    Engine::RectTransform& root =
        AddRect(bar, right ? "Next" : "Previous", kCentre, kButtonSize, {x, kArrowsY - kTabsY});
    auto* arrow = root.gameObject().AddComponent<ButtonNext>();
    arrow->direction = direction;
    Engine::RectTransform& container = AddStretched(root, "Container");
    arrow->container = &container.gameObject();
    auto* pop = container.gameObject().AddComponent<UIScale>();
    pop->container = &container;
    arrow->uiTween = pop;
    // All the entries lie on the same spot with the same arrow picture and differ only in the step
    // they change to, so they start inactive and are listed by state for ButtonNext to pick from.
    for (const TabArt& step : kTabs) {
        Engine::Button* button = AddButton(container, std::string("To-") + std::string(step.name),
                                           right ? "ui/button/arrow-right" : "ui/button/arrow-left",
                                           kCentre, kButtonSize, {0, 0});
        auto* change = button->gameObject().AddComponent<ButtonChangeStep>();
        change->ingameState = step.state;
        button->onClick.Subscribe([change = Engine::Ref<ButtonChangeStep>(change)] {
            if (change) change->OnClick();
        });
        button->gameObject().SetActive(false);
        arrow->tutorialNextButtons.push_back({step.state, &button->gameObject()});
    }
    return arrow;
}

}  // namespace

IngameNavigation BuildIngameNavigation(Engine::Canvas& canvas,
                                       std::vector<Engine::Ref<Engine::Canvas>> canvasesToHide) {
    IngameNavigation built;
    Engine::RectTransform& root = AddStretched(canvas.transform(), "Navigation");

    Engine::Button* home =
        AddButton(root, "Home", "ui/button/home", kTopRight, kButtonSize, kCornerButtonPosition);
    built.home = home->gameObject().AddComponent<ButtonBackToMain>();
    UIMove* homeSlide = AddCornerSlide(RectOf(home->gameObject()));
    // The same slide is also given to the UIIngameManager below, so both drive one UIMove on the
    // home button.
    built.home->uiTween = homeSlide;
    home->onClick.Subscribe([button = Engine::Ref<ButtonBackToMain>(built.home)] {
        if (button) button->BackToMain();
    });

    // Starts at the slide's out position, x 200 past the right edge, because the home button
    // starts in the corner place that the two share.
    Engine::Button* back = AddButton(root, "BackToHand", "ui/button/back", kTopRight, kButtonSize,
                                     {kCornerButtonOutX, kCornerButtonPosition.y});
    built.backToTotal = back->gameObject().AddComponent<ButtonBackToTotal>();
    built.backToTotal->uiTween = AddCornerSlide(RectOf(back->gameObject()));
    built.backToTotal->handIcon = AddDesignIcon(back->transform(), "HandIcon", "ui/button/hand");
    built.backToTotal->footIcon = AddDesignIcon(back->transform(), "FootIcon", "ui/button/foot");
    back->onClick.Subscribe([button = Engine::Ref<ButtonBackToTotal>(built.backToTotal)] {
        if (button) button->OnClick();
    });

    Engine::Button* hide = AddButton(root, "HideUI", "ui/button/hide-ui", kTopRight, kButtonSize,
                                     kHideUIButtonPosition);
    built.hideUI = hide->gameObject().AddComponent<ButtonHideUI>();
    // The list is taken by value and moved into the component; `canvasesToHide` must not be read
    // after this.
    built.hideUI->canvas = std::move(canvasesToHide);
    hide->onClick.Subscribe([button = Engine::Ref<ButtonHideUI>(built.hideUI)] {
        if (button) button->OnClick();
    });

    // The back key leaves the close-up first, then the scene.
    auto* backKey = root.gameObject().AddComponent<LFramework::BackKey>();
    backKey->buttons = {back, home};

    built.uiManager = root.gameObject().AddComponent<UIIngameManager>();
    built.uiManager->uiMove.emplace_back(homeSlide);
    return built;
}

FreeDesignStepControls BuildFreeDesignStepControls(Engine::Canvas& canvas) {
    FreeDesignStepControls built;
    // Four tabs at 180 spacing make the bar 720 wide; the arrows stand outside it although they
    // are its children.
    Engine::RectTransform& bar = AddRect(canvas.transform(), "StepTabs", kBottom,
                                         {kTabSpacing * kTabs.size(), kTabSize.y}, {0, kTabsY});
    // Centres the row on the bar: with four tabs the first stands at -180 * 3 * 0.5 = -270, and
    // the rest follow at -90, 90 and 270.
    const float first = -kTabSpacing * (static_cast<float>(kTabs.size()) - 1) * 0.5f;
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        built.tabs.push_back(BuildTab(bar, kTabs[i], first + kTabSpacing * static_cast<float>(i)));
    // A second pass, because each tab refers to the other three and they must all exist first.
    for (FDButtonChangeStep* tab : built.tabs) {
        for (FDButtonChangeStep* other : built.tabs) {
            if (other != tab) tab->others.emplace_back(other);
        }
    }
    built.previous = BuildArrow(bar, EDirection::Left);
    built.next = BuildArrow(bar, EDirection::Right);
    return built;
}

}  // namespace Game
