// The scene codes: what a screen asks the scene manager for next (CSceneCallBack::OnSceneEnd).
// Any other value changes no scene. The company splash, the first screen of a run, has none.
#pragma once

enum SceneCode {
    SCENE_MAIN_MENU = 1,
    SCENE_BATTLE = 2,
    SCENE_LEVELS = 3,
    SCENE_MORE = 4,
    SCENE_SHOP = 5,
    SCENE_EQUIP = 6,
    SCENE_SKILL = 7,
    SCENE_INVENTORY = 8,
    SCENE_INAPP = 9,  // pushed over the asking screen
    SCENE_POP = 10,   // pops the pushed in-app store
};
