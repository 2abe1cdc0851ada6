#include "server/features/account.h"

#include "platform/base/cipher.h"
#include "server/features.h"

namespace server {
namespace {

constexpr size_t kUidLength = 32;
constexpr std::string_view kUidDigits = "0123456789abcdef";
constexpr size_t kLongestProfileText = 2048;
/// In bytes of JSON. They are read every second while the player is online, which holds up everybody.
constexpr size_t kLargestPreferences = 16 * 1024;

bool IsWellFormedUid(std::string_view uid) {
    return uid.size() == kUidLength && uid.find_first_not_of(kUidDigits) == uid.npos;
}

/// The id is the account's only secret, so it never comes from the seeded dice.
std::string DrawUid() {
    return RandomText(kUidDigits, kUidLength);
}

Player FindOrOpenAccount(World& world, const std::string& uid, bool mayOpenAccount) {
    // A client never replaces the id it has stored. One from another server is adopted, or that device would
    // get a new account at every login.
    const std::optional<Player> known = IsWellFormedUid(uid) ? world.FindPlayer(uid) : std::nullopt;
    if (known) return *known;
    Require(mayOpenAccount, "TOO MANY NEW ACCOUNTS");
    return world.AddPlayer(IsWellFormedUid(uid) ? uid : DrawUid());
}

void CountLogin(Account& account, const World& world) {
    if (account.login_cnt == 0 || account.last_login_time / kSecondsPerDay != world.Today())
        ++account.login_days;
    ++account.login_cnt;
    account.last_login_time = world.now;
}

void FillBasic(Player player, S2C_info_data& info) {
    const Account& account = player.State<Account>();
    info.basic = Make<Basic>(Basic{.credit = account.credit,
                                   .USD = account.USD,
                                   .IDP = player.world.data.rules.interstitial_percent,
                                   .gifts_switch = account.gifts_switch,
                                   .IAP_items = MakeList<Ref<IAP_Item>>()});
    for (const auto fill : player.world.features.basicParts) fill(player, *info.basic);
}

void FillPersonal(Player player, S2C_info_data& info) {
    info.personal = Make<Personal>(player.State<Account>().personal);
}

S2C_heartbeat_data Heartbeat(Player player) {
    return {.time = player.world.now};
}

S2C_info_data GetInfo(Player player, const C2S_info_data& request) {
    const std::vector<NullableString>& fields = ItemsOf(request.fields);
    return player.world.features.InfoOf(player, {fields.begin(), fields.end()});
}

void SetPreferences(Player player, const Json::Members& changes) {
    Preferences& values = player.State<KeptPreferences>().values;
    try {
        FromJson(Json(changes), values);
    } catch (const JsonError&) {
        throw Refusal("BAD REQUEST");
    }
    Require(ToJson(values).Dump().size() <= kLargestPreferences, "TOO LARGE");
    for (const auto onPreferences : player.world.features.onPreferences) onPreferences(player);
}

/// The sign-in token is not kept: it is a secret, and nothing here has a use for it.
void SetPersonal(Player player, const C2S_set_personal_data& request) {
    const auto change = [](NullableString& field, const NullableString& value) {
        Require(value.Str().size() <= kLongestProfileText, "TEXT TOO LONG");
        if (!value.IsNull()) field = value;
    };
    Personal& personal = player.State<Account>().personal;
    change(personal.nick, request.nick);
    // Every other player's game fetches it, so one from elsewhere is left out, and the rest is still taken.
    if (IsAllowedHead(request.icon.Str())) change(personal.icon, request.icon);
    change(personal.sex, request.sex);
    change(personal.mobile, request.mobile);
    change(personal.email, request.email);
}

/// For reports and notifications, which a stand-in has nobody to pass on to.
void Ignore(Player) {}

void TakeReferrer(Player player, const C2S_adwords_data& request) {
    Require(request.referrer.Str().size() <= kLongestProfileText, "TEXT TOO LONG");
    player.State<InstallReferrer>().referrer = request.referrer.Str();
}

}  // namespace

S2C_reg_login_data LogIn(World& world, const C2S_reg_login_data& request, bool mayOpenAccount) {
    const Player player =
        FindOrOpenAccount(world, request.crypt_info ? request.crypt_info->uid.Str() : "", mayOpenAccount);
    Account& account = player.State<Account>();
    CountLogin(account, world);
    if (!request.relogin) {
        for (const auto onStart : world.features.onStart) onStart(player);
    }

    const GameData& data = world.data;
    const S2C_info_data info = world.features.InfoOf(
        player, {C2S_info::field_basic, C2S_info::field_personal, C2S_info::field_invite_wakeup});
    return {.uid = player.uid,
            .login_cnt = account.login_cnt,
            .login_days = account.login_days,
            .ip_country = account.country,
            .country = account.country,
            .conf_hash = data.confHash,
            .conf = request.conf_hash.Str() == data.confHash ? nullptr : data.conf,
            .game_settings_url = TableUrl(world, GameData::kTableVersion),
            .invite_code = player.InviteCode(),
            .now = world.now,
            .reg_time = account.reg_time,
            .basic = info.basic,
            .personal = info.personal,
            .preferences = Make<Preferences>(player.State<KeptPreferences>().values),
            .gifts_credit_exchange_rate = data.conf->redeem_cash->diamond_rate,
            .invite_wakeup = info.invite_wakeup};
}

std::string TableUrl(const World& world, std::string_view version) {
    return world.Url(Format("/tables/{0}.json", version));
}

void AddAccount(Features& features) {
    features.Answer<C2S_heartbeat, S2C_heartbeat, Heartbeat>();
    features.Answer<C2S_info, S2C_info, GetInfo>();
    features.Answer<C2S_set_personal, S2C_set_personal, SetPersonal>();
    features.Answer<C2S_push, S2C_push, Ignore>();
    features.Accept<C2S_preferences, SetPreferences>();
    features.Accept<C2S_adwords, TakeReferrer>(/*mayPrecedeLogin=*/true);
    features.Accept<C2S_ad_event, Ignore>();
    features.Accept<C2S_clear_push, Ignore>();
    features.blocks.Set(C2S_info::field_basic, FillBasic);
    features.blocks.Set(C2S_info::field_personal, FillPersonal);
}

}  // namespace server
