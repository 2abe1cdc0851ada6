/*
 * Places a scratch card made from a template before the main camera and manages the rings on its
 * winning cells. Rings are made at zero scale as soon as the matches are known, and Show later
 * lets them grow, so the caller can add them long before they may be seen.
 */
#include "app/games/scratch/card_objects.h"

#include "framework/ui/screen_const.h"
#include "platform/animation/tween.h"
#include "platform/engine/canvas.h"
#include "platform/engine/object_template.h"
#include "platform/toolkit/stage.h"

namespace ProjectApp {
namespace {
constexpr float kPlaneDistance = 10;
constexpr float kGrowSeconds = 0.5f;
}  // namespace

Ref<SceneObject> CreateCardObject(const std::string& templatePath) {
    Ref<SceneObject> card = Resources::Load<ObjectTemplate>(templatePath)->Instantiate();
    card->GetComponent<CanvasScaler>()->referenceResolution = ScreenConst::Get().CurrResolution;
    card->Find("container")->transform.localScale = Vec3::All(Stage::Get().ContentScale());

    const Ref<Canvas> canvas = card->GetComponent<Canvas>();
    canvas->mode = CanvasMode::Camera;
    canvas->worldCamera = Camera::Main();
    canvas->planeDistance = kPlaneDistance;
    canvas->Arrange();
    return card;
}

void DestroyCardObject(const Ref<SceneObject>& card) {
    if (!card) return;
    card->SetActive(false);
    card->Destroy();
}

void RedCircleList::AddTo(const Ref<SceneObject>& cell) {
    const Ref<SceneObject> circle =
        Resources::Load<ObjectTemplate>("prefab/RedCirclePrefab")->Instantiate(cell);
    circle->transform.localScale = {};
    // Held weakly, so this list does not keep a ring alive once the card is destroyed.
    circles_.emplace_back(circle);
}

void RedCircleList::Show(float scale, float delay) const {
    for (const Weak<SceneObject>& circle : circles_) {
        // The first step scales from zero to zero and serves only as the wait. With a delay of 0.2
        // a ring starts to grow after 0.2 seconds and is full after 0.7.
        Tween::Sequence({Tween::Scale(circle.Lock(), {}, delay),
                         Tween::Scale(circle.Lock(), Vec3::All(scale), kGrowSeconds)});
    }
}

}  // namespace ProjectApp
