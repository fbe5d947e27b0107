// The battle scene's four bars, the numbers of the information bar and the control buttons.
#include <string>

#include "battle/BattleScene.h"
#include "battle/EnergyPool.h"
#include "battle/Map.h"
#include "battle/Wave.h"
#include "content/SoliderData.h"
#include "foundation/Audio.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "ui/Bar.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

// Layout in design units.
constexpr int kTowerBarX = 374;
constexpr int kTowerBarY = 21;
constexpr int kTowerItemX = 36;
// The spacing serves both bars: the tower bar lays its icons out along x with it, the skill bar
// along y.
constexpr int kItemStep = 39;
constexpr int kSkillBarX = 456;
constexpr int kSkillBarY = 160;
constexpr int kSkillItemX = 23;
constexpr int kInfoY = 310;
constexpr int kCtrlBarX = 60;
constexpr int kCtrlBarY = 20;

// The information bar's font: "digit1.png", cells of 12 x 20 design units from ".".
constexpr const char* kDigitFont = "digit1.png";
constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 20;
// In ASCII "/" follows "." directly and the digits come right after it, so one font strip covers
// both the plain numbers and the slash that ShowEnergy writes.
constexpr std::uint8_t kDigitFirst = '.';

// A number of the information bar at designX, anchored at its left middle; null without the
// font.
CLabel* InfoLabel(engine::Node* scene, CLabel* label, int designX) {
    // A null label is passed straight back, so the member stays null and the later updates test
    // for that before they write.
    if (label != nullptr) {
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(DesignPoint(designX, kInfoY));
        scene->addChild(label);
    }
    return label;
}

}  // namespace

// Needs m_map, because each icon is created with the board it is dropped on. The constructor hangs
// the skill bar onto this bar afterwards, so both must exist by then.
void CBattleScene::CreateTowerBar() {
    m_towerBar = CBar::CreateInstance("towerbar.png", "bar_switch", "up.png", "down.png");
    addChild(m_towerBar);
    const DropTest test(this, &CBattleScene::CanPlaceSolider);
    for (int kind = Globaldef::SOLIDER_GUN; kind <= Globaldef::SOLIDER_RADAR; ++kind) {
        const std::vector<Globaldef::SoliderInfo>& levels =
            CSoliderData::Instance().GetSoliderInfo(kind);
        // A kind without any level record gets no icon but keeps its gap, since the position comes
        // from the kind itself: kind 2 sits at 36 + 39 * 2 = 114 whether or not kind 1 is there.
        if (levels.empty()) {
            continue;
        }
        const Globaldef::SoliderInfo& first = levels.front();
        m_towerBar->AddItem(CSoliderItem::CreateInstance(
                                m_map, first.filename,
                                DropAction(this, &CBattleScene::OnAddSolider, kind), first, test),
                            DesignPoint(kTowerItemX + kItemStep * kind, 0));
    }
    m_towerBar->setPosition(DesignPoint(kTowerBarX, kTowerBarY));
}

void CBattleScene::CreateSkillbar() {
    m_skillBar = CBar::CreateInstance("skillbar.png");
    addChild(m_skillBar);
    m_skillBar->setPosition(DesignPoint(kSkillBarX, kSkillBarY));
    const DropTest test(this, &CBattleScene::CanCastMagic);
    int added = 0;
    // The list order is the order of the icons. With only the first and last enabled, they sit at
    // 0 and 39. Whether a magic is enabled is asked here once, while the bar is built.
    for (int type : {Globaldef::SKILL_FLAME, Globaldef::SKILL_FREEZE, Globaldef::SKILL_BOMB}) {
        const CMagic magic(static_cast<Globaldef::SKILL_TYPE>(type));
        if (!magic.IsEnabled()) {
            continue;  // an unlearned magic leaves no gap
        }
        m_skillBar->AddItem(
            CMagicItem::CreateInstance(m_map, magic.GetIconName(),
                                       DropAction(this, &CBattleScene::OnMagic, type), magic, test),
            DesignPoint(kSkillItemX, kItemStep * added));
        ++added;
    }
}

// Runs after the battle data is created, so the lives shown are those the battle file set. The
// scene joins the hub only later, so the starting values must be read here.
void CBattleScene::CreateInfoBar() {
    const CGData& hub = CGData::Instance();
    AddSprite("gold", DesignPoint(10, kInfoY), nullptr);
    m_goldLabel = InfoLabel(
        this,
        CLabel::labelWithValue(Numeric::ToInt(hub.GetMoney()), kDigitFont, ScaleValue(kDigitWidth),
                               ScaleValue(kDigitHeight), kDigitFirst),
        60);
    AddSprite("life", DesignPoint(110, kInfoY), nullptr);
    m_lifeLabel =
        InfoLabel(this,
                  CLabel::labelWithValue(hub.GetLife(), kDigitFont, ScaleValue(kDigitWidth),
                                         ScaleValue(kDigitHeight), kDigitFirst),
                  160);
    AddSprite("energy", DesignPoint(210, kInfoY), nullptr);
    m_energyLabel = InfoLabel(this,
                              CLabel::labelWithValue("", kDigitFont, ScaleValue(kDigitWidth),
                                                     ScaleValue(kDigitHeight), kDigitFirst),
                              280);
    // Has to come after m_energyLabel is assigned, as ShowEnergy does nothing while that is null.
    ShowEnergy(hub.GetEnergy());
}

void CBattleScene::CreateCtrlBar() {
    m_ctrlBar = CBar::CreateInstance("ctrlbar.png");
    addChild(m_ctrlBar);
    m_ctrlBar->setPosition(DesignPoint(kCtrlBarX, kCtrlBarY));
    m_ctrlBar->AddItem(
        CCtrlButton::CreateInstance("return", ButtonAction(this, &CBattleScene::Return)),
        DesignPoint(19, 0));
    // Kept in a member because Run sets the button's state itself.
    m_runButton = CCtrlButton::CreateInstance("run", ButtonAction(this, &CBattleScene::Run));
    m_ctrlBar->AddItem(m_runButton, DesignPoint(54, 0));
    m_ctrlBar->AddItem(
        CCtrlButton::CreateInstance("speed", ButtonAction(this, &CBattleScene::Speed)),
        DesignPoint(89, 0));
}

// An energy of 40 in a pool of 100 reads "40/100".
void CBattleScene::ShowEnergy(int energy) {
    if (m_energyLabel != nullptr) {
        m_energyLabel->SetString(
            std::to_string(energy) + "/" + std::to_string(CEnergyPool::Instance().GetMaxEnergy()),
            true);
    }
}

void CBattleScene::OnMoneyChanged(float gold) {
    if (m_goldLabel != nullptr) {
        m_goldLabel->SetVal(Numeric::ToInt(gold));
    }
    // Used without a null test: the constructor joins the hub only after the bars are built, and a
    // failed load returns before that.
    m_towerBar->Update();
}

void CBattleScene::OnEnergyChanged(int energy) {
    ShowEnergy(energy);
    m_skillBar->Update();
}

void CBattleScene::OnJewelChanged(int /*medals*/) {}

void CBattleScene::OnLifeChanged(int lives) {
    if (m_lifeLabel != nullptr) {
        m_lifeLabel->SetVal(lives);
    }
    // This can be reached from inside the wave's own tick, so OnEnd must leave m_wave alive. The
    // CreateWave that may follow in the same frame returns at once because m_result is set.
    if (lives <= 0) {
        OnEnd();
    }
}

// Leaves without OnEnd, so an abandoned battle is not ranked and pays no medals.
void CBattleScene::Return(int /*previous*/) {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_LEVELS, 0, true);
}

// A previous state of 0 means the game was running and now pauses; anything else resumes.
// TouchBegan passes 1 to resume on a touch anywhere while the pause label shows.
void CBattleScene::Run(int previous) {
    CAudio::Instance()->ButtonClick();
    const bool pause = previous == 0;
    // There is no wave yet while the tutorial runs.
    if (m_wave != nullptr) {
        if (pause) {
            m_wave->Pause();
        } else {
            m_wave->Resume();
        }
    }
    // The tick stops with the scene's own scheduler; the board's effects keep running.
    if (pause) {
        pauseSchedulerAndActions();
    } else {
        resumeSchedulerAndActions();
    }
    if (m_pauseLabel != nullptr) {
        m_pauseLabel->setVisible(pause);
    }
    // Set explicitly, since a resume from TouchBegan does not go through the button.
    m_runButton->SetState(pause ? 1 : 0);
    if (pause) {
        CEnergyPool::Instance().Pause();
    } else {
        CEnergyPool::Instance().Resume();
    }
}

void CBattleScene::Speed(int previous) {
    CAudio::Instance()->ButtonClick();
    // State 1 before the tap means double speed was on, so the tap returns to 1; from state 0 it
    // goes to 2.
    const int speed = previous == 1 ? 1 : 2;
    // The hub holds the rate apart from any wave, and the constructor puts it back to 1 for each
    // battle. The current wave is told separately below.
    CGData::Instance().SetAccRate(speed);
    if (m_wave != nullptr) {
        m_wave->SetAcc(float(speed));
    }
}
