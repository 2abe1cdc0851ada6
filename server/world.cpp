/*
 * Carries out one request or tick as a single database transaction. The World constructor begins
 * it; a record is read on first use and then kept in memory, where Player methods change it in
 * place and queue messages. Commit saves the records whose JSON differs from what was loaded and
 * only then hands over the queue. A World destroyed without Commit, for example by a Refusal
 * passing through, rolls back and its messages are lost.
 */
#include "server/world.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/protocol/account_messages.h"
#include "platform/base/cipher.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "server/database.h"

namespace server {
namespace {

constexpr const char* kLastChangeRecord = "last_change_time";

/// Without the characters that are easily mistaken for each other.
constexpr std::string_view kInviteCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t kInviteCodeLength = 6;
/// In characters. Lists of other players hold many names, and a row shows no more.
constexpr size_t kLongestName = 64;

/// Keeps sums of cents from drifting, so that ten times 0.1 pays for 1.
double RoundCash(double dollars) {
    // Works in millionths: 0.1 + 0.2 is 0.30000000000000004, which becomes 300000 and then 0.3.
    // Anything below half a millionth is lost.
    return std::round(dollars * 1e6) / 1e6;
}

}  // namespace

bool IsAllowedHead(std::string_view url) {
    if (url.empty()) return true;
    const std::string host = Settings::Get().Text("asset_host");
    const bool isUnderHost = std::ranges::any_of(
        std::array{"http://", "https://"},
        [&](std::string_view scheme) { return url.starts_with(Format("{0}{1}/", scheme, host)); });
    // Nothing that a reader could take for the end of the address or of a header line.
    return isUnderHost &&
           std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 0x7f && c != '\\'; });
}

// Each draw moves the state by one fixed step, so an added or removed call shifts every later
// result of a seed. A rollback does not take draws back.
double Dice::Unit() {
    // SplitMix64: unlike the standard distributions, it gives the same numbers with every library.
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 53 bits, which a double holds exactly. The largest result is (2^53 - 1) /
    // 2^53, so 1 itself never comes out.
    return std::ldexp(static_cast<double>((bits ^ (bits >> 31)) >> 11), -53);
}

// Between(1, 6) with a Unit of 0.99 gives 1 + int(5.94) = 6. It relies on Unit staying below 1.
int Dice::Between(int min, int max) {
    return min + static_cast<int>(Unit() * (max - min + 1));
}

std::string Player::InviteCode() const {
    return world.database_.InviteCodeOf(uid).value();
}

std::string Player::Name() const {
    const NullableString& nick = State<Account>().personal.nick;
    if (nick.empty()) return InviteCode();
    const std::u32string characters = DecodeUtf8(nick.Str());
    if (characters.size() <= kLongestName) return nick.Str();
    return EncodeUtf8(std::u32string_view(characters).substr(0, kLongestName));
}

std::string Player::HeadUrl() const {
    const Account& account = State<Account>();
    if (IsSimulated()) return world.Url("/heads/" + account.head + ".png");
    return IsAllowedHead(account.personal.icon.Str()) ? account.personal.icon.Str() : "";
}

// Adds in double, where two ints sum exactly, so the addition cannot overflow before
// TruncateToInt. A negative amount lowers the balance, which is how SpendCredit uses it.
void Player::GrantCredit(int diamonds) const {
    int& credit = State<Account>().credit;
    credit = TruncateToInt(static_cast<double>(credit) + diamonds);
}

void Player::GrantCash(double dollars) const {
    double& cash = State<Account>().USD;
    cash = RoundCash(cash + dollars);
}

void Player::GrantPrize(int diamonds) const {
    GrantCredit(diamonds);
    PushInfo({C2S_info::field_basic});
}

void Player::GrantCashPrize(double dollars) const {
    GrantCash(dollars);
    PushInfo({C2S_info::field_basic});
}

// The sign is checked first because the amount is negated below: -5 would pass the balance check
// and add 5.
void Player::SpendCredit(int diamonds) const {
    Require(diamonds >= 0, "BAD AMOUNT");
    Require(diamonds <= State<Account>().credit, "NOT ENOUGH DIAMONDS");
    GrantCredit(-diamonds);
}

// The cost is rounded like the balance, or a price summed to 0.30000000000000004 would be refused
// against a balance of 0.3.
void Player::SpendCash(double dollars) const {
    Require(dollars >= 0, "BAD AMOUNT");
    Require(RoundCash(dollars) <= State<Account>().USD, "NOT ENOUGH CASH");
    GrantCash(-RoundCash(dollars));
}

void Player::PushInfo(std::vector<std::string> blocks, double delay) const {
    const auto alongside = std::ranges::find_if(world.outgoing_, [&](const Outgoing& push) {
        return push.uid == uid && push.delay == delay && push.text.empty();
    });
    if (alongside == world.outgoing_.end()) {
        world.outgoing_.push_back({.uid = uid, .delay = delay, .blocks = std::move(blocks)});
        return;
    }
    for (std::string& block : blocks) {
        if (std::ranges::find(alongside->blocks, block) == alongside->blocks.end())
            alongside->blocks.push_back(std::move(block));
    }
}

World::World(Services services, int now, std::string host)
    : features(services.features),
      data(services.data),
      dice(services.dice),
      now(now),
      database_(services.database),
      host_(std::move(host)),
      online_(services.online) {
    // If this throws, the object was never built, so its destructor does not run and no rollback
    // is tried.
    database_.Begin();
}

World::~World() {
    if (!isCommitted_) database_.Rollback();
}

std::vector<Outgoing> World::Commit() {
    bool hasChanges = false;
    for (const auto& [key, loaded] : records_) {
        // Record inserts the entry before it reads, so a read that threw leaves one without a
        // record, whose `write` is null.
        if (!loaded.record) continue;
        const Json current = loaded.write(loaded.record.get());
        // State gives out plain references, so comparing is the only way to notice a change. Both
        // sides come from `write`, so a record that was only read is not saved again.
        if (current == loaded.asLoaded) continue;
        database_.WriteRecord(key.first, key.second, current.Dump());
        hasChanges = true;
    }
    if (hasChanges) database_.WriteRecord(Database::kShared, kLastChangeRecord, ToText(now));
    database_.Commit();
    // Set only after the database has committed, so that a failure above still ends in the
    // destructor's rollback.
    isCommitted_ = true;
    return std::move(outgoing_);
}

int World::LastChangeTime(Database& database) {
    return ParseInt(database.ReadRecord(Database::kShared, kLastChangeRecord).value_or("")).value_or(0);
}

std::string World::Url(std::string_view path) const {
    return Format("http://{0}{1}", host_, path);
}

Player World::AddPlayer(const std::string& uid, const std::string& inviteCode) {
    database_.AddAccount(uid, inviteCode.empty() ? DrawInviteCode() : inviteCode);
    const Player player(*this, uid);
    player.State<Account>() = {.credit = data.rules.starting_credit,
                               .gifts_switch = data.rules.gifts_switch,
                               .country = data.conf->redeem_cash->country,
                               .reg_time = now};
    return player;
}

std::optional<Player> World::FindPlayer(const std::string& uid) {
    return database_.InviteCodeOf(uid) ? std::optional(Player(*this, uid)) : std::nullopt;
}

std::optional<Player> World::FindPlayerByInviteCode(std::string_view code) {
    const std::optional<std::string> uid = database_.UidOfInviteCode(ToUpper(Trim(code)));
    return uid ? std::optional(Player(*this, *uid)) : std::nullopt;
}

std::vector<Player> World::AllPlayers() {
    return PlayersOf(database_.Uids());
}

std::vector<Player> World::OnlinePlayers() {
    std::vector<Player> players;
    for (const auto& [uid, connections] : online_) players.emplace_back(*this, uid);
    return players;
}

std::vector<Player> World::OnlinePlayersAfter(const std::string& uid, size_t most) {
    std::vector<Player> players;
    auto next = online_.upper_bound(uid);
    // The cap keeps anyone from being listed twice, and with nobody online the loop never touches
    // the iterator. With a, b and c online, the two after b are c and a.
    for (size_t count = std::min(most, online_.size()); count > 0; --count, ++next) {
        if (next == online_.end()) next = online_.begin();
        players.emplace_back(*this, next->first);
    }
    return players;
}

std::vector<Player> World::SimulatedPlayers() {
    std::vector<Player> players;
    for (const SimulatedProfile& profile : data.simulatedProfiles) {
        // The lookup turns the code to upper case while AddPlayer passes it on unchanged, so a
        // profile's code has to be in upper case to be found on the next call.
        std::optional<Player> player = FindPlayerByInviteCode(profile.invite_code);
        if (!player) {
            // A login only accepts hexadecimal ids.
            player.emplace(AddPlayer("simulated-" + profile.invite_code, profile.invite_code));
            Account& account = player->State<Account>();
            account.personal.nick = profile.nick;
            account.country = profile.country;
            account.head = profile.head;
        }
        // A real player may already hold the profile's code; such an account has no `head` and is
        // left out.
        if (player->IsSimulated()) players.push_back(*player);
    }
    return players;
}

std::optional<Json> World::ReadRecord(const std::string& owner, const char* name) {
    const std::optional<std::string> text = database_.ReadRecord(owner, name);
    return text ? std::optional(Json::Parse(*text)) : std::nullopt;
}

std::vector<Player> World::PlayersOf(const std::vector<std::string>& uids) {
    std::vector<Player> players;
    for (const std::string& uid : uids) players.emplace_back(*this, uid);
    return players;
}

/// Not from the dice: whoever knew the seed would know every code.
std::string World::DrawInviteCode() {
    std::string code;
    do {
        code = RandomText(kInviteCodeAlphabet, kInviteCodeLength);
    } while (database_.UidOfInviteCode(code));
    return code;
}

}  // namespace server
