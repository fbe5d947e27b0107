/*
 * Fills the table of functions that build the game's screens, so the scene manager can create them
 * without including their classes.
 */
#include "menus/SceneMakers.h"

#include "battle/BattleScene.h"
#include "menus/CompanyScene.h"
#include "menus/EquipScene.h"
#include "menus/InappScene.h"
#include "menus/InventoryScene.h"
#include "menus/LevelScene.h"
#include "menus/MainScene.h"
#include "menus/MoreScene.h"
#include "menus/ShopScene.h"
#include "menus/SkillScene.h"

// The table holds plain function pointers, so copying it builds nothing; a scene's constructor
// runs when its maker is called.
SceneMakers GameSceneMakers() {
    SceneMakers makers;
    makers.company = &MakeScene<CCompanyScene>;
    makers.mainMenu = &MakeScene<CMainScene>;
    makers.battle = &MakeScene<CBattleScene>;
    makers.levels = &MakeScene<CLevelScene>;
    makers.more = &MakeScene<CMoreScene>;
    makers.shop = &MakeScene<CShopScene>;
    makers.equip = &MakeScene<CEquipScene>;
    makers.skill = &MakeScene<CSkillScene>;
    makers.inventory = &MakeScene<CInventoryScene>;
    makers.inApp = &MakeScene<CInappScene>;
    return makers;
}
