#pragma once
#include <array>

#include "game/core/DressUp.h"

namespace game {

// A dress worn alone (long dress, frock, short frock): hides the other main dresses and
// the suit pair.
class WholeDress : public DressUp {
public:
    void ApplyDress(int num) override;
    void DellItems() override;

protected:
    // hides: the other dresses worn alone and the suit pair, in the order they are hidden.
    WholeDress(int slot, std::array<int, 4> hides, bool animatorFirst)
        : slot_(slot), hides_(hides), animatorFirst_(animatorFirst) {}

private:
    int slot_;
    std::array<int, 4> hides_;
    bool animatorFirst_;
};

class LongDress final : public WholeDress {
public:
    LongDress() : WholeDress(0, {2, 3, 19, 1}, false) {}
};

class Frock final : public WholeDress {
public:
    Frock() : WholeDress(1, {3, 2, 0, 19}, true) {}
};

class ShortFrock final : public WholeDress {
public:
    ShortFrock() : WholeDress(19, {1, 3, 2, 0}, true) {}
};

class Suit final : public DressUp {
public:
    void ApplyDress(int num) override;
    void DellItems() override;
};

class Skirt final : public DressUp {
public:
    void ApplyDress(int num) override;
    void DellItems() override;
};

class Shurug final : public DressUp {
public:
    void ApplyDress(int num) override;
};

}  // namespace game
