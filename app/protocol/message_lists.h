/*
 * Gathers the message classes of the four message headers into two compile-time lists, one for
 * each direction. The lists do not mirror each other: C2S_preferences, C2S_adwords, C2S_ad_event
 * and C2S_clear_push have no reply of the same name, and S2C_except and S2C_card_level_up have no
 * request. A new message class has to be entered here by hand, or code that walks the lists will
 * pass it over.
 */
#pragma once

#include "app/protocol/account_messages.h"
#include "app/protocol/game_messages.h"
#include "app/protocol/reward_messages.h"
#include "app/protocol/session_messages.h"

namespace ProjectApp::Protocol {

// Holds no data: the types exist only in the parameter pack, which a template can deduce from a
// list and expand in order.
template <class... Messages>
struct MessageList {};

/// Every message, in the order of registration.
using AllRequests =
    MessageList<C2S_reg_login, C2S_heartbeat, C2S_preferences, C2S_adwords, C2S_ad_event, C2S_push,
                C2S_set_personal, C2S_update_credit, C2S_invited, C2S_info, C2S_invite_wakeup,
                C2S_invite_wakeup_collect, C2S_daily_check_in, C2S_gift_list, C2S_credit2USD, C2S_redeem,
                C2S_redeem_cash, C2S_broadcast, C2S_ranking_v2, C2S_common_raffle_history,
                C2S_common_raffle_pool_buy_ticket, C2S_common_raffle_pool_free_ticket,
                C2S_get_common_raffle_reward, C2S_common_raffle_extra_info, C2S_clear_push, C2S_verify_token,
                C2S_get_scratcher_award, C2S_scratcher, C2S_get_card_award, C2S_buy_scratcher,
                C2S_add_game_cnt, C2S_golden_egg, C2S_egg_award, C2S_pay_scratcher>;
using AllReplies =
    MessageList<S2C_reg_login, S2C_heartbeat, S2C_push, S2C_set_personal, S2C_update_credit, S2C_except,
                S2C_invited, S2C_info, S2C_invite_wakeup, S2C_invite_wakeup_collect, S2C_daily_check_in,
                S2C_gift_list, S2C_credit2USD, S2C_redeem, S2C_redeem_cash, S2C_broadcast, S2C_ranking_v2,
                S2C_common_raffle_history, S2C_common_raffle_pool_buy_ticket,
                S2C_common_raffle_pool_free_ticket, S2C_get_common_raffle_reward,
                S2C_common_raffle_extra_info, S2C_verify_token, S2C_scratcher, S2C_get_card_award,
                S2C_card_level_up, S2C_buy_scratcher, S2C_add_game_cnt, S2C_golden_egg, S2C_egg_award,
                S2C_pay_scratcher, S2C_get_scratcher_award>;

}  // namespace ProjectApp::Protocol
