#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace lumo::ui::displays::pop {
class NoticePopWindow;
}
namespace runtime::events {
class KeyboardEvent;
}

// The game stage root: the container the hub builds the UI shell in. It copies the screen
// measures into the game's constants, pauses and resumes the store SDK and the music with
// the application, and answers the back key with the panel queue or the exit question.
class Game : public engine::display::Sprite {
public:
    static constexpr int32_t PUB_MOD = 1;
    static constexpr int32_t DEVELOP_MOD = 0;
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";
    static constexpr uint32_t BACK_KEY = 16777238;
    static constexpr const char* EXIT_TITLE = "提示";
    static constexpr const char* EXIT_QUESTION = "要退出游戏吗？";

    // The distribution channel id given to the constructor; sent with new accounts.
    static inline std::string CID;
    // The last game stage constructed.
    static inline Game* instance = nullptr;

    explicit Game(int32_t mode = DEVELOP_MOD, std::string cid = "VQ");
    ~Game() override;

    std::string className() const override { return "::Game"; }

    void onKeyDown(runtime::events::KeyboardEvent& event);
    void initConstants();
    void init();
    void stage_deactivateHandler();
    void stage_activateHandler();

    const runtime::Ref<lumo::ui::displays::pop::NoticePopWindow>& exitPopUpPnl() const { return exitPopUpPnl_; }

protected:
    int32_t _gameMode = DEVELOP_MOD;

private:
    void onAddToStage();
    void exitNow();
    void exitPrompt();

    runtime::Ref<lumo::ui::displays::pop::NoticePopWindow> exitPopUpPnl_;
    // The player's music volume while the application is in the background.
    double mVolumeBeforePause = 1;
    bool mPaused = false;
};
