// The scene in which one battle is played: the campaign and battle selected in the hub at its
// difficulty level. It loads the level map and the battle file, builds the board and the four
// bars, ticks the towers and then the current wave every frame, routes each touch to one of
// eight touch modes, runs the tutorial of the very first battle, pauses and speeds up the game,
// casts the three battle magics, and at the end ranks the result, pays medals into the saved
// data and shows the result panel. The next touch after that leads to level select.
#pragma once

#include "battle/DButton.h"
#include "battle/DragItem.h"
#include "battle/EffectCallBack.h"
#include "battle/IndexQue.h"
#include "battle/Magic.h"
#include "battle/SoliderMgr.h"
#include "content/Globaldef.h"
#include "engine/base/Geometry.h"
#include "foundation/Fund.h"
#include "foundation/TouchRecord.h"
#include "state/GData.h"
#include "ui/BaseScene.h"

class CBar;
class CBattleData;
class CEnemyInfoNode;
class CLabel;
class CMap;
class CResultNode;
class CSceneCallBack;
class CTileBoard;
class CWave;

class CBattleScene : public CBaseScene, public CEffectCallBack, public CGDataCallBack {
public:
    // What a touch does from its beginning to its end (kept in the touch record's tag).
    enum TouchMode {
        TOUCH_PAN = 0,
        TOUCH_CTRL_BAR = 1,
        TOUCH_TOWER_BAR = 2,
        TOUCH_SKILL_BAR = 3,
        TOUCH_SOLIDERS = 4,
        TOUCH_POPUP = 5,
        TOUCH_RESUME = 6,
        TOUCH_HELP = 7,
    };

    // The help step once the tutorial is over, or when there is none.
    static constexpr int kNoHelp = 5;
    // Seconds the wave popup stays up unless a touch closes it.
    static constexpr float kPopupSeconds = 6.0f;

    // A freeze or bomb magic whose effect is still on its way.
    struct MagicParam {
        int type = 0;  // Globaldef::SKILL_TYPE 6 to 8
        Globaldef::Point tile;
    };

    // The bound members that the bar items call.
    using DropAction =
        fund::BindMember1<CBattleScene, void (CBattleScene::*)(int, const Globaldef::Point&), int>;
    using DropTest =
        fund::BindMemberRet0<CBattleScene, bool (CBattleScene::*)(const Globaldef::Point&) const,
                             bool>;
    using ButtonAction = fund::BindMember0<CBattleScene, void (CBattleScene::*)(int)>;
    using CSoliderItem = CDragItem<DropAction, Globaldef::SoliderInfo, DropTest>;
    using CMagicItem = CDragItem<DropAction, CMagic, DropTest>;
    using CCtrlButton = CDButton<ButtonAction>;

    // Builds the whole battle for the hub's campaign, battle and difficulty. When the level map
    // or the battle file cannot be read, only a box saying so: its answer (its button, any tap,
    // the back key) leads to level select.
    explicit CBattleScene(CSceneCallBack* callback);
    ~CBattleScene() override;
    CBattleScene(const CBattleScene&) = delete;
    CBattleScene& operator=(const CBattleScene&) = delete;

    // The back key does nothing in battle (a load failure box takes it first).
    void OnClose() override;
    // The load failure box was answered: back to level select.
    void OnLoadFailureAnswer(void* box, int button);

    // Every touch is claimed once the board exists; see TouchMode.
    bool TouchBegan(engine::Touch* touch) override;
    void TouchMoved(engine::Touch* touch) override;
    void TouchEnded(engine::Touch* touch) override;
    void TouchCancelled(engine::Touch* touch) override;

    // A laser or bombing run struck: its magic pays and hurts at the queued tile.
    void OnEffectEnd(unsigned id) override;

    void OnEnergyChanged(int energy) override;
    void OnMoneyChanged(float gold) override;
    void OnJewelChanged(int medals) override;
    // The battle is lost when the lives reach 0.
    void OnLifeChanged(int lives) override;

    // Every frame: the wave popup's clock, or the towers and then the current wave.
    void tick(float dt);

    // The tower icons' drop and drop test: the tower is built on the tile when the gold covers
    // its current price, which is then paid.
    void OnAddSolider(int kind, const Globaldef::Point& tile);
    bool CanPlaceSolider(const Globaldef::Point& tile) const;
    // The magic icons' drop (type 6 to 8) and drop test (every tile). A drop is refused when
    // the energy, less what the casts still on their way will pay, does not cover its cost.
    void OnMagic(int type, const Globaldef::Point& tile);
    bool CanCastMagic(const Globaldef::Point& tile) const;
    // The control buttons, with the state the button had before the tap.
    void Return(int previous);
    void Run(int previous);
    void Speed(int previous);

    // Starts the next wave with its popup, or ends the battle when there is none; false then,
    // and false without a change once the battle is over.
    bool CreateWave();
    // Takes the tutorial one step on; true when a step was taken.
    bool ShowHelp();
    bool IsInHelp() const { return m_helpStep != kNoHelp; }
    // Ranks the result, pays the medals, writes the save file and shows the result panel. From
    // then on nothing changes the battle; the next touch leads to level select.
    void OnEnd();
    // The flame magic's strike: one missile at each enemy in range; paid only when one was
    // found.
    bool CastMissileMagic(const Globaldef::Point& tile);
    // Keeps the board at most one tile inside each screen edge.
    void ValidateMapPos();
    void CreateSkillbar();
    void CreateInfoBar();

    // For the tests: the parts of the battle, null where absent.
    CBattleData* GetBattleData() const { return m_battleData; }
    CMap* GetMap() const { return m_map; }
    CWave* GetWave() const { return m_wave; }
    CBar* GetTowerBar() const { return m_towerBar; }
    CBar* GetSkillBar() const { return m_skillBar; }
    CBar* GetCtrlBar() const { return m_ctrlBar; }
    CSoliderMgr& GetSoliderMgr() { return m_soliders; }
    const IndexQue<MagicParam>& GetMagicQueue() const { return m_magics; }
    CLabel* GetGoldLabel() const { return m_goldLabel; }
    CLabel* GetLifeLabel() const { return m_lifeLabel; }
    CLabel* GetEnergyLabel() const { return m_energyLabel; }
    CEnemyInfoNode* GetPopup() const { return m_popup; }
    CLabel* GetPauseLabel() const { return m_pauseLabel; }
    CCtrlButton* GetRunButton() const { return m_runButton; }
    CResultNode* GetResult() const { return m_result; }
    int GetStartLives() const { return m_startLives; }
    int GetHelpStep() const { return m_helpStep; }
    CTileBoard* GetTips() const { return m_tips; }
    int GetTouchMode() const { return m_touch.tag; }

private:
    // The level map or the battle file could not be read: the box that says so.
    void ShowLoadFailure();
    // The energy the magics still on their way will pay when they strike.
    float GetPendingMagicCost() const;
    // The wave popup goes: the energy pool runs again and the ad banner hides.
    void ClosePopup();
    // The end or the cancellation of a touch, routed by its mode.
    void FinishTouch(engine::Touch* touch, bool cancelled);
    void CreateTowerBar();
    void CreateCtrlBar();
    // The energy label's text: the energy, "/" and the pool's maximum.
    void ShowEnergy(int energy);

    CBattleData* m_battleData = nullptr;  // owned
    CMap* m_map = nullptr;                // a child
    CWave* m_wave = nullptr;              // owned
    CBar* m_towerBar = nullptr;           // children
    CBar* m_skillBar = nullptr;
    CBar* m_ctrlBar = nullptr;
    CSoliderMgr m_soliders;
    TouchRecord m_touch;
    engine::Point m_panStart;  // the board's position when a pan began
    IndexQue<MagicParam> m_magics;
    CLabel* m_goldLabel = nullptr;  // children
    CLabel* m_lifeLabel = nullptr;
    CLabel* m_energyLabel = nullptr;
    CEnemyInfoNode* m_popup = nullptr;  // a child from the first wave on
    CLabel* m_pauseLabel = nullptr;     // a child
    CCtrlButton* m_runButton = nullptr;
    CResultNode* m_result = nullptr;  // a child once the battle is over
    int m_startLives = 0;
    int m_helpStep = kNoHelp;
    CTileBoard* m_tips = nullptr;  // a child while a tips panel is up
};
