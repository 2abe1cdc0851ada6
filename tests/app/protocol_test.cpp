/*
 * Pins the JSON that client and server exchange: requests are dumped and compared with literal
 * text, and a sparse reply is parsed to see what its gaps become.
 */
#include <gtest/gtest.h>

#include "app/protocol/account_messages.h"
#include "app/protocol/game_messages.h"
#include "app/protocol/session_messages.h"

namespace ProjectApp {
namespace {

// Client and server share these records, so only a literal text can show that the wire has changed.
TEST(Protocol, RequestsHaveTheirWireShape) {
    // The mobile is given before the nick, yet the dump lists nick first: the order of the keys is
    // the record's own.
    C2S_set_personal profile;
    profile.data = Make<C2S_set_personal_data>();
    profile.SetData({.mobile = "555", .nick = "Ann"});
    C2S_preferences preferences;
    preferences.data = Make<Json::Members>(Json::Members{{"level", 2}});

    // The texts tell null, an empty object and an empty list apart, and a field that was not set
    // is still written, as "icon" is here.
    const std::pair<Json, const char*> cases[] = {
        {ToJson(C2S_heartbeat()), R"({"data":null,"type":"C2S_heartbeat"})"},
        {ToJson(C2S_pay_scratcher()), R"({"data":{},"type":"C2S_pay_scratcher"})"},
        {ToJson(C2S_clear_push()), R"({"data":{"types":[]},"type":"C2S_clear_push"})"},
        {ToJson(preferences), R"({"data":{"level":2},"type":"C2S_preferences"})"},
        {ToJson(profile.data),
         R"({"nick":"Ann","icon":"","sex":"","mobile":"555","email":"","firebase_token":null})"},
    };
    for (const auto& [json, text] : cases) EXPECT_EQ(json.Dump(), text);
}

TEST(Protocol, WhatAReplyLacksStaysNullOrDefault) {
    const auto reply = FromJson<S2C_reg_login>(Json::Parse(R"({"data": {"basic": {"USD": 1}, "personal": {},
        "preferences": {"claim_dailytasks": {"Have_N_share": {"3": {"c": 2, "get": 200}}}}}})"));
    // The reply has no conf at all, while basic is there with just USD in it, so the first gap is
    // a missing record and the others are missing fields.
    EXPECT_FALSE(reply.data->conf || reply.data->basic->daily_scratcher || reply.data->basic->IAP_items);
    EXPECT_EQ(reply.data->personal->email, "");
    EXPECT_EQ(reply.data->preferences->_coin, "0");
    EXPECT_EQ(reply.data->preferences->claim_dailytasks.At("Have_N_share").At("3").get, 200);
}

}  // namespace
}  // namespace ProjectApp
