#include "menus/SceneMakers.h"

#include "menus/CompanyScene.h"

SceneMakers GameSceneMakers() {
    SceneMakers makers;
    makers.company = &MakeScene<CCompanyScene>;
    return makers;
}
