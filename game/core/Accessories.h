/*
 * Declares the accessory categories whose dressing step adds an entrance, particles or a change of
 * layers to what DressUp does. Callers use them through the virtual ApplyDress and DellItems; only
 * Kalrie overrides removal, because it has a second object to hide.
 */
#pragma once
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/core/DressUp.h"

namespace game {

class shoes final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Glove final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Bangels final : public DressUp {
public:
    void ApplyDress(int num) override;
};

// The bouquet and the bag are carried in the same hand: each hides the other's layer.
class Bouqets final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Bag final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Dupata final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Nacklace final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Earing final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Crown final : public DressUp {
public:
    void ApplyDress(int num) override;
};

class Kalrie final : public DressUp {
public:
    // Shown before an item is applied and hidden after removal. It may be empty.
    engine::Ref<engine::GameObject> KaliraBas;
    void ApplyDress(int num) override;
    void DellItems() override;
};

}  // namespace game
