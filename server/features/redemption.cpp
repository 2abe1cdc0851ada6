#include "app/protocol/reward_messages.h"
#include "server/features.h"

// The diamond exchange, gift cards and PayPal cash-outs. A redemption is checked, debited and recorded;
// nothing is paid out.
namespace server {
namespace {

constexpr size_t kLongestAddress = 254;
constexpr int kProcessing = 0;
constexpr int kSucceeded = 1;
/// The earliest delivery that the client promises.
constexpr int kProcessingSeconds = 3 * kSecondsPerDay;

/// Newest first.
struct Redemptions {
    static constexpr const char* kRecord = "redemptions";

    std::vector<GiftRecordData> gifts;
    std::vector<CashRecordData> cashes;

    RECORD_FIELDS(Redemptions, gifts, cashes)
};

S2C_gift_list_data ListGifts(Player player, const C2S_gift_list_data& request) {
    for (const auto& [country, offers] : player.world.data.catalogue) {
        if (country == request.country.Str()) return {offers};
    }
    return {MakeList<Ref<DiamondTypeCardData>>()};
}

void RequireGiftSwitch(Player player) {
    Require(player.State<Account>().gifts_switch, "FUNCTION NOT OPEN");
}

S2C_credit2USD_data Exchange(Player player, const C2S_credit2USD_data& request) {
    RequireGiftSwitch(player);
    const double diamondsPerDollar = player.world.data.conf->redeem_cash->diamond_rate;
    Require(request.credit >= static_cast<int>(diamondsPerDollar), "BAD AMOUNT");
    player.SpendCredit(request.credit);
    player.GrantCash(request.credit / diamondsPerDollar);
    player.PushInfo({C2S_info::field_basic});
    return {.USD = player.State<Account>().USD};
}

/// What both kinds of redemption ask of the player, and note in the profile.
void AcceptRecipient(Player player, const std::string& email, const std::string& mobile) {
    RequireGiftSwitch(player);
    Personal& personal = player.State<Account>().personal;
    Require(!personal.email.empty(), "NOT SIGNED IN");
    Require(!mobile.empty() && mobile == personal.mobile.Str(), "PHONE NOT VERIFIED");
    const size_t at = email.find('@');
    Require(at != email.npos && at > 0 && at + 1 < email.size() && email.size() <= kLongestAddress,
            "EMAIL NOT RIGHT");
    personal.redeem_email = email;
    ++personal.redeem_cnt;
}

/// Any country's gift will do, since a country without a catalogue is shown another's.
GiftRecordData RecordOfGift(const World& world, int id) {
    for (const auto& [country, offers] : world.data.catalogue) {
        for (const Ref<DiamondTypeCardData>& offer : ItemsOf(offers)) {
            for (const Ref<Gifts>& gift : ItemsOf(offer->gifts)) {
                if (gift->id != id) continue;
                return {.id = ToText(id),
                        .time = world.now,
                        .country = country,
                        .provider = offer->provider,
                        .type = gift->type,
                        .currency = gift->currency,
                        .amount = gift->amount,
                        .credit = gift->credit};
            }
        }
    }
    throw Refusal("NO SUCH GIFT");
}

void RedeemGift(Player player, const C2S_redeem_data& request) {
    AcceptRecipient(player, request.redeem_email, request.mobile);
    const GiftRecordData record = RecordOfGift(player.world, request.id);
    player.SpendCredit(record.credit);

    std::vector<GiftRecordData>& records = player.State<Redemptions>().gifts;
    records.insert(records.begin(), record);
    player.PushInfo({C2S_info::field_basic, C2S_info::field_gifts});
}

void RedeemCashOut(Player player, const C2S_redeem_cash_data& request) {
    AcceptRecipient(player, request.redeem_email, request.mobile);
    const RedeemCash& terms = *player.world.data.conf->redeem_cash;
    Require(request.amount >= terms.min_amount && request.amount <= terms.max_amount, "BAD AMOUNT");
    const double dollars = request.amount / terms.USD_rate;
    player.SpendCash(dollars);

    std::vector<CashRecordData>& records = player.State<Redemptions>().cashes;
    records.insert(records.begin(), {.time = player.world.now,
                                     .USD = dollars,
                                     .amount = request.amount,
                                     .country = terms.country,
                                     .currency = terms.currency});
    player.PushInfo({C2S_info::field_basic, C2S_info::field_redeem_cashes});
}

template <class Record>
ListRef<Ref<Record>> WithStatus(const std::vector<Record>& records, int now) {
    const ListRef<Ref<Record>> list = MakeList<Ref<Record>>();
    for (Record record : records) {
        record.status = now - record.time < kProcessingSeconds ? kProcessing : kSucceeded;
        list->push_back(Make<Record>(std::move(record)));
    }
    return list;
}

void FillGifts(Player player, S2C_info_data& info) {
    info.gifts = WithStatus(player.State<Redemptions>().gifts, player.world.now);
}

void FillCashes(Player player, S2C_info_data& info) {
    info.redeem_cashes = WithStatus(player.State<Redemptions>().cashes, player.world.now);
}

}  // namespace

void AddRedemption(Features& features) {
    features.Answer<C2S_gift_list, S2C_gift_list, ListGifts>();
    features.Answer<C2S_credit2USD, S2C_credit2USD, Exchange>();
    features.Answer<C2S_redeem, S2C_redeem, RedeemGift>();
    features.Answer<C2S_redeem_cash, S2C_redeem_cash, RedeemCashOut>();
    features.blocks.Set(C2S_info::field_gifts, FillGifts);
    features.blocks.Set(C2S_info::field_redeem_cashes, FillCashes);
}

}  // namespace server
