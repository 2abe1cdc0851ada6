#include "server/features.h"

namespace server {
namespace {

struct PaidCards {
    static constexpr const char* kRecord = "paid_cards";

    /// Bought and not yet played.
    int left = 0;
    bool isNextByVideo = false;

    RECORD_FIELDS(PaidCards, left, isNextByVideo)
};

void FillBasic(Player player, Basic& basic) {
    const PaidCards& cards = player.State<PaidCards>();
    basic.pay_scratcher = Make<PayScratcher>(cards.left, cards.isNextByVideo);
}

}  // namespace

void AddPaidCards(Features& features) {
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
