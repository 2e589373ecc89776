#pragma once
#include "engine/GameObject.h"
#include "engine/SceneBuilder.h"

namespace game {

class MainItemsControler;

// The ten progression items (entry 0 is a blank never aimed at); their description pop-ups
// go under `popups`.
void FillItemTable(engine::SceneBuilder& s, engine::GameObject* popups, MainItemsControler& controller);

// The reward panel's item offer "UnlockItemPanel", with an item controller beside it so one
// is alive whenever the offer opens.
engine::GameObject* BuildItemOffer(engine::SceneBuilder& s, engine::GameObject* canvas);

// The hub's item showcase: "ItemsBtn" opens "ItemsPanel", whose "Item1".."Item10" show
// their descriptions.
void BuildItemShowcase(engine::SceneBuilder& s, engine::GameObject* canvas, MainItemsControler& controller);

}  // namespace game
