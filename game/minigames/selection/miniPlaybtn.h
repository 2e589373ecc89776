#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RequiredRef.h"
#include "engine/Routine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Sprite.h"

namespace game {

// The hub scenes' mini-games button: it cycles its icon and opens "BookSelection",
// recording which hub it came from for the level selection's Back.
class miniPlaybtn : public engine::Behaviour {
public:
    std::vector<engine::Sprite> icons;
    engine::Sprite emptyicon;
    engine::Ref<engine::ParticleSystem> iconparticle;
    int downloadedIcon = 0;

    void OnEnable() override;
    void LoadBookSelection();

    engine::RequiredRefList RequiredRefs() const override;
    const engine::MethodTable& Methods() const override;

private:
    engine::Routine ChaningIcons();
    void ShowIcon(const engine::Sprite& sprite);
    bool warnedNoIcons_ = false;
    bool loading_ = false;
};

}  // namespace game
