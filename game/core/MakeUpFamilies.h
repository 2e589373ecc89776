#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"
#include "game/core/DressUp.h"

namespace game {

// Skin tone: the body layer and the matching face.
class SkinTone : public DressUp {
public:
    engine::Ref<engine::GameObject> Face;
    std::vector<engine::Sprite> FaceImages;

    void ApplyDress(int num) override;
    void DellItems() override;

protected:
    virtual engine::GameObject* FaceObject() const { return Face.Get(); }
};

// The same look with the face held in another field.
class Face final : public SkinTone {
public:
    engine::Ref<engine::GameObject> Face1;

protected:
    engine::GameObject* FaceObject() const override { return Face1.Get(); }
};

class Blush final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class LipStick final : public DressUp {
public:
    engine::Sprite DefaultLips;
    void ApplyDress(int num) override;
    void DellItems() override;
};

class Hair final : public DressUp {
public:
    // A worn hair settles at this scale, so its pictures are that much larger than its slot.
    static constexpr float kWornScale = 0.2452761f;
    engine::Sprite DefulatHair;
    void ApplyDress(int num) override;
    void DellItems() override;
};

class Eyes final : public DressUp {
public:
    engine::Sprite DefualtEye;
    void ApplyDress(int num) override;
    void DellItems() override;
};

// Lenses drawn on the eyes' world sprites.
class EyeLans final : public DressUp {
public:
    engine::Ref<engine::GameObject> TargetObjLeft, TargetObjRight;
    engine::Sprite LensDefultImage;
    void ApplyDress(int num) override;
    void DellItems() override;
};

// Families that add nothing to the base looks.
class BlushOnPaint final : public DressUp {};
class EyeBrow final : public DressUp {};
class EyeLashes final : public DressUp {};
class EyeLiner final : public DressUp {};
class EyeShade final : public DressUp {};

}  // namespace game
