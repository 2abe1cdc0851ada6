/*
 * Keeps the wire names of the messages as compile-time constants, requests first and replies after
 * them. The text of a constant equals its own name. Since most message classes repeat the text as
 * a literal, an edit here reaches only some of them: changing C2S_golden_egg changes the name that
 * its class uses, while changing C2S_scratcher leaves the class C2S_scratcher as it was. A rename
 * therefore has to be made in both places, and the server has to know the new name too.
 */
#pragma once

namespace ProjectApp {

/// The names of the protocol's messages, as `type` on the wire. Six message classes take their names from
/// here
/// (`C2SJsonProto<Data, WSNetMsg::C2S_golden_egg>`); the others spell the same text themselves.
struct WSNetMsg {
    // The constants are arrays, not pointers, so the length is part of the type: C2S_push is a
    // `const char[9]`, eight characters and the terminator. As static constexpr members they are
    // implicitly inline and need no definition in a source file.
    static constexpr char C2S_reg_login[] = "C2S_reg_login";
    static constexpr char C2S_heartbeat[] = "C2S_heartbeat";
    // This request has no S2C constant of the same name, nor have C2S_adwords, C2S_ad_event and
    // C2S_clear_push, so do not wait for a reply by that name.
    static constexpr char C2S_preferences[] = "C2S_preferences";
    static constexpr char C2S_adwords[] = "C2S_adwords";
    static constexpr char C2S_ad_event[] = "C2S_ad_event";
    static constexpr char C2S_push[] = "C2S_push";
    static constexpr char C2S_clear_push[] = "C2S_clear_push";
    static constexpr char C2S_set_personal[] = "C2S_set_personal";
    static constexpr char C2S_update_credit[] = "C2S_update_credit";
    static constexpr char C2S_invited[] = "C2S_invited";
    static constexpr char C2S_info[] = "C2S_info";
    static constexpr char C2S_invite_wakeup[] = "C2S_invite_wakeup";
    static constexpr char C2S_invite_wakeup_collect[] = "C2S_invite_wakeup_collect";
    static constexpr char C2S_daily_check_in[] = "C2S_daily_check_in";
    static constexpr char C2S_gift_list[] = "C2S_gift_list";
    static constexpr char C2S_credit2USD[] = "C2S_credit2USD";
    static constexpr char C2S_redeem[] = "C2S_redeem";
    static constexpr char C2S_redeem_cash[] = "C2S_redeem_cash";
    static constexpr char C2S_broadcast[] = "C2S_broadcast";
    static constexpr char C2S_ranking_v2[] = "C2S_ranking_v2";
    static constexpr char C2S_common_raffle_history[] = "C2S_common_raffle_history";
    static constexpr char C2S_common_raffle_pool_buy_ticket[] = "C2S_common_raffle_pool_buy_ticket";
    static constexpr char C2S_common_raffle_pool_free_ticket[] = "C2S_common_raffle_pool_free_ticket";
    static constexpr char C2S_get_common_raffle_reward[] = "C2S_get_common_raffle_reward";
    static constexpr char C2S_common_raffle_extra_info[] = "C2S_common_raffle_extra_info";
    static constexpr char C2S_verify_token[] = "C2S_verify_token";
    // Only the reply of this pair takes its name from here; the request class spells its own.
    static constexpr char C2S_get_scratcher_award[] = "C2S_get_scratcher_award";
    static constexpr char C2S_scratcher[] = "C2S_scratcher";
    static constexpr char C2S_get_card_award[] = "C2S_get_card_award";
    // The reverse of C2S_get_scratcher_award: here the request class uses the constant and the
    // reply class S2C_pay_scratcher spells its name.
    static constexpr char C2S_pay_scratcher[] = "C2S_pay_scratcher";
    static constexpr char C2S_buy_scratcher[] = "C2S_buy_scratcher";
    static constexpr char C2S_add_game_cnt[] = "C2S_add_game_cnt";
    // For the two egg exchanges, this one and C2S_golden_egg, both the request and the reply class
    // use the constants.
    static constexpr char C2S_egg_award[] = "C2S_egg_award";
    static constexpr char C2S_golden_egg[] = "C2S_golden_egg";

    // The order of the constants has no effect, since they are found by name; the order of
    // registration is that of AllRequests and AllReplies.
    static constexpr char S2C_reg_login[] = "S2C_reg_login";
    static constexpr char S2C_heartbeat[] = "S2C_heartbeat";
    static constexpr char S2C_push[] = "S2C_push";
    static constexpr char S2C_set_personal[] = "S2C_set_personal";
    static constexpr char S2C_update_credit[] = "S2C_update_credit";
    // Has no C2S counterpart, and neither has S2C_card_level_up, so neither can be paired with a
    // request by swapping the prefix.
    static constexpr char S2C_except[] = "S2C_except";
    static constexpr char S2C_invited[] = "S2C_invited";
    static constexpr char S2C_info[] = "S2C_info";
    static constexpr char S2C_invite_wakeup[] = "S2C_invite_wakeup";
    static constexpr char S2C_invite_wakeup_collect[] = "S2C_invite_wakeup_collect";
    static constexpr char S2C_daily_check_in[] = "S2C_daily_check_in";
    static constexpr char S2C_gift_list[] = "S2C_gift_list";
    static constexpr char S2C_credit2USD[] = "S2C_credit2USD";
    static constexpr char S2C_redeem[] = "S2C_redeem";
    static constexpr char S2C_redeem_cash[] = "S2C_redeem_cash";
    static constexpr char S2C_broadcast[] = "S2C_broadcast";
    static constexpr char S2C_ranking_v2[] = "S2C_ranking_v2";
    static constexpr char S2C_common_raffle_history[] = "S2C_common_raffle_history";
    static constexpr char S2C_common_raffle_pool_buy_ticket[] = "S2C_common_raffle_pool_buy_ticket";
    static constexpr char S2C_common_raffle_pool_free_ticket[] = "S2C_common_raffle_pool_free_ticket";
    static constexpr char S2C_get_common_raffle_reward[] = "S2C_get_common_raffle_reward";
    static constexpr char S2C_common_raffle_extra_info[] = "S2C_common_raffle_extra_info";
    static constexpr char S2C_verify_token[] = "S2C_verify_token";
    static constexpr char S2C_scratcher[] = "S2C_scratcher";
    static constexpr char S2C_get_card_award[] = "S2C_get_card_award";
    static constexpr char S2C_card_level_up[] = "S2C_card_level_up";
    static constexpr char S2C_buy_scratcher[] = "S2C_buy_scratcher";
    static constexpr char S2C_add_game_cnt[] = "S2C_add_game_cnt";
    static constexpr char S2C_pay_scratcher[] = "S2C_pay_scratcher";
    static constexpr char S2C_egg_award[] = "S2C_egg_award";
    static constexpr char S2C_golden_egg[] = "S2C_golden_egg";
    static constexpr char S2C_get_scratcher_award[] = "S2C_get_scratcher_award";
};

}  // namespace ProjectApp
