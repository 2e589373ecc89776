#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace game {

// A pointer over "Finish" segments: the dot of the segment it last entered shows.
class GetImage_IdScript : public engine::Behaviour {
public:
    static inline engine::Ref<GetImage_IdScript> instance;
    engine::Ref<engine::Canvas> CanvasEditbtn;  // optional
    std::vector<engine::Ref<engine::GameObject>> dot;
    int CurrentId = 0;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowDot();
};

}  // namespace game
