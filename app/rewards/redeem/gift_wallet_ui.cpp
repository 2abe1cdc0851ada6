/*
 * Turns the account's gift or cash records into rows of one common form and lists them. On
 * opening, the argument picks the kind, WalletEntriesOf builds entries from the matching records
 * in the shared account data, and the list draws each row from the view's own entries. Records
 * that arrive later therefore show up only when the window opens again.
 */
#include "app/rewards/redeem/gift_wallet_ui.h"

#include "app/protocol/account_messages.h"
#include "app/shell/common/common_global.h"
#include "framework/core/time/date_time_mgr.h"

namespace ProjectApp {
namespace {

using UI::C503_redeem::com_giftWalletIten;

/// The server's status codes and their pages.
constexpr std::pair<int, int> kStatusPages[] = {
    {0, com_giftWalletIten::Showstatus_processing}, {1, com_giftWalletIten::Showstatus_succeed},
    {-1, com_giftWalletIten::Showstatus_failed},    {-2, com_giftWalletIten::Showstatus_vioaltion},
    {2, com_giftWalletIten::Showstatus_pending},
};

// A provider "Shop", type "Card", currency "$" and amount 5 read "Shop Card $5".
std::string Describe(const GiftRecordData& record) {
    return Format("{0} {1} {2}{3}", record.provider.Str(), record.type.Str(), record.currency.Str(),
                  record.amount);
}

std::string Describe(const CashRecordData& record) {
    return Format("cash redeem{0}{1}", record.currency.Str(), record.amount);
}

// Serves both kinds, as each record has a time, a status and its own Describe. Empty records are
// skipped and the order is kept, so three records with one empty give two entries.
template <class Record>
std::vector<WalletEntry> EntriesOf(const ListRef<Ref<Record>>& records) {
    std::vector<WalletEntry> entries;
    for (const Ref<Record>& record : ItemsOf(records)) {
        if (record) entries.push_back({record->time, Describe(*record), record->status});
    }
    return entries;
}

}  // namespace

std::vector<WalletEntry> WalletEntriesOf(GiftsType type) {
    const Ref<S2C_info_data> info = CommonGlobal::Instance()->InfoData();
    if (type == GiftsType::diamondCard) return EntriesOf(info->gifts);
    if (type == GiftsType::palPayCard) return EntriesOf(info->redeem_cashes);
    return {};
}

void GiftWalletItemGCtrl::SetGiftWalletInfo(const WalletEntry& entry) {
    const Ref<DateTimeMgr> dates = DateTimeMgr::Instance();
    ui->text_time->SetText(dates->DateTimeToYYYYMMDD(dates->GetDateTime(entry.time)));
    ui->text_gift->SetText(entry.gift);
    SetStatus(entry.status);
}

// The codes are not page numbers, hence the table; a code that is not in it selects no page.
void GiftWalletItemGCtrl::SetStatus(int status) {
    for (const auto& [code, page] : kStatusPages) {
        if (code == status) ui->cont_showStatus->SetSelectedIndex(page);
    }
}

void GiftWalletUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C503_redeem",
            .assetName = "com_giftWallet",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void GiftWalletUI::OnOpenBefore(const Arg&) {
    ui->btn_close->onClick.Add(ctrl, &GiftWalletUICtrl::CloseUI);
    ui->list_giftWalletList->itemRenderer = {this, &GiftWalletUI::RenderEntry};
}

void GiftWalletUI::OnOpen(const Arg& args) {
    // Has to come before the count, because RenderEntry reads entries_ by row. An argument without
    // an int counts as 0, the gift cards.
    entries_ = WalletEntriesOf(static_cast<GiftsType>(args.As<int>().value_or(0)));
    ui->list_giftWalletList->SetItemCount(static_cast<int>(entries_.size()));
    ui->Child("empty_note")->SetVisible(entries_.empty());
}

void GiftWalletUI::RenderEntry(int index, const Ref<Widget>& row) {
    CtrlOf<GiftWalletItemGCtrl>(row)->SetGiftWalletInfo(entries_.at(index));
}

}  // namespace ProjectApp
