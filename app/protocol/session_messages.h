#pragma once

#include "app/protocol/account_records.h"
#include "app/protocol/conf.h"
#include "app/protocol/preferences.h"
#include "app/protocol/ws_net_msg.h"
#include "framework/net/json_proto.h"

/// Login and the upkeep of the connection.
namespace ProjectApp::Protocol {

/// Facts about the device.
struct Info {
    NullableString pg;
    NullableString ver;
    int ver_code = 0;
    int sdk_int = 0;
    NullableString lang;
    NullableString dev_fac;
    NullableString dev_model;
    NullableString network;
    NullableString resolution;
    NullableString channel;
    int root = 0;
    NullableString imsi;
    /// Whole hours from UTC.
    int tz = 0;
    NullableString os_ver;

    RECORD_FIELDS(Info, pg, ver, ver_code, sdk_int, lang, dev_fac, dev_model, network, resolution, channel,
                  root, imsi, tz, os_ver)
};

struct CryptInfo {
    NullableString aid;
    NullableString rc;
    NullableString umid;
    NullableString hash;
    /// The stored user id, which is null on a fresh install.
    NullableString uid;
    /// An earlier reading of the cached operation configuration failed.
    bool crack_conf = false;

    RECORD_FIELDS(CryptInfo, aid, rc, umid, hash, uid, crack_conf)
};

struct C2S_reg_login_data {
    NullableString server_tag;
    /// The package name.
    NullableString pg;
    int ver_code = 0;
    Ref<Info> info;
    Ref<CryptInfo> crypt_info;
    /// "Proxy" and "VPN", as they apply.
    ListRef<NullableString> network_config;
    /// Of the cached operation configuration.
    NullableString conf_hash;
    /// The host's debug flag.
    bool d = true;
    bool relogin = false;
    bool game_settings = false;

    RECORD_FIELDS(C2S_reg_login_data, server_tag, pg, ver_code, info, crypt_info, network_config, conf_hash,
                  d, relogin, game_settings)
};
struct C2S_reg_login : C2SJsonProto<C2S_reg_login_data, "C2S_reg_login"> {};

/// The offer of a newer version.
struct Update {
    bool must = false;
    NullableString ver = "";
    NullableString pg = "";
    NullableString log = "";
    NullableString url;
    NullableString md5;

    RECORD_FIELDS(Update, must, ver, pg, log, url, md5)
};

struct S2C_reg_login_data {
    /// Seconds to wait, with the error "RELOGIN MUST DELAY".
    double must_delay = 0;
    NullableString uid;
    int login_cnt = 0;
    int login_days = 0;
    NullableString ip_country = "";
    NullableString country = "";
    NullableString rc;
    NullableString conf_hash;
    /// Left out when the request's hash shows that the cached copy is current.
    Ref<Conf> conf;
    /// The table file, whose name without ".json" is the tables' version.
    NullableString game_settings_url;
    NullableString rating_ui;
    Ref<Update> update;
    NullableString ui;
    NullableString unlock_game;
    bool b = false;
    NullableString invite_code;
    int now = 0;
    int reg_time = 0;
    Ref<Basic> basic;
    Ref<Personal> personal;
    Ref<Preferences> preferences;
    /// Diamonds per US dollar.
    double gifts_credit_exchange_rate = 0;
    double tz = 0;
    bool need_app_list = false;
    Ref<InviteWakeup> invite_wakeup;

    RECORD_FIELDS(S2C_reg_login_data, must_delay, uid, login_cnt, login_days, ip_country, country, rc,
                  conf_hash, conf, game_settings_url, rating_ui, update, ui, unlock_game, b, invite_code, now,
                  reg_time, basic, personal, preferences, gifts_credit_exchange_rate, tz, need_app_list,
                  invite_wakeup)
};
struct S2C_reg_login : S2CJsonProto<S2C_reg_login_data, "S2C_reg_login"> {};

struct C2S_heartbeat_data {
    RECORD_FIELDS(C2S_heartbeat_data, )
};
struct C2S_heartbeat : C2SJsonProto<C2S_heartbeat_data, "C2S_heartbeat"> {};

struct S2C_heartbeat_data {
    int time = 0;

    RECORD_FIELDS(S2C_heartbeat_data, time)
};
struct S2C_heartbeat : S2CJsonProto<S2C_heartbeat_data, "S2C_heartbeat"> {};

/// The server's notice of a request that it could not make sense of.
struct S2C_except : S2CJsonProto<Json, "S2C_except"> {};

}  // namespace ProjectApp::Protocol

PROTOCOL_MAPPING(extern, S2C_reg_login_data)
