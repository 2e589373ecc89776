#pragma once
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// What the coin and video locks do to the item button they sit on.

// The button on the lock's parent, if any.
engine::Button* ParentButton(const engine::GameObject& lock);

// Opens the parent's input: its 2D box collider, else its 3D box collider, else its button.
void OpenParentInput(const engine::GameObject& lock);

// Runs the item's click list as the player's press would: the item button is made the
// selected object first, so the press commits and scores as the pressed item.
void ClickAsPlayer(engine::Button& item);

}  // namespace game
