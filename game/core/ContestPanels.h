#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace game {

// The failed panel starts clean.
class FailedPanelScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> WantToExitPanel, TimerPanel;
    void OnEnable() override;
};

class CommentsGenerator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PlayerCommentsArea;
    void OnEnable() override;
    engine::RequiredRefList RequiredRefs() const override { return {{"PlayerCommentsArea", PlayerCommentsArea}}; }
};

// Audience comments: the first after 4 s (0.1 s when the clock shows 0:00), then every 16.1 s.
class CommentsGeneratorOnStart : public engine::Behaviour {
public:
    engine::Template PlayerCommentsArea, OponentCommentsArea;  // comment bubbles
    void Start() override;
    void ShowComments();
    void ShowOponentComments();
    const engine::MethodTable& Methods() const override;
};

// A passing bubble's emoji: hidden (TriggerComment) or shown (TriggerCommentPlay).
class TriggerComment : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
class TriggerCommentPlay : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The event strip's cards: their animation events choose the contest event.
class CardsAppear : public engine::Behaviour {
public:
    void SelectionAnim();
    void Delay();
    void ActiveEvent();
    const engine::MethodTable& Methods() const override;
};

// Animation hooks that do nothing.
class DressAnimations : public engine::Behaviour {
public:
    void DressAnimComplete() {}
    void Dress13Active() {}
    void Mexi6Active() {}
    void LongDressBackUpShow() {}
    void SkirtAnim() {}
    void showFrockBack() {}
    void MexiAnimComplete() {}
    const engine::MethodTable& Methods() const override;
};

}  // namespace game
