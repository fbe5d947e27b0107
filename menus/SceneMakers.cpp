#include "menus/SceneMakers.h"

#include "menus/CompanyScene.h"
#include "menus/MainScene.h"

SceneMakers GameSceneMakers() {
    SceneMakers makers;
    makers.company = &MakeScene<CCompanyScene>;
    makers.mainMenu = &MakeScene<CMainScene>;
    return makers;
}
