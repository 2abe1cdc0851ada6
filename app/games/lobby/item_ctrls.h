#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/games/lobby/main_item_bean.h"
#include "app/ui_bindings/G001_main/bindings.h"
#include "framework/core/modules/base_g_ctrl.h"

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

namespace Protocol {
struct S2C_add_game_cnt;
}

/// Opens a page and closes the lobby, in that order, so that the lobby stays on the back stack.
void LeaveLobbyFor(std::uint32_t openMsg, const Arg& args = {});
/// The pictures that the row of an entry shows.
std::vector<std::string> RowPictures(const MainItemBean& entry);

/// The controller of one row of the lobby. Its data is a `MainItemBean`.
template <class Row>
class LobbyItemCtrl : public BaseGCtrl<Row> {
public:
    using BaseGCtrl<Row>::BaseGCtrl;

protected:
    virtual void Show(const Ref<MainItemBean>& entry) = 0;

private:
    void OnRefreshUI() final {
        if (const auto entry = this->data.template AsRef<MainItemBean>()) Show(entry);
    }
};

/// A banner. What it opens lies over the lobby.
class NormalItemCtrl : public LobbyItemCtrl<UI::G001_main::com_normal_item> {
public:
    using LobbyItemCtrl::LobbyItemCtrl;

private:
    void Show(const Ref<MainItemBean>& entry) override;
};

class PaySquareItemCtrl : public LobbyItemCtrl<UI::G001_main::com_pay_square_item> {
public:
    using LobbyItemCtrl::LobbyItemCtrl;

private:
    void Show(const Ref<MainItemBean>& entry) override;
};

class DailyRectItemCtrl : public LobbyItemCtrl<UI::G001_main::com_daily_rect_item> {
public:
    using LobbyItemCtrl::LobbyItemCtrl;

private:
    void Show(const Ref<MainItemBean>& entry) override;
};

/// One or two square cards side by side.
class DailySquareDoubleItemCtrl : public LobbyItemCtrl<UI::G001_main::com_daily_square_double_item> {
public:
    using LobbyItemCtrl::LobbyItemCtrl;

private:
    void Show(const Ref<MainItemBean>& entry) override;
};

/// The claim card, which costs a video until its countdown has run out.
class ClaimRectItemCtrl : public LobbyItemCtrl<UI::G001_main::com_claim_rect_item> {
public:
    using LobbyItemCtrl::LobbyItemCtrl;

    /// Starts the countdown to that server time.
    void SetClaimIncTime(std::int64_t incTime);
    void Dispose() override;

    /// For a server that hands out the unlocked card itself: the request, and what its reply leads to.
    static void RequestClaimCard();
    void OnS2C_add_game_cnt(const S2C_add_game_cnt& reply) const;

private:
    void Show(const Ref<MainItemBean>& entry) override;
    void refreshUI();
    void OnClaimClick() const;

    std::int64_t claimIncTime = 0;
    bool canFreePlay = false;
    /// Ends with the row.
    Ref<TimerInfo> _timerInfo;
};

}  // namespace ProjectApp
